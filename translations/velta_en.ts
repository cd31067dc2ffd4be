<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/entry/ModuleEntries.cpp" line="+83"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>RelatorioFichaTecnica</name>
    <message>
        <location filename="../src/screens/documents/RelatorioFichaTecnica.cpp" line="+131"/>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+163"/>
        <source>Usuário: </source>
        <translation>User: </translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+163"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+163"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>FICHA TÉCNICA DE CORTES &quot;IN NATURA&quot;</source>
        <translation>TECHNICAL SHEET OF FRESH CUTS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DATA DE EMISSÃO</source>
        <translation>ISSUE DATE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DATA DA REVISÃO</source>
        <translation>REVISION DATE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NÚMERO DA REVISÃO</source>
        <translation>REVISION NUMBER</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PÁGINAS</source>
        <translation>PAGES</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Elaboração:</source>
        <translation>Prepared by:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aprovado por:</source>
        <translation>Approved by:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Descrição de Tipo:</source>
        <translation>Type Description:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Descrição Industrial</source>
        <translation>Industrial Description</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Código Produto:</source>
        <translation>Product Code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registro SIF/DIPOA</source>
        <translation>SIF/DIPOA Registration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classificação de Peso da Peça:</source>
        <translation>Piece Weight Range:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtde. Peças por Caixa:</source>
        <translation>Pieces per Box:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GTIN-13:</source>
        <translation>GTIN-13:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informações Adicionais:</source>
        <translation>Additional Information:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validade:</source>
        <translation>Shelf Life:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp. de Conservação:</source>
        <translation>Storage Temp.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo de Embalagem Primária:</source>
        <translation>Primary Packaging Type:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Médio por Caixa:</source>
        <translation>Average Weight per Box:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GTIN-14:</source>
        <translation>GTIN-14:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contra Marca do Cliente:</source>
        <translation>Customer&apos;s Counter-mark:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CARACTERÍSTICAS DA QUALIDADE</source>
        <translation>QUALITY CHARACTERISTICS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PADRÃO MICROBIOLÓGICO</source>
        <translation>MICROBIOLOGICAL STANDARD</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)</source>
        <translation>NUTRITION FACTS - 100G SERVING (1/2 DEEP PLATE)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quantidade por porção</source>
        <translation>Amount per serving</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%VD**</source>
        <translation>%DV**</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>** Valores Diários com base em uma dieta de 2.000 kcal ou 8.400 kJ. Seus valores diários podem ser maiores ou menores dependendo de suas necessidades energéticas.</source>
        <translation>** Daily Values based on a 2,000 kcal or 8,400 kJ diet. Your daily values may be higher or lower depending on your energy needs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>** Não estabelecidos</source>
        <translation>** Not established</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CARACTERÍSTICAS PRODUTO</source>
        <translation>PRODUCT CHARACTERISTICS</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>FOTOS</source>
        <translation>PHOTOS</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>EMBALAGEM PRIMÁRIA</source>
        <translation>PRIMARY PACKAGING</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>DESCRIÇÃO</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>EMBALAGEM SECUNDÁRIA</source>
        <translation>SECONDARY PACKAGING</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FOTO</source>
        <translation>PHOTO</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>REVISÃO</source>
        <translation>REVISION</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+5"/>
        <source>Produtos - Fiscal</source>
        <translation>Products - Tax</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classificação Fiscal:</source>
        <translation>Tax Classification:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grupo ICMS:</source>
        <translation>ICMS Group:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Show IPI in Tax Base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substituição Tributária PIS/CONFINS</source>
        <translation>PIS/COFINS Tax Substitution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite Desconto Diferença ICMS</source>
        <translation>Allow ICMS Difference Discount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substituição Tributária Retenção</source>
        <translation>Withholding Tax Substitution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Papel Imune</source>
        <translation>Tax-exempt Paper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comestível</source>
        <translation>Edible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Pagamento de Imposto à Vista</source>
        <translation>Tax Paid in Cash</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Número RECOPI:</source>
        <translation>RECOPI Number:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FATURAMENTO</source>
        <translation>INVOICING</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Faturamento:</source>
        <translation>Invoicing Description:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Ministério:</source>
        <translation>Ministry Description:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo de Frete:</source>
        <translation>Freight Type:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carne</source>
        <translation>Meat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sebo</source>
        <translation>Tallow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Farinha</source>
        <translation>Meal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NBM:</source>
        <translation>NBM:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código INAC:</source>
        <translation>INAC Code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HAM:</source>
        <translation>HAM:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crédito Presumido:</source>
        <translation>Presumed Credit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EFD</source>
        <translation>EFD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gênero</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classificação:</source>
        <translation>Classification:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código EX:</source>
        <translation>EX Code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código do Serviço:</source>
        <translation>Service Code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alíquota ICMS:</source>
        <translation>ICMS Rate:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMBUSTÍVEL</source>
        <translation>FUEL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código ANP:</source>
        <translation>ANP Code:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição ANP:</source>
        <translation>ANP Description:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percentual de Gás Natural p/ GLP:</source>
        <translation>Natural Gas Percentage for LPG:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ALTERAÇÕES</source>
        <translation>CHANGES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>RelatorioOrdensVenda</name>
    <message>
        <location filename="../src/screens/query/RelatorioOrdensVenda.cpp" line="+104"/>
        <location line="+4"/>
        <source>Relatório de Ordens de Venda</source>
        <translation>Sales Orders Report</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+12"/>
        <source>Ordem Venda:</source>
        <translation>Sales Order:</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>Ref. Cliente:</source>
        <translation>Customer Ref.:</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>Descrição:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+18"/>
        <source>País Destino:</source>
        <translation>Destination Country:</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+18"/>
        <source>Cliente:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Kg Vendido</source>
        <translation>Kg Sold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kg Produzido</source>
        <translation>Kg Produced</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Produzir</source>
        <translation>To Produce</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+4"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Ordens Produção</source>
        <translation>Production Orders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>O.P.</source>
        <translation>Prod. Ord.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Etiqueta</source>
        <translation>Label Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cx</source>
        <translation>Box</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pç</source>
        <translation>Pcs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/framework/print/TF_Relatorio_Default5.cpp" line="+47"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> VELTA - Sistemas Corporativos</source>
        <translation> VELTA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>velta::framework::core::Dialogs</name>
    <message>
        <location filename="../src/framework/core/DialogService.cpp" line="+155"/>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmation ::.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
</context>
<context>
    <name>velta::framework::core::ExceptionGuard</name>
    <message>
        <location filename="../src/framework/core/ExceptionGuard.cpp" line="+44"/>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>velta::framework::editors::OrderFilterPanel</name>
    <message>
        <location filename="../src/framework/editors/OrderFilterPanel.cpp" line="+91"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abertas</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fechadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ambas</source>
        <translation>Both</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Com Contrato</source>
        <translation>With Contract</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sem Contrato</source>
        <translation>Without Contract</translation>
    </message>
</context>
<context>
    <name>velta::framework::editors::TDBDateEdit</name>
    <message>
        <location filename="../src/framework/editors/TDBDateEdit.cpp" line="+34"/>
        <source>Calendário</source>
        <translation>Calendar</translation>
    </message>
</context>
<context>
    <name>velta::framework::editors::TDBEdit</name>
    <message>
        <location filename="../src/framework/editors/TDBEdit.cpp" line="+121"/>
        <source>Valor inválido: &apos;%1&apos;. Complete o campo ou tecle Esc para desfazer a alteração.</source>
        <translation>Invalid value: &apos;%1&apos;. Complete the field or press Esc to undo the change.</translation>
    </message>
</context>
<context>
    <name>velta::framework::errors::BusyWindow</name>
    <message>
        <location filename="../src/framework/errors/DatabaseWait.cpp" line="+53"/>
        <source>Aguardando o banco de dados...</source>
        <translation>Waiting for the database...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>A conexão com o banco de dados foi perdida. Deseja conectar novamente?
Os valores digitados continuam na tela.</source>
        <translation>The connection to the database was lost. Do you want to connect again?
The values you typed stay on the screen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Não foi possível conectar ao banco de dados:
%1
Deseja tentar novamente?</source>
        <translation>Could not connect to the database:
%1
Do you want to try again?</translation>
    </message>
</context>
<context>
    <name>velta::framework::errors::TF_Erro</name>
    <message>
        <location filename="../src/framework/errors/U_Erro.cpp" line="+146"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>velta::framework::errors::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location line="+209"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+73"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies List</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>velta::framework::grid::TDBGrid</name>
    <message>
        <location filename="../src/framework/grid/TDBGridNewItemRow.cpp" line="+141"/>
        <source>Clique aqui para incluir um novo registro</source>
        <translation>Click here to add a new record</translation>
    </message>
</context>
<context>
    <name>velta::framework::print::ExportProgress</name>
    <message>
        <location filename="../src/framework/print/ExportProgress.cpp" line="+9"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>velta::framework::print::TF_Print_Form5</name>
    <message>
        <location filename="../src/framework/print/C_Print_Form5.cpp" line="+116"/>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enviar E-mail</source>
        <translation>Send E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>The file already exists. <byte value="xd"/>
Do you want to overwrite the existing file?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exportando o relatório ...</source>
        <translation>Exporting the report ...</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
    <message>
        <location line="+99"/>
        <location line="+37"/>
        <source>Exportando a planilha ...</source>
        <translation>Exporting the spreadsheet ...</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>Error creating the file! Please check whether Office or OpenOffice is installed.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>Export finished! <byte value="xd"/>
Do you want to view the spreadsheet?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Process Finished ::.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>Microsoft Excel or OpenOffice could not be started.<byte value="xd"/>
Please check whether one of them is installed!</translation>
    </message>
</context>
<context>
    <name>velta::framework::print::TF_RelatorioExportar</name>
    <message>
        <location filename="../src/framework/print/U_RelatorioExportar.cpp" line="+64"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Planilha (*.xlsx);;Todos os arquivos (*)</source>
        <translation>Spreadsheet (*.xlsx);;All files (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No path was given to save the file. Please check!</translation>
    </message>
</context>
<context>
    <name>velta::framework::report::ExportFile</name>
    <message>
        <location filename="../src/framework/report/ExportFile.cpp" line="+30"/>
        <source>Não foi possível gravar o arquivo %1:
%2</source>
        <translation>Could not write the file %1:
%2</translation>
    </message>
    <message>
        <location filename="../src/framework/report/WorkingFolder.cpp" line="+85"/>
        <source>Não foi possível criar a pasta de trabalho em %1.</source>
        <translation>Could not create the working folder in %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nome de arquivo inválido: &quot;%1&quot;.</source>
        <translation>Invalid file name: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>velta::framework::report::ReportViewer</name>
    <message>
        <location filename="../src/framework/report/ReportViewer.cpp" line="+161"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>velta::framework::report::TF_Preview</name>
    <message>
        <location filename="../src/framework/report/U_Preview.cpp" line="+67"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paginação</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+46"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interromper o relatório e fechar a janela</source>
        <translation>Stop the report and close the window</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Gerando o relatório ...</source>
        <translation>Generating the report ...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Imprimindo página %1 de %2</source>
        <translation>Printing page %1 of %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::Rights</name>
    <message>
        <location filename="../src/framework/screens/ScreenSupport.cpp" line="+70"/>
        <source>Atenção! Você não tem permissão para incluir registros nesta tela.</source>
        <translation>Attention! You are not allowed to insert records on this screen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Você não tem permissão para alterar registros nesta tela.</source>
        <translation>Attention! You are not allowed to change records on this screen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! Você não tem permissão para excluir registros nesta tela.</source>
        <translation>Attention! You are not allowed to delete records on this screen.</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TCF_Global_FormXE</name>
    <message>
        <location filename="../src/framework/screens/C_Global_FormXE.cpp" line="+21"/>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limpar Filtro</source>
        <translation>Clear Filter</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TCF_Single_FormXE</name>
    <message>
        <location filename="../src/framework/screens/C_Single_FormXE.cpp" line="+35"/>
        <source>&lt;coloque um título aqui&gt;</source>
        <translation>&lt;put a title here&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/screens/C_Consult_Form5.cpp" line="+64"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Localiza um registro</source>
        <translation>Locate a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query chart</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_DetailGrid5</name>
    <message>
        <location filename="../src/framework/screens/RecordScreen.cpp" line="+310"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="-200"/>
        <location filename="../src/screens/export_order/InvoicesPanel.cpp" line="+365"/>
        <location filename="../src/screens/export_order/ProdutosPanel.cpp" line="+290"/>
        <location filename="../src/screens/order_lines/InvoiceEnvioBancoTab.cpp" line="+172"/>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheContainer.cpp" line="+554"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/screens/ScreenSupport.cpp" line="+210"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cria um novo registro</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera o registro corrente</source>
        <translation>Edit the current record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localiza um registro</source>
        <translation>Locate a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtra os dados</source>
        <translation>Filter the data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprime relatório de conferência</source>
        <translation>Print a checking report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../src/framework/screens/C_EntryGrid5.cpp" line="+84"/>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_Global_Form5</name>
    <message>
        <location filename="../src/framework/screens/C_Global_Form5.cpp" line="+29"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_Single_Form5</name>
    <message>
        <location line="+27"/>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TFilter5</name>
    <message>
        <location line="+31"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>velta::framework::search::TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/framework/search/C_FiltroGlobal2.cpp" line="+328"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>velta::framework::search::TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/framework/search/TF_PesquisaGlobal.cpp" line="+76"/>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Uses the field&apos;s contents for the search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
</context>
<context>
    <name>velta::framework::search::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/framework/search/C_PesquisaGlobal5.cpp" line="+194"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Localiza um registro</source>
        <translation>Locate a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
    <message>
        <location filename="../src/framework/search/SearchSql.cpp" line="+146"/>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
</context>
<context>
    <name>velta::framework::search::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../src/framework/search/TF_PesquisaGlobal5Report.cpp" line="+42"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>velta::screens::documents::TF_OrdemVendaExportacaoCopia</name>
    <message>
        <location filename="../src/screens/documents/U_OrdemVendaExportacaoCopia.cpp" line="+54"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Ordem Venda Origem</source>
        <translation>Source Sales Order</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copiar Itens</source>
        <translation>Copy Items</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copiar itens</source>
        <translation>Copy items</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Marcar todas etiquetas da Linha de Produção</source>
        <translation>Mark all labels of the Production Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar todas etiquetas da Linha de Produção</source>
        <translation>Unmark all labels of the Production Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter marcação das etiquetas da Linha de Produção</source>
        <translation>Invert the marking of the labels of the Production Line</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique.</source>
        <translation>ATTENTION: At least one item must be selected to copy. Please check.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: </source>
        <translation>ATTENTION: The products could not be copied! The following error occurred: </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Produto(s) copiado(s) com sucesso!</source>
        <translation>Product(s) copied successfully!</translation>
    </message>
</context>
<context>
    <name>velta::screens::documents::TF_RFichaTecnica</name>
    <message>
        <location filename="../src/screens/documents/U_RFichaTecnica.cpp" line="+217"/>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout Comercial</source>
        <translation>Commercial Layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout Exportação</source>
        <translation>Export Layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout Fábrica</source>
        <translation>Factory Layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout P&amp;&amp;D</source>
        <translation>R&amp;&amp;D Layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout Fiscal</source>
        <translation>Tax Layout</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>ATENÇÃO! Produto não localizado.</source>
        <translation>WARNING! Product not found.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Atenção! É necessário informar um produto. Por favor verifique!</source>
        <translation>Warning! A product must be entered. Please check!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!</source>
        <translation>Warning! At least one report option must be selected. Please check!</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::InvoicesPanel</name>
    <message>
        <location filename="../src/screens/export_order/InvoicesPanel.cpp" line="-317"/>
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. Reserva</source>
        <translation>Booking No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modo de Transporte</source>
        <translation>Transport Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navio</source>
        <translation>Vessel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dead Line</source>
        <translation>Dead Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. BL</source>
        <translation>BL No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data BL</source>
        <translation>BL Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expectativa Saída</source>
        <translation>Expected Departure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expectativa Chegada</source>
        <translation>Expected Arrival</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Moeda Venda</source>
        <translation>Sale Currency Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Moeda Nacional</source>
        <translation>National Currency Value</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Item</source>
        <translation>Change Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>&amp;Desfazer Encerramento Expedição</source>
        <translation>&amp;Undo Shipping Closure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Encerrar Expedição</source>
        <translation>&amp;Close Shipping</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberar/Desfazer Liberação da Expedição</source>
        <translation>Release/Undo Release for Shipping</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mover Container</source>
        <translation>Move Container</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar Container</source>
        <translation>Copy Container</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberar/Desfazer Liberação do Faturamento</source>
        <translation>Release/Undo Release for Billing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar E-mail</source>
        <translation>Send E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberar para expedição</source>
        <translation>Release for shipping</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mover container para outra invoice</source>
        <translation>Move container to another invoice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar container</source>
        <translation>Copy container</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberar para o Faturamento</source>
        <translation>Release for Billing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marítimo</source>
        <translation>Sea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aéreo</source>
        <translation>Air</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rodoviário</source>
        <translation>Road</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+1"/>
        <source>Valor </source>
        <translation>Value </translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::ProducaoPanel</name>
    <message>
        <location filename="../src/screens/export_order/ProducaoPanel.cpp" line="+39"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberado</source>
        <translation>Released</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>Existe Distribuição feita para a Empresa </source>
        <translation>There is a Distribution made for the Company </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deseja desmarcá-la e excluir os itens distribuídos relativos a esta Empresa?</source>
        <translation>Do you want to unmark it and delete the distributed items of this Company?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Problemas ao inserir a Linha!</source>
        <translation>Problems inserting the Line!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Problemas ao eliminar a Empresa!</source>
        <translation>Problems deleting the Company!</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::ProdutosPanel</name>
    <message>
        <location filename="../src/screens/export_order/ProdutosPanel.cpp" line="-243"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo Und</source>
        <translation>Unit Kind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unitário FOB</source>
        <translation>FOB Unit Price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unitário Venda</source>
        <translation>Sale Unit Price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Item</source>
        <translation>Change Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copia Itens</source>
        <translation>Copy Items</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Texto Etiqueta Interna</source>
        <translation>Inner Label Text</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::TF_OrdemVendaExportacao</name>
    <message>
        <location filename="../src/screens/export_order/U_OrdemVendaExportacao.cpp" line="+176"/>
        <source>Ordem Venda de Exportação</source>
        <translation>Export Sales Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pes&amp;quisa Avançada</source>
        <translation>&amp;Advanced Search</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Localizar Invoice</source>
        <translation>Locate Invoice</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Integração</source>
        <translation>Integration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nº. Ordem V.</source>
        <translation>S. Order No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location line="+2"/>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No. Referência Frigorifico</source>
        <translation>Packer Reference No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. Referência Cliente</source>
        <translation>Customer Reference No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Containers</source>
        <translation>Containers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consignatário</source>
        <translation>Consignee</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notificado</source>
        <translation>Notify Party</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porto</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::TF_OrdemVendaExportacaoComplemento</name>
    <message>
        <location filename="../src/screens/export_order/U_OrdemVendaExportacaoComplemento.cpp" line="+83"/>
        <source>Complemento Ordem Venda Exportação</source>
        <translation>Export Sales Order Supplement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Notificado</source>
        <translation>Notify Party Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Importador</source>
        <translation>Importer Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Consignatário</source>
        <translation>Consignee Address</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::TF_OrdemVendaExportacaoDetalhe</name>
    <message>
        <location filename="../src/screens/export_order/U_OrdemVendaExportacaoDetalhe.cpp" line="+193"/>
        <source>Detalhes Ordem Venda de Exportação</source>
        <translation>Export Sales Order Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imprimir Ordem de Venda</source>
        <translation>Print Sales Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integrar OSGT</source>
        <translation>Integrate OSGT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário Digitação</source>
        <translation>Entered By</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integração</source>
        <translation>Integration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com Contrato</source>
        <translation>With Contract</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sem Contrato</source>
        <translation>Without Contract</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportação Direta</source>
        <translation>Direct Export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportação Indireta (Estoque)</source>
        <translation>Indirect Export (Stock)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportação Indireta (Compra)</source>
        <translation>Indirect Export (Purchase)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Venda</source>
        <translation>Sales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contra Marca</source>
        <translation>Counter-Mark</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invoices</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Financeiro</source>
        <translation>Financial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documentos Anexos</source>
        <translation>Attached Documents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordens Pagamento</source>
        <translation>Payment Orders</translation>
    </message>
    <message>
        <location filename="../src/screens/export_order/DetalheGravacao.cpp" line="+74"/>
        <source>ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.</source>
        <translation>ATTENTION: The Sales Order Description must be entered.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ATENÇÃO: É necessário informar o código Incoterms.</source>
        <translation>ATTENTION: The Incoterms code must be entered.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ATENÇÃO: É necessário informar o País.</source>
        <translation>ATTENTION: The Country must be entered.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Contrato câmbio preferêncial inexistente nesta empresa!</source>
        <translation>Preferred exchange contract does not exist in this company!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato câmbio preferêncial inexistente nesta empresa para o banco preferêncial informado !</source>
        <translation>Preferred exchange contract does not exist in this company for the preferred bank entered !</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>O importador não pode ser nulo se existir invoice cadastrada!</source>
        <translation>The importer cannot be empty when an invoice exists!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>É necessário selecionar pelo menos uma empresa para liberar a produção!</source>
        <translation>At least one company must be selected to release production!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Agente não possui &quot;Tipo de Comissão&quot; informada no seu cadastro.</source>
        <translation>The agent has no &quot;Commission Type&quot; in its registration.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somente agentes com Tipo de Comissão serão aceitos!</source>
        <translation>Only agents with a Commission Type are accepted!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alteração do &quot;Mercado Destino&quot; não é permitida pois já existem %1 etiquetas produzidas!</source>
        <translation>Changing the &quot;Destination Market&quot; is not allowed because %1 labels have already been produced!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>É Necessário Informar o Destino do Abate !</source>
        <translation>The Slaughter Destination Must Be Entered !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ordem Venda de Exportação</source>
        <translation>Export Sales Order</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish</source>
        <translation>The year of the Shipments Date cannot be later than the year of the Shipments Date Finish</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish</source>
        <translation>The week of the Shipments Date cannot be later than the week of the Shipments Date Finish</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This importer is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This notify party is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This consignee is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This customs broker is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This agent is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Não é possível realizar esta operação com um Cliente Bloqueado!</source>
        <translation>This operation cannot be done with a Blocked Customer!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está relacionada a uma Ordem de Produção.</source>
        <translation>Operation not Allowed! The Proforma cannot be changed, because the Sales Order is already related to a Production Order.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atenção! É Obrigatório informar a Proforma. Por favor verifique! </source>
        <translation>Attention! The Proforma is Mandatory. Please check! </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>É necessário informar o campo Comprador!</source>
        <translation>The Buyer field must be entered!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>O número do proforma foi alterado, essa alteração irá alterar os produtos conforme a nova Proforma, deseja continuar? </source>
        <translation>The proforma number was changed, this change will change the products according to the new Proforma, do you want to continue? </translation>
    </message>
    <message>
        <location line="+94"/>
        <source>ATENÇÃO: É necessário ajustar a distribuição de volume a produzir.</source>
        <translation>ATTENTION: The distribution of the volume to produce must be adjusted.</translation>
    </message>
    <message>
        <location filename="../src/screens/export_order/IntegracaoOsgt.cpp" line="+76"/>
        <source>PENDENTE</source>
        <translation>PENDING</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REALIZADA</source>
        <translation>DONE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERRO</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>INCLUSÃO</source>
        <translation>INCLUSION</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ATUALIZAÇÃO</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>REMOÇÃO</source>
        <translation>REMOVAL</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Informe o tipo exportação!</source>
        <translation>Enter the export type!</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::VendaPanel</name>
    <message>
        <location filename="../src/screens/export_order/VendaPanel.cpp" line="+177"/>
        <source>Informe um País</source>
        <translation>Enter a country</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../src/screens/export_order/VendaRules.cpp" line="+492"/>
        <source>Informe o País de Origem!</source>
        <translation>Enter the country of origin!</translation>
    </message>
    <message>
        <location line="+334"/>
        <source>Negociação</source>
        <translation>Negotiation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condições</source>
        <translation>Terms</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+180"/>
        <source>Dados Bancários</source>
        <translation>Bank Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exigências</source>
        <translation>Requirements</translation>
    </message>
    <message>
        <location line="-305"/>
        <source>No. Referência Frigorífico</source>
        <translation>Packer Reference No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. Referência Cliente</source>
        <translation>Customer Reference No.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercado Destino</source>
        <translation>Destination Market</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proforma</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tipo Exportação</source>
        <translation>Export Type</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Importador</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consignatário</source>
        <translation>Consignee</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ao Portador</source>
        <translation>To Bearer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A Ordem de</source>
        <translation>To the Order of</translation>
    </message>
    <message>
        <location line="-250"/>
        <source>Notificado</source>
        <translation>Notify Party</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Despachante Padrão</source>
        <translation>Default Customs Broker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comprador</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Shipper</source>
        <translation>Shipper</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Endereço Importador</source>
        <translation>Importer Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Notificado</source>
        <translation>Notify Party Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Consignatário</source>
        <translation>Consignee Address</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comissão</source>
        <translation>Commission</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>Conta Gráfica</source>
        <translation>Running Account</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remeter</source>
        <translation>Remit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sem Comissão</source>
        <translation>No Commission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pago em Território Nacional</source>
        <translation>Paid Domestically</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deduzido da Fatura</source>
        <translation>Deducted from Invoice</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Shiping Marks</source>
        <translation>Shipping Marks</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forma Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Brand</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Validity</source>
        <translation>Validity</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packing</source>
        <translation>Packing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insurance</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+117"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Porto Destino</source>
        <translation>Port of Destination</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Shipments Date</source>
        <translation>Shipment Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shipments Date Finish</source>
        <translation>Shipment End Date</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pré-Pagamento</source>
        <translation>Prepayment</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Incoterms</source>
        <translation>Incoterms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Banco Beneficiário</source>
        <translation>Beneficiary Bank</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Banco do Cliente</source>
        <translation>Customer&apos;s Bank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Banco Co-responsável</source>
        <translation>Correspondent Bank</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Possui Exigências</source>
        <translation>Has Requirements</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Requer Inspeção</source>
        <translation>Requires Inspection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licença Importação</source>
        <translation>Import Licence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outras Instruções</source>
        <translation>Other Instructions</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Texto Exigência</source>
        <translation>Requirement Text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anexos Exigência</source>
        <translation>Requirement Attachments</translation>
    </message>
    <message>
        <location filename="../src/screens/export_order/VendaRules.cpp" line="-328"/>
        <source>Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!</source>
        <translation>The commission of a sales order that has already generated invoices cannot be changed!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altere a comissão dentro do detalhe invoice!</source>
        <translation>Change the commission in the invoice detail!</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Agente não possui &quot;Tipo de Comissão&quot; informada no seu cadastro.</source>
        <translation>The agent has no &quot;Commission Type&quot; in its registration.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somente agentes com Tipo de Comissão serão aceitos!</source>
        <translation>Only agents with a Commission Type are accepted!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This importer is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This consignee is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This notify party is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This customs broker is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This agent is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This buyer is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+32"/>
        <source>País não cadastrado no Sistema</source>
        <translation>Country not registered in the system</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Informe o País</source>
        <translation>Enter the country</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Destino não cadastrado ou inativo!</source>
        <translation>Destination not registered or inactive!</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Porto não cadastrado no Sistema ou não corresponte ao país informado!</source>
        <translation>Port not registered in the system or not matching the country entered!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Idioma não cadastrado no Sistema!</source>
        <translation>Language not registered in the system!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Informe o Banco.</source>
        <translation>Enter the bank.</translation>
    </message>
    <message>
        <location filename="../src/screens/export_order/VendaProforma.cpp" line="+50"/>
        <source>Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!</source>
        <translation>Attention! Proforma not found in the System or related to a Sales Order! Please check!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da Proforma antes de prosseguir.</source>
        <translation>Attention! Importer Code not entered on the Proforma! Correct the Proforma before going on.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da Proforma antes de prosseguir.</source>
        <translation>Attention! There are no Items on the Proforma! Correct the Proforma before going on.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! Regularize o Cadastro da Proforma antes de prosseguir.</source>
        <translation>Attention! There are Items on the Proforma with an empty Product Code ! Correct the Proforma before going on.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o Cadastro da Proforma antes de prosseguir.</source>
        <translation>Attention! The producing company(ies) must be entered on the Production tab! Correct the Proforma before going on.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada! Por favor, verifique!</source>
        <translation>The Proforma entered cannot be linked to this Sales Order because it is not Approved! Please check!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada pelo Cliente (Proforma Aceita)! Por favor, verifique!</source>
        <translation>The Proforma entered cannot be linked to this Sales Order because it is not Approved by the Customer (Proforma Accepted)! Please check!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Regularizada! Por favor, verifique!</source>
        <translation>The Proforma entered cannot be linked to this Sales Order because it is not Regularized! Please check!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está relacionada a uma Ordem de Produção.</source>
        <translation>Operation not Allowed! The Proforma cannot be changed, because the Sales Order is already related to a Production Order.</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ContainerAcoes</name>
    <message>
        <location filename="../src/screens/order_lines/ContainerAcoes.cpp" line="+52"/>
        <source>Invoice inválida !</source>
        <translation>Invalid invoice!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Há mais de uma invoice com este número nesta Ordem de Venda! Por favor, verifique!</source>
        <translation>There is more than one invoice with this number in this Sales Order! Please check!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Este container já pertence a esta invoice !</source>
        <translation>This container already belongs to this invoice!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Antes de liberar o container para o faturamento, é necessário informar o Porto Origem da invoice!</source>
        <translation>Before releasing the container for invoicing, the invoice&apos;s Port of Origin must be entered!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Antes de liberar o container para o faturamento, é necessário informar o Aeroporto Origem da invoice!</source>
        <translation>Before releasing the container for invoicing, the invoice&apos;s Airport of Origin must be entered!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antes de liberar o container para o faturamento, é necessário informar o Local de Embarque da invoice!</source>
        <translation>Before releasing the container for invoicing, the invoice&apos;s Place of Loading must be entered!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Desfazer liberação para expedição</source>
        <translation>Undo release for shipping</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Liberar para expedição</source>
        <translation>Release for shipping</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desfazer liberação para o Faturamento</source>
        <translation>Undo release for Invoicing</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Liberar para o Faturamento</source>
        <translation>Release for Billing</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Deseja cancelar a liberação da expedição do container </source>
        <translation>Do you want to cancel the shipping release of container </translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <location line="+30"/>
        <location line="+11"/>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Cancelado a liberação da expedição com sucesso !</source>
        <translation>Shipping release cancelled successfully!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Problemas ao cancelar a liberação da expedição!</source>
        <translation>Problems cancelling the shipping release!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deseja liberar para expedição o container </source>
        <translation>Do you want to release for shipping container </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Liberado para expedição com sucesso !</source>
        <translation>Released for shipping successfully!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Problemas ao Liberar o Container para expedição !</source>
        <translation>Problems releasing the container for shipping!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Deseja liberar para o faturamento o container </source>
        <translation>Do you want to release for invoicing container </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Liberado para o faturamento com sucesso !</source>
        <translation>Released for invoicing successfully!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deseja cancelar a liberação do faturamento do container </source>
        <translation>Do you want to cancel the invoicing release of container </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelado a liberação do faturamento com sucesso !</source>
        <translation>Invoicing release cancelled successfully!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Container movido de invoice com sucesso !</source>
        <translation>Container moved to the other invoice successfully!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cópia efetuada com sucesso !</source>
        <translation>Copy done successfully!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ContainerAnexos</name>
    <message>
        <location filename="../src/screens/order_lines/ContainerAnexos.cpp" line="+92"/>
        <source>Informe o Shiping! </source>
        <translation>Enter the Shipping mark! </translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ContainerProdutosTab</name>
    <message>
        <location filename="../src/screens/order_lines/ContainerProdutosTab.cpp" line="+50"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seq.</source>
        <translation>Seq.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Und</source>
        <translation>Units</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expedir</source>
        <translation>Ship From</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estufado</source>
        <translation>Stuffed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peso Liq.</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venda</source>
        <translation>Sales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Unitário FOB</source>
        <translation>FOB Unit Price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Total FOB</source>
        <translation>FOB Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Total Venda</source>
        <translation>Sales Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venda (Descontos Transferência)</source>
        <translation>Sales (Transfer Discounts)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr  Total Fob</source>
        <translation>FOB  Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critérios</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+85"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+85"/>
        <source>Armazem</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Item</source>
        <translation>Change Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ContainersOrdem</name>
    <message>
        <location filename="../src/screens/order_lines/ContainersOrdem.cpp" line="+80"/>
        <source>Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! Verifique se todos estão preenchidos! </source>
        <translation>The fields Warehouse, Carrier, Vehicle Plate and Seal are required! Check that all of them are filled in! </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por favor, verifique! </source>
        <translation>This Container is marked as Indirect Export and no Supplier was entered! Please check! </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Carrier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! Por favor, verifique!</source>
        <translation>Attention!  For a negotiated exchange the exchange date and rate are required! Please check!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ConteudoContainer</name>
    <message>
        <location filename="../src/screens/order_lines/ConteudoContainer.cpp" line="+86"/>
        <source>.:: advertência ::.</source>
        <translation>.:: warning ::.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existe &quot;critério de expedição&quot; lançado para esse Item!<byte value="xd"/>Remova os critérios para poder alterar o produto ou a empresa.</source>
        <translation>There is a &quot;shipping criterion&quot; entered for this Item!<byte value="xd"/>Remove the criteria to change the product or the company.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existe &quot;critério de expedição&quot; lançado para esse Item!<byte value="xd"/>Remova os critérios para poder excluir o Item.</source>
        <translation>There is a &quot;shipping criterion&quot; entered for this Item!<byte value="xd"/>Remove the criteria to delete the Item.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Produto não localizado.</source>
        <translation>Product not found.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valor digitado não pertence ao produto desta Ordem de Venda.</source>
        <translation>The value entered does not belong to the product of this Sales Order.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Informe uma empresa válida !</source>
        <translation>Enter a valid company !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Informe uma sequência de produção válida !</source>
        <translation>Enter a valid production sequence !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not in this sales order !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.</source>
        <translation>The Sales Unit Price entered does not belong to the product of this Sales Order.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.</source>
        <translation>The FOB Unit Price entered does not belong to the product of this Sales Order.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A sequência </source>
        <translation>The sequence </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> já foi informada para a empresa </source>
        <translation> was already entered for the company </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informe uma seqência posterior ainda não usada!</source>
        <translation>Enter a later sequence not used yet!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::CriteriosContainer</name>
    <message>
        <location filename="../src/screens/order_lines/CriteriosContainer.cpp" line="+86"/>
        <source>Informe todos os dados para poder gravar o registro !</source>
        <translation>Enter all the data to save the record !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Data Final deverá ser maior que a Data Inicial! </source>
        <translation>The Final Date must be later than the Initial Date! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Soma das Quantidades informada nos critérios(</source>
        <translation>The Sum of the Quantities entered in the criteria(</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>) ultrapassou a quantidade do item do container(</source>
        <translation>) exceeded the quantity of the container item(</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::FaturasOrdem</name>
    <message>
        <location filename="../src/screens/order_lines/FaturasOrdem.cpp" line="+92"/>
        <source>Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Comag is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This customs broker is inactive in the system. Check the Entity Register! </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Para inserir uma Invoice é necessário informar um Agente na Ordem de Venda para calcular comissão.</source>
        <translation>To add an Invoice an Agent must be entered in the Sales Order to calculate the commission.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>É necessário informar o importador!</source>
        <translation>The importer must be entered!</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Deseja calcular comissão?</source>
        <translation>Calculate the commission?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operação cancelada pelo Usuário</source>
        <translation>Operation cancelled by the user</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Agente Padrão não parametrizado no Parametros de Exportação!</source>
        <translation>Default Agent not set in the Export Parameters!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::InvoiceEnvioBancoTab</name>
    <message>
        <location filename="../src/screens/order_lines/InvoiceEnvioBancoTab.cpp" line="-130"/>
        <source>No. Courrier</source>
        <translation>Courier No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::InvoiceHistorico</name>
    <message>
        <location filename="../src/screens/order_lines/InvoiceHistorico.cpp" line="+47"/>
        <source>É obrigatório informar a situação da Invoice!</source>
        <translation>The invoice situation is required!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::InvoiceHistoricoTab</name>
    <message>
        <location filename="../src/screens/order_lines/InvoiceHistoricoTab.cpp" line="+42"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Alteração</source>
        <translation>Change Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário Alteração</source>
        <translation>Changed By</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Grave a Invoice antes de informar o seu histórico.</source>
        <translation>Save the invoice before entering its history.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Data Aprovação</source>
        <translation>Approval Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Assinatura</source>
        <translation>Signature Date</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+44"/>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::InvoicePedidosGeradosTab</name>
    <message>
        <location filename="../src/screens/order_lines/InvoicePedidosGeradosTab.cpp" line="+34"/>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romaneio</source>
        <translation>Load List</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nota Fiscal</source>
        <translation>Fiscal Note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Pedido</source>
        <translation>Order Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+2"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Expedido</source>
        <translation>Shipped</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::NumeracaoInvoice</name>
    <message>
        <location filename="../src/screens/order_lines/NumeracaoInvoice.cpp" line="+73"/>
        <source>A numeração da invoice não pode ser feita dentro de uma transação.</source>
        <translation>The invoice number cannot be taken inside a transaction.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A matriz da empresa %1 não possui Parâmetros de Exportação para numerar a invoice.</source>
        <translation>The head office of company %1 has no Export Parameters to number the invoice.</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ProdutosOrdem</name>
    <message>
        <location filename="../src/screens/order_lines/ProdutosOrdem.cpp" line="+103"/>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+75"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Produto inválido ou não cadastrado.</source>
        <translation>Invalid or unregistered product.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Imagem não cadastrada ou não é do tipo produtos!</source>
        <translation>Image not registered or not a product image!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ficha técnica inexistente !</source>
        <translation>Technical sheet does not exist!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>The technical sheet must be of the &apos;Finished Product&apos; kind!</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Operação não Permitida! A Quantidade da Ordem de Venda não pode ser menor que a produzida(</source>
        <translation>Operation not allowed! The Sales Order quantity cannot be less than the quantity produced(</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoCriterioExpedicaoContainer</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoCriterioExpedicaoContainer.cpp" line="+63"/>
        <source>Permite Carregar Produção Dia</source>
        <translation>Allow Loading Same-Day Production</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desativar Validação do Contrato de Produção</source>
        <translation>Turn Off Production Contract Validation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desativar Tolerância</source>
        <translation>Turn Off Tolerance</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data Inicial</source>
        <translation>Initial Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Final</source>
        <translation>Final Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Produtos do Container</source>
        <translation>Container Products</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Critério Expedição Container</source>
        <translation>Container Shipping Criterion</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheContainer</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheContainer.cpp" line="-467"/>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>No. Container</source>
        <translation>Container No.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Estufagem</source>
        <translation>Stuffing Date</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Health Certificate</source>
        <translation>Health Certificate</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tipo Estufagem</source>
        <translation>Stuffing Type</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Câmbio</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Câmbio Faturamento</source>
        <translation>Invoicing Exchange</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+162"/>
        <source>Armazem</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+82"/>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location line="-75"/>
        <location line="+77"/>
        <source>Placa Veículo</source>
        <translation>Vehicle Plate</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Lacre</source>
        <translation>Seal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lacre SIF</source>
        <translation>SIF Seal</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número RIEX</source>
        <translation>RIEX Number</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valor Seguro</source>
        <translation>Insurance Value</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+176"/>
        <source>Frete Companhia</source>
        <translation>Carrier Freight</translation>
    </message>
    <message>
        <location line="-173"/>
        <source>Título Pagar</source>
        <translation>Payable Title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>à</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Faturamento Antecipado</source>
        <translation>Advance Invoicing</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destaca Valores no DANFE</source>
        <translation>Show Values Apart on the DANFE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Faturamento</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No. NF</source>
        <translation>Invoice No.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Placa Carreta</source>
        <translation>Trailer Plate</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Shipping Mark</source>
        <translation>Shipping Mark</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+32"/>
        <source>Exportação Indireta</source>
        <translation>Indirect Export</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notas de Entrada</source>
        <translation>Entry Notes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Entrada</source>
        <translation>Entry Date</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Detalhes Container</source>
        <translation>Container Details</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observação Expedição</source>
        <translation>Shipping Remarks</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Certificados</source>
        <translation>Certificates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shipping Marks</source>
        <translation>Shipping Marks</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Negociado</source>
        <translation>Negotiated</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Movimentação Índice</source>
        <translation>Index Rate</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frete Marítimo</source>
        <translation>Sea Freight</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete Aéreo</source>
        <translation>Air Freight</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete Terrestre</source>
        <translation>Land Freight</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Fornecedor não informado! Por favor, verifique! </source>
        <translation>Supplier not entered! Please check! </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Este Container está marcado como Exportação Indireta e não foi informado nenhuma Nota de Entrada! Por favor, verifique!</source>
        <translation>This Container is marked as Indirect Export and no Entry Note was entered! Please check!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheContainerProduto</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheContainerProduto.cpp" line="+91"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+33"/>
        <location line="+86"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="-118"/>
        <location line="+2"/>
        <location line="+117"/>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vlr Venda Unitário</source>
        <translation>Sales Unit Price</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Estufado</source>
        <translation>Stuffed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Und</source>
        <translation>Units</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+87"/>
        <source>Local Expedição</source>
        <translation>Shipping Place</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+85"/>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+85"/>
        <source>Armazem</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Descrição do Produto no Cliente</source>
        <translation>Product Description for the Customer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vlr FOB Unitário</source>
        <translation>FOB Unit Price</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vlr Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vlr Desconto Unitário</source>
        <translation>Unit Discount</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Venda</source>
        <translation>Sales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venda (Descontos Transferência)</source>
        <translation>Sales (Transfer Discounts)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Total(FOB)</source>
        <translation>Total Value(FOB)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Item do Container</source>
        <translation>Container Item</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Critérios Expedição</source>
        <translation>Shipping &amp;Criteria</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheCopiarContainer</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheMoverContainer.cpp" line="+93"/>
        <source>Copiar Container...</source>
        <translation>Copy Container...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade Ocorrências</source>
        <translation>Number of Copies</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheInvoice</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheInvoice.cpp" line="+160"/>
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No. Reserva</source>
        <translation>Booking No.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Situação Invoice</source>
        <translation>Invoice Status</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Modo de Transporte</source>
        <translation>Transport Mode</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Despachante</source>
        <translation>Customs Broker</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Empresa Faturamento</source>
        <translation>Billing Company</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dead Line Carga</source>
        <translation>Cargo Dead Line</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dead Line Draft</source>
        <translation>Draft Dead Line</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Entrega Documentos</source>
        <translation>Documents Delivery</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Expectativa Saída</source>
        <translation>Expected Departure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expectativa Chegada</source>
        <translation>Expected Arrival</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valor Previsto</source>
        <translation>Expected Value</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Declaração Exportação</source>
        <translation>Export Declaration</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Número DE</source>
        <translation>ED Number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data DE</source>
        <translation>ED Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tipo Exportação</source>
        <translation>Export Type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Averbação</source>
        <translation>Endorsement Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número RUC</source>
        <translation>RUC Number</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dados da Ordem de Venda</source>
        <translation>Sales Order Data</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N° Ref. Frigorífico</source>
        <translation>Plant Ref. No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N° Ref. Cliente</source>
        <translation>Customer Ref. No.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shipping Marks</source>
        <translation>Shipping Marks</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Líquido</source>
        <translation>Net Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+66"/>
        <source>Comissão</source>
        <translation>Commission</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saldo a Aplicar</source>
        <translation>Balance to Apply</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Comag</source>
        <translation>Comag</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dados Bancários</source>
        <translation>Bank Details</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Detalhes Invoice</source>
        <translation>Invoice Details</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Envio de Documentos</source>
        <translation>Documents Sending</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pedidos Gerados</source>
        <translation>Generated Orders</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marítimo</source>
        <translation>Sea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aéreo</source>
        <translation>Air</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rodoviário</source>
        <translation>Road</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Conta Gráfica</source>
        <translation>Running Account</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remeter</source>
        <translation>Remit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sem Comissão</source>
        <translation>No Commission</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pago em Território Nacional</source>
        <translation>Paid Domestically</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deduzido da Fatura</source>
        <translation>Deducted from Invoice</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Valor (</source>
        <translation>Value (</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Companhia Aérea</source>
        <translation>Airline</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aeroporto Origem</source>
        <translation>Origin Airport</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aeroporto Destino</source>
        <translation>Destination Airport</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No. Vôo</source>
        <translation>Flight No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Número AWB</source>
        <translation>AWB Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data AWB</source>
        <translation>AWB Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local Embarque</source>
        <translation>Loading Place</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local Desembarque</source>
        <translation>Unloading Place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. Veículo</source>
        <translation>Vehicle No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Número Doc. Transporte</source>
        <translation>Transport Doc. Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Doc. Transporte</source>
        <translation>Transport Doc. Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Companhia Marítima</source>
        <translation>Shipping Line</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Porto Origem</source>
        <translation>Port of Origin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Porto Destino</source>
        <translation>Port of Destination</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Navio</source>
        <translation>Vessel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Número BL</source>
        <translation>BL Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data BL</source>
        <translation>BL Date</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheInvoiceHistorico</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheInvoiceHistorico.cpp" line="+64"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Situação da Invoice não cadastrada!</source>
        <translation>Invoice situation not registered!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheMoverContainer</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheMoverContainer.cpp" line="-54"/>
        <source>Mover Container...</source>
        <translation>Move Container...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invoice Destino</source>
        <translation>Target Invoice</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheProduto</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheProduto.cpp" line="+105"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Resumido</source>
        <translation>Summarised</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+188"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+188"/>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>Tipo Unidade</source>
        <translation>Unit Kind</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unitário FOB</source>
        <translation>FOB Unit Price</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unitário Venda</source>
        <translation>Sale Unit Price</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+56"/>
        <source>Previsão Início Produção</source>
        <translation>Planned Production Start</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+101"/>
        <source>Previsão Embarque</source>
        <translation>Planned Shipment</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Visualizar Ficha Técnica</source>
        <translation>View Technical Sheet</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Especificação do Produto</source>
        <translation>Packing Details</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Descrição Produto</source>
        <translation>Product Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embalagem Primária</source>
        <translation>Primary Packaging</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embalagem Secundária</source>
        <translation>Secondary Packaging</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Etiqueta Interna</source>
        <translation>Inner Label</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Etiqueta Externa</source>
        <translation>Outer Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testeira</source>
        <translation>Box-Front Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIF/DIPOA</source>
        <translation>SIF/DIPOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validade</source>
        <translation>Shelf Life</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Padrão Limpeza</source>
        <translation>Cleaning Standard</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Etiqueta Testeira</source>
        <translation>Box-Front Label Layout</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Peso Padrão</source>
        <translation>Standard Weight</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arquivo Imagem (Impressão)</source>
        <translation>Image File (Printing)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visualizar Imagem</source>
        <translation>View Image</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+166"/>
        <source>Carregar Arquivo</source>
        <translation>Load File</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Visualizar Arquivo</source>
        <translation>View File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir Arquivo</source>
        <translation>Delete File</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arquivo Etiqueta</source>
        <translation>Label File</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Detalhes do Produto</source>
        <translation>Product Details</translation>
    </message>
    <message>
        <location line="+155"/>
        <source> Tipo de Arquivo inválido! </source>
        <translation> Invalid File Type! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaLocalizaInvoice</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaLocalizaInvoice.cpp" line="+102"/>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Abrir Tela</source>
        <translation>Open Screen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Localizar Invoice</source>
        <translation>Locate Invoice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORDEM VENDA</source>
        <translation>SALES ORDER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>INVOICE</source>
        <translation>INVOICE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CONTAINER</source>
        <translation>CONTAINER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Informe a Origem, Campo, Operador e conteúdo a ser buscado!</source>
        <translation>Enter the Source, Field, Operator and contents to search for!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Não foi encontrado a referência para a Ordem de Venda com a &quot;Origem&quot; escolhida.</source>
        <translation>No reference to the Sales Order was found with the chosen &quot;Source&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dê preferência a &quot;Origem&quot; Ordem de Venda!</source>
        <translation>Prefer the &quot;Source&quot; Sales Order!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Não foi encontrado a referência para a Invoice com a &quot;Origem&quot; escolhida.</source>
        <translation>No reference to the Invoice was found with the chosen &quot;Source&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dê preferência a &quot;Origem&quot; Invoice!</source>
        <translation>Prefer the &quot;Source&quot; Invoice!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Não foi encontrado a referência para o Container com a &quot;Origem&quot; escolhida.</source>
        <translation>No reference to the Container was found with the chosen &quot;Source&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dê preferência a &quot;Origem&quot; Container!</source>
        <translation>Prefer the &quot;Source&quot; Container!</translation>
    </message>
</context>
<context>
    <name>velta::screens::query::TF_ConsultaOrdensVenda</name>
    <message>
        <location filename="../src/screens/query/U_ConsultaOrdensVenda.cpp" line="+231"/>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expedição</source>
        <translation>Shipping</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Consulta de Ordens de Venda</source>
        <translation>Sales Order Inquiry</translation>
    </message>
    <message>
        <location filename="../src/screens/query/ConsultaOrdensVendaColumns.h" line="+45"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/screens/query/U_ConsultaOrdensVenda.cpp" line="+1"/>
        <source>Ordens de Venda</source>
        <translation>Sales Orders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordens Produção</source>
        <translation>Production Orders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../src/screens/query/ConsultaOrdensVendaColumns.h" line="-22"/>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ref. Cliente</source>
        <translation>Customer Ref.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>País Destino</source>
        <translation>Destination Country</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kg Vendido</source>
        <translation>Kg Sold</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Kg Produzido</source>
        <translation>Kg Produced</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>A Produzir</source>
        <translation>To Produce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kg Expedido</source>
        <translation>Kg Shipped</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Expedir</source>
        <translation>To Ship</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O.P.</source>
        <translation>Prod. Ord.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Etiqueta</source>
        <translation>Label Date</translation>
    </message>
</context>
</TS>
