<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/entry/ModuleEntries.cpp" line="+83"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
</context>
<context>
    <name>RelatorioFichaTecnica</name>
    <message>
        <location filename="../src/screens/documents/RelatorioFichaTecnica.cpp" line="+131"/>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+163"/>
        <source>Usuário: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+163"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="-163"/>
        <location line="+163"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>FICHA TÉCNICA DE CORTES &quot;IN NATURA&quot;</source>
        <translation>FICHA TÉCNICA DE CORTES &quot;IN NATURA&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DATA DE EMISSÃO</source>
        <translation>FECHA DE EMISIÓN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DATA DA REVISÃO</source>
        <translation>FECHA DE LA REVISIÓN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NÚMERO DA REVISÃO</source>
        <translation>NÚMERO DE LA REVISIÓN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PÁGINAS</source>
        <translation>PÁGINAS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Elaboração:</source>
        <translation>Elaboración:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aprovado por:</source>
        <translation>Aprobado por:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Descrição de Tipo:</source>
        <translation>Descripción de Tipo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Descrição Industrial</source>
        <translation>Descripción Industrial</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Código Produto:</source>
        <translation>Código Producto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registro SIF/DIPOA</source>
        <translation>Registro SIF/DIPOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classificação de Peso da Peça:</source>
        <translation>Clasificación de Peso de la Pieza:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtde. Peças por Caixa:</source>
        <translation>Cant. Piezas por Caja:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GTIN-13:</source>
        <translation>GTIN-13:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informações Adicionais:</source>
        <translation>Informaciones Adicionales:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validade:</source>
        <translation>Validez:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temp. de Conservação:</source>
        <translation>Temp. de Conservación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo de Embalagem Primária:</source>
        <translation>Tipo de Embalaje Primario:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Médio por Caixa:</source>
        <translation>Peso Medio por Caja:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GTIN-14:</source>
        <translation>GTIN-14:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contra Marca do Cliente:</source>
        <translation>Contramarca del Cliente:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>CARACTERÍSTICAS DA QUALIDADE</source>
        <translation>CARACTERÍSTICAS DE CALIDAD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PADRÃO MICROBIOLÓGICO</source>
        <translation>PATRÓN MICROBIOLÓGICO</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)</source>
        <translation>INFORMACIÓN NUTRICIONAL - PORCIÓN DE 100G (1/2 PLATO HONDO)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quantidade por porção</source>
        <translation>Cantidad por porción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%VD**</source>
        <translation>%VD**</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>** Valores Diários com base em uma dieta de 2.000 kcal ou 8.400 kJ. Seus valores diários podem ser maiores ou menores dependendo de suas necessidades energéticas.</source>
        <translation>** Valores Diarios con base en una dieta de 2.000 kcal u 8.400 kJ. Sus valores diarios pueden ser mayores o menores dependiendo de sus necesidades energéticas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>** Não estabelecidos</source>
        <translation>** No establecidos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CARACTERÍSTICAS PRODUTO</source>
        <translation>CARACTERÍSTICAS PRODUCTO</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+9"/>
        <source>FOTOS</source>
        <translation>FOTOS</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>EMBALAGEM PRIMÁRIA</source>
        <translation>EMBALAJE PRIMARIO</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+12"/>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+12"/>
        <location line="+7"/>
        <source>DESCRIÇÃO</source>
        <translation>DESCRIPCIÓN</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>EMBALAGEM SECUNDÁRIA</source>
        <translation>EMBALAJE SECUNDARIO</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FOTO</source>
        <translation>FOTO</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>REVISÃO</source>
        <translation>REVISIÓN</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+5"/>
        <source>Produtos - Fiscal</source>
        <translation>Productos - Fiscal</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classificação Fiscal:</source>
        <translation>Clasificación Fiscal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grupo ICMS:</source>
        <translation>Grupo ICMS:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destaca IPI Base de Cálculo Imposto</source>
        <translation>Destaca IPI Base de Cálculo Impuesto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substituição Tributária PIS/CONFINS</source>
        <translation>Sustitución Tributaria PIS/CONFINS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite Desconto Diferença ICMS</source>
        <translation>Permite Descuento Diferencia ICMS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Substituição Tributária Retenção</source>
        <translation>Sustitución Tributaria Retención</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Papel Imune</source>
        <translation>Papel Inmune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comestível</source>
        <translation>Comestible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Pagamento de Imposto à Vista</source>
        <translation>Utiliza Pago de Impuesto al Contado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Número RECOPI:</source>
        <translation>Número RECOPI:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FATURAMENTO</source>
        <translation>FACTURACIÓN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Faturamento:</source>
        <translation>Descripción Facturación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Ministério:</source>
        <translation>Descripción Ministerio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo de Frete:</source>
        <translation>Tipo de Flete:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carne</source>
        <translation>Carne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sebo</source>
        <translation>Sebo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Farinha</source>
        <translation>Harina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NBM:</source>
        <translation>NBM:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código INAC:</source>
        <translation>Código INAC:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HAM:</source>
        <translation>HAM:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Crédito Presumido:</source>
        <translation>Crédito Presunto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EFD</source>
        <translation>EFD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gênero</source>
        <translation>Género</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classificação:</source>
        <translation>Clasificación:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código EX:</source>
        <translation>Código EX:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código do Serviço:</source>
        <translation>Código del Servicio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alíquota ICMS:</source>
        <translation>Alícuota ICMS:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMBUSTÍVEL</source>
        <translation>COMBUSTIBLE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código ANP:</source>
        <translation>Código ANP:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição ANP:</source>
        <translation>Descripción ANP:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percentual de Gás Natural p/ GLP:</source>
        <translation>Porcentaje de Gas Natural p/ GLP:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ALTERAÇÕES</source>
        <translation>ALTERACIONES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>RelatorioOrdensVenda</name>
    <message>
        <location filename="../src/screens/query/RelatorioOrdensVenda.cpp" line="+104"/>
        <location line="+4"/>
        <source>Relatório de Ordens de Venda</source>
        <translation>Informe de Órdenes de Venta</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+12"/>
        <source>Ordem Venda:</source>
        <translation>Orden Venta:</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>Ref. Cliente:</source>
        <translation>Ref. Cliente:</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>Descrição:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+18"/>
        <source>País Destino:</source>
        <translation>País Destino:</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+18"/>
        <source>Cliente:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Kg Vendido</source>
        <translation>Kg Vendido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kg Produzido</source>
        <translation>Kg Producido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Produzir</source>
        <translation>A Producir</translation>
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
        <translation>Órdenes de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Etiqueta</source>
        <translation>Fecha Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cx</source>
        <translation>Cj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pç</source>
        <translation>Pz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/framework/print/TF_Relatorio_Default5.cpp" line="+47"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> VELTA - Sistemas Corporativos</source>
        <translation> VELTA - Sistemas Corporativos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>velta::framework::core::Dialogs</name>
    <message>
        <location filename="../src/framework/core/DialogService.cpp" line="+155"/>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmación ::.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
</context>
<context>
    <name>velta::framework::core::ExceptionGuard</name>
    <message>
        <location filename="../src/framework/core/ExceptionGuard.cpp" line="+44"/>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>velta::framework::editors::OrderFilterPanel</name>
    <message>
        <location filename="../src/framework/editors/OrderFilterPanel.cpp" line="+91"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abertas</source>
        <translation>Abiertas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fechadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ambas</source>
        <translation>Ambas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Com Contrato</source>
        <translation>Con Contrato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sem Contrato</source>
        <translation>Sin Contrato</translation>
    </message>
</context>
<context>
    <name>velta::framework::editors::TDBDateEdit</name>
    <message>
        <location filename="../src/framework/editors/TDBDateEdit.cpp" line="+34"/>
        <source>Calendário</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>velta::framework::editors::TDBEdit</name>
    <message>
        <location filename="../src/framework/editors/TDBEdit.cpp" line="+121"/>
        <source>Valor inválido: &apos;%1&apos;. Complete o campo ou tecle Esc para desfazer a alteração.</source>
        <translation>Valor inválido: &apos;%1&apos;. Complete el campo o pulse Esc para deshacer el cambio.</translation>
    </message>
</context>
<context>
    <name>velta::framework::errors::BusyWindow</name>
    <message>
        <location filename="../src/framework/errors/DatabaseWait.cpp" line="+53"/>
        <source>Aguardando o banco de dados...</source>
        <translation>Esperando la base de datos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>A conexão com o banco de dados foi perdida. Deseja conectar novamente?
Os valores digitados continuam na tela.</source>
        <translation>Se perdió la conexión con la base de datos. ¿Desea conectar nuevamente?
Los valores digitados siguen en la pantalla.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Não foi possível conectar ao banco de dados:
%1
Deseja tentar novamente?</source>
        <translation>No fue posible conectar a la base de datos:
%1
¿Desea intentar nuevamente?</translation>
    </message>
</context>
<context>
    <name>velta::framework::errors::TF_Erro</name>
    <message>
        <location filename="../src/framework/errors/U_Erro.cpp" line="+146"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar informaciones técnicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>velta::framework::errors::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location line="+209"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+73"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="-72"/>
        <location line="+73"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación Inconsistencias Contabilización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>velta::framework::grid::TDBGrid</name>
    <message>
        <location filename="../src/framework/grid/TDBGridNewItemRow.cpp" line="+141"/>
        <source>Clique aqui para incluir um novo registro</source>
        <translation>Haga clic aquí para incluir un nuevo registro</translation>
    </message>
</context>
<context>
    <name>velta::framework::print::ExportProgress</name>
    <message>
        <location filename="../src/framework/print/ExportProgress.cpp" line="+9"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>velta::framework::print::TF_Print_Form5</name>
    <message>
        <location filename="../src/framework/print/C_Print_Form5.cpp" line="+116"/>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exibir o relatório em vídeo</source>
        <translation>Mostrar el informe en pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Envia</source>
        <translation>&amp;Envía</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enviar E-mail</source>
        <translation>Enviar E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>El archivo informado ya existe. <byte value="xd"/>
¿Desea sobrescribir el archivo existente?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Exportando o relatório ...</source>
        <translation>Exportando el informe ...</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
    </message>
    <message>
        <location line="+99"/>
        <location line="+37"/>
        <source>Exportando a planilha ...</source>
        <translation>Exportando la planilla ...</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.</source>
        <translation>¡Error al generar el archivo! Por favor verifique si está instalado el programa: Office u OpenOffice.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>¡Exportación concluida! <byte value="xd"/>
¿Desea visualizar la planilla?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Proceso Concluido ::.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>No fue posible iniciar Microsoft Excel u OpenOffice.<byte value="xd"/>
¡Verifique si alguno de estos programas está instalado!</translation>
    </message>
</context>
<context>
    <name>velta::framework::print::TF_RelatorioExportar</name>
    <message>
        <location filename="../src/framework/print/U_RelatorioExportar.cpp" line="+64"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Planilha (*.xlsx);;Todos os arquivos (*)</source>
        <translation>Planilla (*.xlsx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No se informó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>velta::framework::report::ExportFile</name>
    <message>
        <location filename="../src/framework/report/ExportFile.cpp" line="+30"/>
        <source>Não foi possível gravar o arquivo %1:
%2</source>
        <translation>No fue posible grabar el archivo %1:
%2</translation>
    </message>
    <message>
        <location filename="../src/framework/report/WorkingFolder.cpp" line="+85"/>
        <source>Não foi possível criar a pasta de trabalho em %1.</source>
        <translation>No fue posible crear la carpeta de trabajo en %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nome de arquivo inválido: &quot;%1&quot;.</source>
        <translation>Nombre de archivo inválido: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>velta::framework::report::ReportViewer</name>
    <message>
        <location filename="../src/framework/report/ReportViewer.cpp" line="+161"/>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>velta::framework::report::TF_Preview</name>
    <message>
        <location filename="../src/framework/report/U_Preview.cpp" line="+67"/>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próxima página</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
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
        <translation>Ancho de la Página</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interromper o relatório e fechar a janela</source>
        <translation>Interrumpir el informe y cerrar la ventana</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Gerando o relatório ...</source>
        <translation>Generando el informe ...</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Imprimindo página %1 de %2</source>
        <translation>Imprimiendo página %1 de %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::Rights</name>
    <message>
        <location filename="../src/framework/screens/ScreenSupport.cpp" line="+70"/>
        <source>Atenção! Você não tem permissão para incluir registros nesta tela.</source>
        <translation>¡Atención! Usted no tiene permiso para incluir registros en esta pantalla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Você não tem permissão para alterar registros nesta tela.</source>
        <translation>¡Atención! Usted no tiene permiso para modificar registros en esta pantalla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! Você não tem permissão para excluir registros nesta tela.</source>
        <translation>¡Atención! Usted no tiene permiso para borrar registros en esta pantalla.</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TCF_Global_FormXE</name>
    <message>
        <location filename="../src/framework/screens/C_Global_FormXE.cpp" line="+21"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limpar Filtro</source>
        <translation>Limpiar Filtro</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TCF_Single_FormXE</name>
    <message>
        <location filename="../src/framework/screens/C_Single_FormXE.cpp" line="+35"/>
        <source>&lt;coloque um título aqui&gt;</source>
        <translation>&lt;coloque un título aquí&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_Consult_Form5</name>
    <message>
        <location filename="../src/framework/screens/C_Consult_Form5.cpp" line="+64"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del ítem seleccionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_DetailGrid5</name>
    <message>
        <location filename="../src/framework/screens/RecordScreen.cpp" line="+310"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location line="-200"/>
        <location filename="../src/screens/export_order/InvoicesPanel.cpp" line="+365"/>
        <location filename="../src/screens/export_order/ProdutosPanel.cpp" line="+290"/>
        <location filename="../src/screens/order_lines/InvoiceEnvioBancoTab.cpp" line="+172"/>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheContainer.cpp" line="+554"/>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_EntryGrid5</name>
    <message>
        <location filename="../src/framework/screens/ScreenSupport.cpp" line="+210"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/framework/screens/C_EntryGrid5.cpp" line="+84"/>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_Global_Form5</name>
    <message>
        <location filename="../src/framework/screens/C_Global_Form5.cpp" line="+29"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>velta::framework::screens::TF_Single_Form5</name>
    <message>
        <location line="+27"/>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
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
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>velta::framework::search::TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/framework/search/C_FiltroGlobal2.cpp" line="+328"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+7"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>velta::framework::search::TF_PesquisaGlobal</name>
    <message>
        <location filename="../src/framework/search/TF_PesquisaGlobal.cpp" line="+76"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iniciado por</source>
        <translation>Comienza por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>velta::framework::search::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/framework/search/C_PesquisaGlobal5.cpp" line="+194"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+6"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location filename="../src/framework/search/SearchSql.cpp" line="+146"/>
        <source>Iniciado</source>
        <translation>Comienza por</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finalizado</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
</context>
<context>
    <name>velta::framework::search::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../src/framework/search/TF_PesquisaGlobal5Report.cpp" line="+42"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
</context>
<context>
    <name>velta::screens::documents::TF_OrdemVendaExportacaoCopia</name>
    <message>
        <location filename="../src/screens/documents/U_OrdemVendaExportacaoCopia.cpp" line="+54"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Ordem Venda Origem</source>
        <translation>Orden Venta Origen</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Copiar Itens</source>
        <translation>Copiar Ítems</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copiar itens</source>
        <translation>Copiar ítems</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Marcar todas etiquetas da Linha de Produção</source>
        <translation>Marcar todas las etiquetas de la Línea de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar todas etiquetas da Linha de Produção</source>
        <translation>Desmarcar todas las etiquetas de la Línea de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter marcação das etiquetas da Linha de Produção</source>
        <translation>Invertir la marcación de las etiquetas de la Línea de Producción</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique.</source>
        <translation>ATENCIÓN: Es necesario seleccionar al menos un ítem para copiar. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: </source>
        <translation>ATENCIÓN: ¡No fue posible copiar los productos! Ocurrió el siguiente error: </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Produto(s) copiado(s) com sucesso!</source>
        <translation>¡Producto(s) copiado(s) con éxito!</translation>
    </message>
</context>
<context>
    <name>velta::screens::documents::TF_RFichaTecnica</name>
    <message>
        <location filename="../src/screens/documents/U_RFichaTecnica.cpp" line="+217"/>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout Comercial</source>
        <translation>Diseño Comercial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout Exportação</source>
        <translation>Diseño Exportación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout Fábrica</source>
        <translation>Diseño Fábrica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout P&amp;&amp;D</source>
        <translation>Diseño I&amp;&amp;D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layout Fiscal</source>
        <translation>Diseño Fiscal</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>ATENÇÃO! Produto não localizado.</source>
        <translation>¡ATENCIÓN! Producto no encontrado.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Atenção! É necessário informar um produto. Por favor verifique!</source>
        <translation>¡Atención! Es necesario informar un producto. ¡Por favor verifique!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!</source>
        <translation>¡Atención! Es necesario seleccionar al menos una opción de Informe. ¡Por favor verifique!</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::InvoicesPanel</name>
    <message>
        <location filename="../src/screens/export_order/InvoicesPanel.cpp" line="-317"/>
        <source>Invoice</source>
        <translation>Factura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. Reserva</source>
        <translation>N° Reserva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modo de Transporte</source>
        <translation>Modo de Transporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Navio</source>
        <translation>Buque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dead Line</source>
        <translation>Dead Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. BL</source>
        <translation>N° BL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data BL</source>
        <translation>Fecha BL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expectativa Saída</source>
        <translation>Expectativa Salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expectativa Chegada</source>
        <translation>Expectativa Llegada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Moeda Venda</source>
        <translation>Valor Moneda Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Moeda Nacional</source>
        <translation>Valor Moneda Nacional</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Item</source>
        <translation>Altera Ítem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>&amp;Desfazer Encerramento Expedição</source>
        <translation>&amp;Deshacer Cierre de Expedición</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Encerrar Expedição</source>
        <translation>&amp;Cerrar Expedición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberar/Desfazer Liberação da Expedição</source>
        <translation>Liberar/Deshacer Liberación de la Expedición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mover Container</source>
        <translation>Mover Contenedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar Container</source>
        <translation>Copiar Contenedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberar/Desfazer Liberação do Faturamento</source>
        <translation>Liberar/Deshacer Liberación de la Facturación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enviar E-mail</source>
        <translation>Enviar E-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberar para expedição</source>
        <translation>Liberar para expedición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mover container para outra invoice</source>
        <translation>Mover contenedor a otra invoice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar container</source>
        <translation>Copiar contenedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberar para o Faturamento</source>
        <translation>Liberar para la Facturación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marítimo</source>
        <translation>Marítimo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aéreo</source>
        <translation>Aéreo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rodoviário</source>
        <translation>Terrestre</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+1"/>
        <source>Valor </source>
        <translation>Valor </translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::ProducaoPanel</name>
    <message>
        <location filename="../src/screens/export_order/ProducaoPanel.cpp" line="+39"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liberado</source>
        <translation>Liberado</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>Existe Distribuição feita para a Empresa </source>
        <translation>Existe Distribución hecha para la Empresa </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deseja desmarcá-la e excluir os itens distribuídos relativos a esta Empresa?</source>
        <translation>¿Desea desmarcarla y eliminar los ítems distribuidos relativos a esta Empresa?</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Problemas ao inserir a Linha!</source>
        <translation>¡Problemas al insertar la Línea!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Problemas ao eliminar a Empresa!</source>
        <translation>¡Problemas al eliminar la Empresa!</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::ProdutosPanel</name>
    <message>
        <location filename="../src/screens/export_order/ProdutosPanel.cpp" line="-243"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo Und</source>
        <translation>Tipo Und</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unitário FOB</source>
        <translation>Unitario FOB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unitário Venda</source>
        <translation>Unitario Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Item</source>
        <translation>Altera Ítem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copia Itens</source>
        <translation>Copia Ítems</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Texto Etiqueta Interna</source>
        <translation>Texto Etiqueta Interna</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::TF_OrdemVendaExportacao</name>
    <message>
        <location filename="../src/screens/export_order/U_OrdemVendaExportacao.cpp" line="+176"/>
        <source>Ordem Venda de Exportação</source>
        <translation>Orden de Venta de Exportación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pes&amp;quisa Avançada</source>
        <translation>Búsqueda &amp;Avanzada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Localizar Invoice</source>
        <translation>Localizar Factura</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>Integração</source>
        <translation>Integración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nº. Ordem V.</source>
        <translation>Nº Orden V.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <location line="+2"/>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>No. Referência Frigorifico</source>
        <translation>Nº Referencia Frigorífico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. Referência Cliente</source>
        <translation>Nº Referencia Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Containers</source>
        <translation>Contenedores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consignatário</source>
        <translation>Consignatario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notificado</source>
        <translation>Notificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porto</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::TF_OrdemVendaExportacaoComplemento</name>
    <message>
        <location filename="../src/screens/export_order/U_OrdemVendaExportacaoComplemento.cpp" line="+83"/>
        <source>Complemento Ordem Venda Exportação</source>
        <translation>Complemento Orden de Venta de Exportación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Notificado</source>
        <translation>Dirección Notificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Importador</source>
        <translation>Dirección Importador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Consignatário</source>
        <translation>Dirección Consignatario</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::TF_OrdemVendaExportacaoDetalhe</name>
    <message>
        <location filename="../src/screens/export_order/U_OrdemVendaExportacaoDetalhe.cpp" line="+193"/>
        <source>Detalhes Ordem Venda de Exportação</source>
        <translation>Detalles de la Orden de Venta de Exportación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imprimir Ordem de Venda</source>
        <translation>Imprimir Orden de Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integrar OSGT</source>
        <translation>Integrar OSGT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário Digitação</source>
        <translation>Usuario Registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Integração</source>
        <translation>Integración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com Contrato</source>
        <translation>Con Contrato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sem Contrato</source>
        <translation>Sin Contrato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportação Direta</source>
        <translation>Exportación Directa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportação Indireta (Estoque)</source>
        <translation>Exportación Indirecta (Stock)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportação Indireta (Compra)</source>
        <translation>Exportación Indirecta (Compra)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Venda</source>
        <translation>Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contra Marca</source>
        <translation>Contramarca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invoices</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Financeiro</source>
        <translation>Financiero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documentos Anexos</source>
        <translation>Documentos Adjuntos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordens Pagamento</source>
        <translation>Órdenes de Pago</translation>
    </message>
    <message>
        <location filename="../src/screens/export_order/DetalheGravacao.cpp" line="+74"/>
        <source>ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.</source>
        <translation>ATENCIÓN: Es necesario informar la Descripción de la Orden de Venta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ATENÇÃO: É necessário informar o código Incoterms.</source>
        <translation>ATENCIÓN: Es necesario informar el código Incoterms.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ATENÇÃO: É necessário informar o País.</source>
        <translation>ATENCIÓN: Es necesario informar el País.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Contrato câmbio preferêncial inexistente nesta empresa!</source>
        <translation>¡Contrato de cambio preferencial inexistente en esta empresa!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato câmbio preferêncial inexistente nesta empresa para o banco preferêncial informado !</source>
        <translation>¡Contrato de cambio preferencial inexistente en esta empresa para el banco preferencial informado !</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>O importador não pode ser nulo se existir invoice cadastrada!</source>
        <translation>¡El importador no puede ser nulo si existe invoice registrada!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>É necessário selecionar pelo menos uma empresa para liberar a produção!</source>
        <translation>¡Es necesario seleccionar por lo menos una empresa para liberar la producción!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Agente não possui &quot;Tipo de Comissão&quot; informada no seu cadastro.</source>
        <translation>El agente no tiene &quot;Tipo de Comisión&quot; informado en su registro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somente agentes com Tipo de Comissão serão aceitos!</source>
        <translation>¡Solo se aceptan agentes con Tipo de Comisión!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alteração do &quot;Mercado Destino&quot; não é permitida pois já existem %1 etiquetas produzidas!</source>
        <translation>¡No se permite alterar el &quot;Mercado Destino&quot; pues ya existen %1 etiquetas producidas!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>É Necessário Informar o Destino do Abate !</source>
        <translation>¡Es Necesario Informar el Destino de la Faena !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ordem Venda de Exportação</source>
        <translation>Orden de Venta de Exportación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>O ano do Shipments Date não pode ser maior que o ano do Shipments Date Finish</source>
        <translation>El año del Shipments Date no puede ser mayor que el año del Shipments Date Finish</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A semana do Shipments Date não pode ser maior que a semana do Shipments Date Finish</source>
        <translation>La semana del Shipments Date no puede ser mayor que la semana del Shipments Date Finish</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Importador está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Notificado está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Consignatario está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Despachante está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Agente está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Não é possível realizar esta operação com um Cliente Bloqueado!</source>
        <translation>¡No es posible realizar esta operación con un Cliente Bloqueado!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está relacionada a uma Ordem de Produção.</source>
        <translation>¡Operación no Permitida! No es posible alterar la Proforma, pues la Orden de Venta ya está relacionada a una Orden de Producción.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atenção! É Obrigatório informar a Proforma. Por favor verifique! </source>
        <translation>¡Atención! Es Obligatorio informar la Proforma. ¡Por favor verifique! </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>É necessário informar o campo Comprador!</source>
        <translation>¡Es necesario informar el campo Comprador!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>O número do proforma foi alterado, essa alteração irá alterar os produtos conforme a nova Proforma, deseja continuar? </source>
        <translation>El número de la proforma fue alterado, esta alteración cambiará los productos conforme la nueva Proforma, ¿desea continuar? </translation>
    </message>
    <message>
        <location line="+94"/>
        <source>ATENÇÃO: É necessário ajustar a distribuição de volume a produzir.</source>
        <translation>ATENCIÓN: Es necesario ajustar la distribución del volumen a producir.</translation>
    </message>
    <message>
        <location filename="../src/screens/export_order/IntegracaoOsgt.cpp" line="+76"/>
        <source>PENDENTE</source>
        <translation>PENDIENTE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REALIZADA</source>
        <translation>REALIZADA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ERRO</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>INCLUSÃO</source>
        <translation>INCLUSIÓN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ATUALIZAÇÃO</source>
        <translation>ACTUALIZACIÓN</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>REMOÇÃO</source>
        <translation>ELIMINACIÓN</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Informe o tipo exportação!</source>
        <translation>¡Informe el tipo de exportación!</translation>
    </message>
</context>
<context>
    <name>velta::screens::export_order::VendaPanel</name>
    <message>
        <location filename="../src/screens/export_order/VendaPanel.cpp" line="+177"/>
        <source>Informe um País</source>
        <translation>Indique un País</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../src/screens/export_order/VendaRules.cpp" line="+492"/>
        <source>Informe o País de Origem!</source>
        <translation>¡Indique el País de Origen!</translation>
    </message>
    <message>
        <location line="+334"/>
        <source>Negociação</source>
        <translation>Negociación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Condições</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <location line="-179"/>
        <location line="+180"/>
        <source>Dados Bancários</source>
        <translation>Datos Bancarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exigências</source>
        <translation>Exigencias</translation>
    </message>
    <message>
        <location line="-305"/>
        <source>No. Referência Frigorífico</source>
        <translation>Nº Referencia Frigorífico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. Referência Cliente</source>
        <translation>Nº Referencia Cliente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercado Destino</source>
        <translation>Mercado Destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proforma</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tipo Exportação</source>
        <translation>Tipo Exportación</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Importador</source>
        <translation>Importador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consignatário</source>
        <translation>Consignatario</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ao Portador</source>
        <translation>Al Portador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A Ordem de</source>
        <translation>A la Orden de</translation>
    </message>
    <message>
        <location line="-250"/>
        <source>Notificado</source>
        <translation>Notificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Despachante Padrão</source>
        <translation>Despachante Habitual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comprador</source>
        <translation>Comprador</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Shipper</source>
        <translation>Embarcador</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Endereço Importador</source>
        <translation>Dirección Importador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Notificado</source>
        <translation>Dirección Notificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Consignatário</source>
        <translation>Dirección Consignatario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Comissão</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+193"/>
        <source>Conta Gráfica</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remeter</source>
        <translation>Remitir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sem Comissão</source>
        <translation>Sin Comisión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pago em Território Nacional</source>
        <translation>Pagado en Territorio Nacional</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deduzido da Fatura</source>
        <translation>Deducido de la Factura</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Shiping Marks</source>
        <translation>Marcas de Embarque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forma Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Validity</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packing</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insurance</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+117"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>Porto Destino</source>
        <translation>Puerto Destino</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Shipments Date</source>
        <translation>Fecha Embarque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shipments Date Finish</source>
        <translation>Fecha Fin Embarque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pré-Pagamento</source>
        <translation>Prepago</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Incoterms</source>
        <translation>Incoterms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Banco Beneficiário</source>
        <translation>Banco Beneficiario</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Banco do Cliente</source>
        <translation>Banco del Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Banco Co-responsável</source>
        <translation>Banco Corresponsal</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Possui Exigências</source>
        <translation>Tiene Exigencias</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Requer Inspeção</source>
        <translation>Requiere Inspección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inspetor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licença Importação</source>
        <translation>Licencia de Importación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outras Instruções</source>
        <translation>Otras Instrucciones</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Texto Exigência</source>
        <translation>Texto Exigencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anexos Exigência</source>
        <translation>Adjuntos Exigencia</translation>
    </message>
    <message>
        <location filename="../src/screens/export_order/VendaRules.cpp" line="-328"/>
        <source>Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!</source>
        <translation>¡No es posible modificar la comisión de una orden de venta que ya generó facturas!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altere a comissão dentro do detalhe invoice!</source>
        <translation>¡Modifique la comisión en el detalle de la factura!</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Agente não possui &quot;Tipo de Comissão&quot; informada no seu cadastro.</source>
        <translation>El agente no tiene &quot;Tipo de Comisión&quot; informado en su registro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somente agentes com Tipo de Comissão serão aceitos!</source>
        <translation>¡Solo se aceptan agentes con Tipo de Comisión!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Atenção! Esse Importador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Importador está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Atenção! Esse Consignatário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Consignatario está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Atenção! Esse Notificador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Notificado está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Despachante está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Agente está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Comprador está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+32"/>
        <source>País não cadastrado no Sistema</source>
        <translation>País no registrado en el Sistema</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Informe o País</source>
        <translation>Indique el País</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Destino não cadastrado ou inativo!</source>
        <translation>¡Destino no registrado o inactivo!</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Porto não cadastrado no Sistema ou não corresponte ao país informado!</source>
        <translation>¡Puerto no registrado en el Sistema o no corresponde al país indicado!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Idioma não cadastrado no Sistema!</source>
        <translation>¡Idioma no registrado en el Sistema!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Informe o Banco.</source>
        <translation>Indique el Banco.</translation>
    </message>
    <message>
        <location filename="../src/screens/export_order/VendaProforma.cpp" line="+50"/>
        <source>Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!</source>
        <translation>¡Atención! ¡Proforma no localizada en el Sistema o relacionada a una Orden de Venta! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da Proforma antes de prosseguir.</source>
        <translation>¡Atención! ¡Código del Importador no informado en la Proforma! Regularice el Registro de la Proforma antes de proseguir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da Proforma antes de prosseguir.</source>
        <translation>¡Atención! ¡No existen Ítems Registrados en la Proforma! Regularice el Registro de la Proforma antes de proseguir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! Regularize o Cadastro da Proforma antes de prosseguir.</source>
        <translation>¡Atención! ¡Existen Ítems Registrados en la Proforma con Código del Producto vacío ! Regularice el Registro de la Proforma antes de proseguir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o Cadastro da Proforma antes de prosseguir.</source>
        <translation>¡Atención! ¡Debe informarse la(s) empresa(s) de producción en la pestaña Producción! Regularice el Registro de la Proforma antes de proseguir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada! Por favor, verifique!</source>
        <translation>¡La Proforma informada no podrá ser vinculada a esta Orden de Venta porque no se encuentra Aprobada! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada pelo Cliente (Proforma Aceita)! Por favor, verifique!</source>
        <translation>¡La Proforma informada no podrá ser vinculada a esta Orden de Venta porque no se encuentra Aprobada por el Cliente (Proforma Aceptada)! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Regularizada! Por favor, verifique!</source>
        <translation>¡La Proforma informada no podrá ser vinculada a esta Orden de Venta porque no se encuentra Regularizada! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está relacionada a uma Ordem de Produção.</source>
        <translation>¡Operación no Permitida! No es posible alterar la Proforma, pues la Orden de Venta ya está relacionada a una Orden de Producción.</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ContainerAcoes</name>
    <message>
        <location filename="../src/screens/order_lines/ContainerAcoes.cpp" line="+52"/>
        <source>Invoice inválida !</source>
        <translation>¡Invoice inválida!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Há mais de uma invoice com este número nesta Ordem de Venda! Por favor, verifique!</source>
        <translation>¡Hay más de una invoice con este número en esta Orden de Venta! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Este container já pertence a esta invoice !</source>
        <translation>¡Este contenedor ya pertenece a esta invoice!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Antes de liberar o container para o faturamento, é necessário informar o Porto Origem da invoice!</source>
        <translation>¡Antes de liberar el contenedor para la facturación, es necesario informar el Puerto de Origen de la invoice!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Antes de liberar o container para o faturamento, é necessário informar o Aeroporto Origem da invoice!</source>
        <translation>¡Antes de liberar el contenedor para la facturación, es necesario informar el Aeropuerto de Origen de la invoice!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antes de liberar o container para o faturamento, é necessário informar o Local de Embarque da invoice!</source>
        <translation>¡Antes de liberar el contenedor para la facturación, es necesario informar el Lugar de Embarque de la invoice!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Desfazer liberação para expedição</source>
        <translation>Deshacer liberación para expedición</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Liberar para expedição</source>
        <translation>Liberar para expedición</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desfazer liberação para o Faturamento</source>
        <translation>Deshacer liberación para la Facturación</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Liberar para o Faturamento</source>
        <translation>Liberar para la Facturación</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Deseja cancelar a liberação da expedição do container </source>
        <translation>¿Desea cancelar la liberación de la expedición del contenedor </translation>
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
        <translation>¡Liberación de la expedición cancelada con éxito!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Problemas ao cancelar a liberação da expedição!</source>
        <translation>¡Problemas al cancelar la liberación de la expedición!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deseja liberar para expedição o container </source>
        <translation>¿Desea liberar para expedición el contenedor </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Liberado para expedição com sucesso !</source>
        <translation>¡Liberado para expedición con éxito!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Problemas ao Liberar o Container para expedição !</source>
        <translation>¡Problemas al liberar el contenedor para expedición!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Deseja liberar para o faturamento o container </source>
        <translation>¿Desea liberar para la facturación el contenedor </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Liberado para o faturamento com sucesso !</source>
        <translation>¡Liberado para la facturación con éxito!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deseja cancelar a liberação do faturamento do container </source>
        <translation>¿Desea cancelar la liberación de la facturación del contenedor </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelado a liberação do faturamento com sucesso !</source>
        <translation>¡Liberación de la facturación cancelada con éxito!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Container movido de invoice com sucesso !</source>
        <translation>¡Contenedor movido de invoice con éxito!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Cópia efetuada com sucesso !</source>
        <translation>¡Copia realizada con éxito!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ContainerAnexos</name>
    <message>
        <location filename="../src/screens/order_lines/ContainerAnexos.cpp" line="+92"/>
        <source>Informe o Shiping! </source>
        <translation>¡Informe el Shipping! </translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ContainerProdutosTab</name>
    <message>
        <location filename="../src/screens/order_lines/ContainerProdutosTab.cpp" line="+50"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seq.</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expedir</source>
        <translation>Despachar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estufado</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peso Liq.</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venda</source>
        <translation>Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Unitário FOB</source>
        <translation>Vlr Unitario FOB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Unitário</source>
        <translation>Vlr Unitario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Total FOB</source>
        <translation>Vlr Total FOB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Frete</source>
        <translation>Vlr Flete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Total Venda</source>
        <translation>Vlr Total Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venda (Descontos Transferência)</source>
        <translation>Venta (Descuentos Transferencia)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Desconto</source>
        <translation>Vlr Descuento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr  Total Fob</source>
        <translation>Vlr  Total Fob</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vlr Total</source>
        <translation>Vlr Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critérios</source>
        <translation>Criterios</translation>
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
        <translation>Almacén</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Item</source>
        <translation>Modifica Ítem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ContainersOrdem</name>
    <message>
        <location filename="../src/screens/order_lines/ContainersOrdem.cpp" line="+80"/>
        <source>Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! Verifique se todos estão preenchidos! </source>
        <translation>¡Los campos: Almacenaje, Transportista, Placa del Vehículo y Precinto son obligatorios! ¡Verifique si todos están completados! </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por favor, verifique! </source>
        <translation>¡Este Contenedor está marcado como Exportación Indirecta y no se informó el Proveedor! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Transportista está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! Por favor, verifique!</source>
        <translation>¡Atención!  ¡Para cambio negociado es obligatorio informar la fecha y el valor del cambio! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ConteudoContainer</name>
    <message>
        <location filename="../src/screens/order_lines/ConteudoContainer.cpp" line="+86"/>
        <source>.:: advertência ::.</source>
        <translation>.:: advertencia ::.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existe &quot;critério de expedição&quot; lançado para esse Item!<byte value="xd"/>Remova os critérios para poder alterar o produto ou a empresa.</source>
        <translation>¡Existe &quot;criterio de despacho&quot; registrado para este Ítem!<byte value="xd"/>Quite los criterios para poder cambiar el producto o la empresa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Existe &quot;critério de expedição&quot; lançado para esse Item!<byte value="xd"/>Remova os critérios para poder excluir o Item.</source>
        <translation>¡Existe &quot;criterio de despacho&quot; registrado para este Ítem!<byte value="xd"/>Quite los criterios para poder excluir el Ítem.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Produto não localizado.</source>
        <translation>Producto no encontrado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valor digitado não pertence ao produto desta Ordem de Venda.</source>
        <translation>El valor digitado no pertenece al producto de esta Orden de Venta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Informe uma empresa válida !</source>
        <translation>¡Informe una empresa válida !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Informe uma sequência de produção válida !</source>
        <translation>¡Informe una secuencia de producción válida !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.</source>
        <translation>El Valor Unitario de Venta digitado no pertenece al producto de esta Orden de Venta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.</source>
        <translation>El Valor FOB Unitario de Venta digitado no pertenece al producto de esta Orden de Venta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A sequência </source>
        <translation>La secuencia </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> já foi informada para a empresa </source>
        <translation> ya fue informada para la empresa </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informe uma seqência posterior ainda não usada!</source>
        <translation>¡Informe una secuencia posterior aún no usada!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::CriteriosContainer</name>
    <message>
        <location filename="../src/screens/order_lines/CriteriosContainer.cpp" line="+86"/>
        <source>Informe todos os dados para poder gravar o registro !</source>
        <translation>¡Informe todos los datos para poder grabar el registro !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Data Final deverá ser maior que a Data Inicial! </source>
        <translation>¡La Fecha Final deberá ser mayor que la Fecha Inicial! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A Soma das Quantidades informada nos critérios(</source>
        <translation>La Suma de las Cantidades informada en los criterios(</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>) ultrapassou a quantidade do item do container(</source>
        <translation>) sobrepasó la cantidad del ítem del container(</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::FaturasOrdem</name>
    <message>
        <location filename="../src/screens/order_lines/FaturasOrdem.cpp" line="+92"/>
        <source>Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Comag está desactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Despachante está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Para inserir uma Invoice é necessário informar um Agente na Ordem de Venda para calcular comissão.</source>
        <translation>Para insertar una Invoice es necesario informar un Agente en la Orden de Venta para calcular la comisión.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>É necessário informar o importador!</source>
        <translation>¡Es necesario informar el importador!</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Deseja calcular comissão?</source>
        <translation>¿Desea calcular la comisión?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operação cancelada pelo Usuário</source>
        <translation>Operación cancelada por el Usuario</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Agente Padrão não parametrizado no Parametros de Exportação!</source>
        <translation>¡Agente Estándar no configurado en los Parámetros de Exportación!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::InvoiceEnvioBancoTab</name>
    <message>
        <location filename="../src/screens/order_lines/InvoiceEnvioBancoTab.cpp" line="-130"/>
        <source>No. Courrier</source>
        <translation>N.º Courier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::InvoiceHistorico</name>
    <message>
        <location filename="../src/screens/order_lines/InvoiceHistorico.cpp" line="+47"/>
        <source>É obrigatório informar a situação da Invoice!</source>
        <translation>¡Es obligatorio informar la situación de la Invoice!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::InvoiceHistoricoTab</name>
    <message>
        <location filename="../src/screens/order_lines/InvoiceHistoricoTab.cpp" line="+42"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Alteração</source>
        <translation>Fecha Modificación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário Alteração</source>
        <translation>Usuario Modificación</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Grave a Invoice antes de informar o seu histórico.</source>
        <translation>Grabe la Invoice antes de informar su historial.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Data Aprovação</source>
        <translation>Fecha Aprobación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Assinatura</source>
        <translation>Fecha Firma</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+44"/>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::InvoicePedidosGeradosTab</name>
    <message>
        <location filename="../src/screens/order_lines/InvoicePedidosGeradosTab.cpp" line="+34"/>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Romaneio</source>
        <translation>Lista de Carga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nota Fiscal</source>
        <translation>Nota Fiscal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Pedido</source>
        <translation>Fecha Pedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+2"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <location line="+13"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Expedido</source>
        <translation>Expedido</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::NumeracaoInvoice</name>
    <message>
        <location filename="../src/screens/order_lines/NumeracaoInvoice.cpp" line="+73"/>
        <source>A numeração da invoice não pode ser feita dentro de uma transação.</source>
        <translation>La numeración de la invoice no puede hacerse dentro de una transacción.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A matriz da empresa %1 não possui Parâmetros de Exportação para numerar a invoice.</source>
        <translation>La matriz de la empresa %1 no tiene Parámetros de Exportación para numerar la invoice.</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::ProdutosOrdem</name>
    <message>
        <location filename="../src/screens/order_lines/ProdutosOrdem.cpp" line="+103"/>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+75"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Produto inválido ou não cadastrado.</source>
        <translation>Producto inválido o no registrado.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Imagem não cadastrada ou não é do tipo produtos!</source>
        <translation>¡Imagen no registrada o no es del tipo productos!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ficha técnica inexistente !</source>
        <translation>¡Ficha técnica inexistente!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A ficha técnica deve ser do tipo &apos;Produto Acabado&apos; !</source>
        <translation>¡La ficha técnica debe ser del tipo &apos;Producto Terminado&apos;!</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Operação não Permitida! A Quantidade da Ordem de Venda não pode ser menor que a produzida(</source>
        <translation>¡Operación no Permitida! La Cantidad de la Orden de Venta no puede ser menor que la producida(</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoCriterioExpedicaoContainer</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoCriterioExpedicaoContainer.cpp" line="+63"/>
        <source>Permite Carregar Produção Dia</source>
        <translation>Permite Cargar Producción del Día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desativar Validação do Contrato de Produção</source>
        <translation>Desactivar Validación del Contrato de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desativar Tolerância</source>
        <translation>Desactivar Tolerancia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Produtos do Container</source>
        <translation>Productos del Container</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alterar</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Critério Expedição Container</source>
        <translation>Criterio Despacho Container</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheContainer</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheContainer.cpp" line="-467"/>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>No. Container</source>
        <translation>No. Contenedor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Estufagem</source>
        <translation>Fecha Llenado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Health Certificate</source>
        <translation>Health Certificate</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tipo Estufagem</source>
        <translation>Tipo Llenado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Câmbio</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Câmbio Faturamento</source>
        <translation>Cambio Facturación</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+162"/>
        <source>Armazem</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+82"/>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <location line="-75"/>
        <location line="+77"/>
        <source>Placa Veículo</source>
        <translation>Placa Vehículo</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Lacre</source>
        <translation>Precinto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lacre SIF</source>
        <translation>Precinto SIF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número RIEX</source>
        <translation>Número RIEX</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Valor Seguro</source>
        <translation>Valor Seguro</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+176"/>
        <source>Frete Companhia</source>
        <translation>Flete Compañía</translation>
    </message>
    <message>
        <location line="-173"/>
        <source>Título Pagar</source>
        <translation>Título a Pagar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Validade</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>à</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Faturamento Antecipado</source>
        <translation>Facturación Anticipada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Destaca Valores no DANFE</source>
        <translation>Destaca Valores en el DANFE</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No. NF</source>
        <translation>No. NF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Placa Carreta</source>
        <translation>Placa Remolque</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número</source>
        <translation>Número</translation>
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
        <translation>Exportación Indirecta</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notas de Entrada</source>
        <translation>Notas de Entrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Entrada</source>
        <translation>Fecha Entrada</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Detalhes Container</source>
        <translation>Detalles Contenedor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observação Expedição</source>
        <translation>Observación Expedición</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Certificados</source>
        <translation>Certificados</translation>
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
        <translation>Ambos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Negociado</source>
        <translation>Negociado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Movimentação Índice</source>
        <translation>Movimiento Índice</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Frete Marítimo</source>
        <translation>Flete Marítimo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete Aéreo</source>
        <translation>Flete Aéreo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete Terrestre</source>
        <translation>Flete Terrestre</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Fornecedor não informado! Por favor, verifique! </source>
        <translation>¡Proveedor no informado! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Este Container está marcado como Exportação Indireta e não foi informado nenhuma Nota de Entrada! Por favor, verifique!</source>
        <translation>¡Este Contenedor está marcado como Exportación Indirecta y no se informó ninguna Nota de Entrada! ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheContainerProduto</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheContainerProduto.cpp" line="+91"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+33"/>
        <location line="+86"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location line="-118"/>
        <location line="+2"/>
        <location line="+117"/>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vlr Venda Unitário</source>
        <translation>Vlr Venta Unitario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Estufado</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+87"/>
        <source>Local Expedição</source>
        <translation>Local Despacho</translation>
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
        <translation>Almacén</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Descrição do Produto no Cliente</source>
        <translation>Descripción del Producto en el Cliente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vlr FOB Unitário</source>
        <translation>Vlr FOB Unitario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vlr Frete</source>
        <translation>Vlr Flete</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Vlr Desconto Unitário</source>
        <translation>Vlr Descuento Unitario</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Venda</source>
        <translation>Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venda (Descontos Transferência)</source>
        <translation>Venta (Descuentos Transferencia)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Total(FOB)</source>
        <translation>Valor Total(FOB)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Item do Container</source>
        <translation>Ítem del Container</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Critérios Expedição</source>
        <translation>&amp;Criterios Despacho</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheCopiarContainer</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheMoverContainer.cpp" line="+93"/>
        <source>Copiar Container...</source>
        <translation>Copiar Contenedor...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quantidade Ocorrências</source>
        <translation>Cantidad de Copias</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheInvoice</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheInvoice.cpp" line="+160"/>
        <source>Invoice</source>
        <translation>Factura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No. Reserva</source>
        <translation>N° Reserva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Situação Invoice</source>
        <translation>Situación Invoice</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Modo de Transporte</source>
        <translation>Modo de Transporte</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Despachante</source>
        <translation>Despachante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Empresa Faturamento</source>
        <translation>Empresa Facturación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dead Line Carga</source>
        <translation>Dead Line Carga</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Dead Line Draft</source>
        <translation>Dead Line Draft</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Entrega Documentos</source>
        <translation>Entrega Documentos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Expectativa Saída</source>
        <translation>Expectativa Salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Expectativa Chegada</source>
        <translation>Expectativa Llegada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valor Previsto</source>
        <translation>Valor Previsto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Declaração Exportação</source>
        <translation>Declaración Exportación</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Número DE</source>
        <translation>Número DE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data DE</source>
        <translation>Fecha DE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tipo Exportação</source>
        <translation>Tipo Exportación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Averbação</source>
        <translation>Fecha Averbación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Número RUC</source>
        <translation>Número RUC</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dados da Ordem de Venda</source>
        <translation>Datos de la Orden de Venta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N°</source>
        <translation>N°</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N° Ref. Frigorífico</source>
        <translation>N° Ref. Frigorífico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N° Ref. Cliente</source>
        <translation>N° Ref. Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shipping Marks</source>
        <translation>Shipping Marks</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+66"/>
        <source>Comissão</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saldo a Aplicar</source>
        <translation>Saldo a Aplicar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Comag</source>
        <translation>Comag</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dados Bancários</source>
        <translation>Datos Bancarios</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Detalhes Invoice</source>
        <translation>Detalles Invoice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Envio de Documentos</source>
        <translation>Envío de Documentos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pedidos Gerados</source>
        <translation>Pedidos Generados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Marítimo</source>
        <translation>Marítimo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aéreo</source>
        <translation>Aéreo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rodoviário</source>
        <translation>Terrestre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Conta Gráfica</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remeter</source>
        <translation>Remitir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sem Comissão</source>
        <translation>Sin Comisión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pago em Território Nacional</source>
        <translation>Pagado en Territorio Nacional</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deduzido da Fatura</source>
        <translation>Deducido de la Factura</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Valor (</source>
        <translation>Valor (</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Companhia Aérea</source>
        <translation>Compañía Aérea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aeroporto Origem</source>
        <translation>Aeropuerto Origen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aeroporto Destino</source>
        <translation>Aeropuerto Destino</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No. Vôo</source>
        <translation>N° Vuelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Número AWB</source>
        <translation>Número AWB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data AWB</source>
        <translation>Fecha AWB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local Embarque</source>
        <translation>Lugar Embarque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local Desembarque</source>
        <translation>Lugar Desembarque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No. Veículo</source>
        <translation>N° Vehículo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Número Doc. Transporte</source>
        <translation>Número Doc. Transporte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data Doc. Transporte</source>
        <translation>Fecha Doc. Transporte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Companhia Marítima</source>
        <translation>Compañía Marítima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Porto Origem</source>
        <translation>Puerto Origen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Porto Destino</source>
        <translation>Puerto Destino</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Navio</source>
        <translation>Buque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Número BL</source>
        <translation>Número BL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data BL</source>
        <translation>Fecha BL</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheInvoiceHistorico</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheInvoiceHistorico.cpp" line="+64"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Situação da Invoice não cadastrada!</source>
        <translation>¡Situación de la Invoice no registrada!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheMoverContainer</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheMoverContainer.cpp" line="-54"/>
        <source>Mover Container...</source>
        <translation>Mover Contenedor...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invoice Destino</source>
        <translation>Invoice Destino</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaExportacaoDetalheProduto</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaExportacaoDetalheProduto.cpp" line="+105"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Resumido</source>
        <translation>Resumido</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+188"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+188"/>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="-187"/>
        <source>Tipo Unidade</source>
        <translation>Tipo Unidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unitário FOB</source>
        <translation>Unitario FOB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unitário Venda</source>
        <translation>Unitario Venta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+56"/>
        <source>Previsão Início Produção</source>
        <translation>Previsión Inicio Producción</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+101"/>
        <source>Previsão Embarque</source>
        <translation>Previsión Embarque</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>Visualizar Ficha Técnica</source>
        <translation>Visualizar Ficha Técnica</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Especificação do Produto</source>
        <translation>Especificación del Producto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Descrição Produto</source>
        <translation>Descripción Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embalagem Primária</source>
        <translation>Embalaje Primario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embalagem Secundária</source>
        <translation>Embalaje Secundario</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+45"/>
        <source>Etiqueta Interna</source>
        <translation>Etiqueta Interna</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Etiqueta Externa</source>
        <translation>Etiqueta Externa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Testeira</source>
        <translation>Testera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SIF/DIPOA</source>
        <translation>SIF/DIPOA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade Peças</source>
        <translation>Cantidad Piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Padrão Limpeza</source>
        <translation>Estándar Limpieza</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Etiqueta Testeira</source>
        <translation>Etiqueta Testera</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Peso Padrão</source>
        <translation>Peso Estándar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arquivo Imagem (Impressão)</source>
        <translation>Archivo Imagen (Impresión)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Visualizar Imagem</source>
        <translation>Visualizar Imagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+166"/>
        <source>Carregar Arquivo</source>
        <translation>Cargar Archivo</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Visualizar Arquivo</source>
        <translation>Visualizar Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir Arquivo</source>
        <translation>Excluir Archivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arquivo Etiqueta</source>
        <translation>Archivo Etiqueta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Detalhes do Produto</source>
        <translation>Detalles del Producto</translation>
    </message>
    <message>
        <location line="+155"/>
        <source> Tipo de Arquivo inválido! </source>
        <translation> ¡Tipo de Archivo inválido! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
</context>
<context>
    <name>velta::screens::order_lines::TF_OrdemVendaLocalizaInvoice</name>
    <message>
        <location filename="../src/screens/order_lines/U_OrdemVendaLocalizaInvoice.cpp" line="+102"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Abrir Tela</source>
        <translation>Abrir Pantalla</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Localizar Invoice</source>
        <translation>Localizar Factura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Confirma</source>
        <translation>&amp;Confirma</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ORDEM VENDA</source>
        <translation>ORDEN VENTA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>INVOICE</source>
        <translation>FACTURA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CONTAINER</source>
        <translation>CONTENEDOR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Invoice</source>
        <translation>Factura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Informe a Origem, Campo, Operador e conteúdo a ser buscado!</source>
        <translation>¡Informe el Origen, Campo, Operador y contenido a buscar!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Não foi encontrado a referência para a Ordem de Venda com a &quot;Origem&quot; escolhida.</source>
        <translation>No se encontró la referencia a la Orden de Venta con el &quot;Origen&quot; elegido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dê preferência a &quot;Origem&quot; Ordem de Venda!</source>
        <translation>¡Prefiera el &quot;Origen&quot; Orden de Venta!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Não foi encontrado a referência para a Invoice com a &quot;Origem&quot; escolhida.</source>
        <translation>No se encontró la referencia a la Factura con el &quot;Origen&quot; elegido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dê preferência a &quot;Origem&quot; Invoice!</source>
        <translation>¡Prefiera el &quot;Origen&quot; Factura!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Não foi encontrado a referência para o Container com a &quot;Origem&quot; escolhida.</source>
        <translation>No se encontró la referencia al Contenedor con el &quot;Origen&quot; elegido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dê preferência a &quot;Origem&quot; Container!</source>
        <translation>¡Prefiera el &quot;Origen&quot; Contenedor!</translation>
    </message>
</context>
<context>
    <name>velta::screens::query::TF_ConsultaOrdensVenda</name>
    <message>
        <location filename="../src/screens/query/U_ConsultaOrdensVenda.cpp" line="+231"/>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expedição</source>
        <translation>Expedición</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Consulta de Ordens de Venda</source>
        <translation>Consulta de Órdenes de Venta</translation>
    </message>
    <message>
        <location filename="../src/screens/query/ConsultaOrdensVendaColumns.h" line="+45"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/screens/query/U_ConsultaOrdensVenda.cpp" line="+1"/>
        <source>Ordens de Venda</source>
        <translation>Órdenes de Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordens Produção</source>
        <translation>Órdenes de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../src/screens/query/ConsultaOrdensVendaColumns.h" line="-22"/>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ref. Cliente</source>
        <translation>Ref. Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>País Destino</source>
        <translation>País Destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kg Vendido</source>
        <translation>Kg Vendido</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Kg Produzido</source>
        <translation>Kg Producido</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>A Produzir</source>
        <translation>A Producir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kg Expedido</source>
        <translation>Kg Expedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A Expedir</source>
        <translation>A Expedir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Etiqueta</source>
        <translation>Fecha Etiqueta</translation>
    </message>
</context>
</TS>
