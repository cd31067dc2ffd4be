#pragma once
// The statements of the invoice search: one per origin ("ORDEM VENDA", "INVOICE",
// "CONTAINER"), each over the export orders of one company (:codigo_empresa) in one
// situation (:Situacao "A" open, "F" closed, "AB" both, by the order's
// data_conclusao_expedicao). The shown columns' aliases are their titles; the keys the
// caller reads (id_ordem_venda, id_invoice, id_container) come first and stay hidden.

namespace velta::screens::order_lines::sql {

// The orders, with the proformas linked through ordem_venda_proforma (a row per link).
inline constexpr const char *Q_PesquisaOrdemVenda = R"SQL(SELECT /*PRG# 7314*/ ov.id_ordem_venda,
       ov.id_ordem_venda AS "N° OV",
       pf.numero_proforma AS "N°. Proforma",
       ov.numero_referencia_frigorifico AS "N° Ref. Frigorifico",
       ov.numero_referencia_cliente AS "N° Ref. Importador",
       ov.shipping_marks AS "Shipping Marks",
       ov.codigo_banco AS "Cód Banco OV",
       ov.dados_banco AS "Dados Bancários OV",
       ov.banco_exterior AS "Dados Bancários Ext",
       ov.id_destino_abate AS "Cód. Destino Abate",
       ov.codigo_empresa AS "Cód. Empresa OV",
       cli.razao_social AS "Razão Social Importador",
       con.razao_social AS "Razão Social Consignatário",
       ntf.razao_social AS "Razão Social Notificado",
       pa.codigo_pais AS "Código Pais",
       pa.descricao AS "Descricao Pais",
       po.descricao AS "Descrição Porto",
       inc.codigo_incoterms AS "Cód. Incoterms",
       inc.descricao AS "Descrição Incoterms",
       fp.codigo_forma_pagamento AS "Cód. Forma Pagto",
       fp.descricao AS "Descrição Forma Pagto",
       mo.descricao AS "Descrição Moeda",
       ag.razao_social AS "Razão Social Agente",
       dp.razao_social AS "Razão Social Despachante",
       CASE WHEN ov.tipo_consignatario = 'N' THEN 'Nominal' ELSE 'Ao Portador' END AS "Tipo Consignatário",
       CASE ov.tipo_comissao
            WHEN 'G' THEN 'Conta Gráfica'
            WHEN 'R' THEN 'Remeter'
            WHEN 'S' THEN 'Sem Comissão'
            WHEN 'P' THEN 'Pago em Território Nacional'
            WHEN 'D' THEN 'Deduzido da Fatura' END AS "Tipo Comissão",
       ba.nome AS "Nome Banco OV",
       cc.numero_contrato AS "Número Contrato Preferência",
       cc.codigo_banco AS "Cód. Banco Preferência",
       bp.nome AS "Nome Banco Preferência",
       da.descricao AS "Descrição Destino Abate",
       da.sigla AS "Sigla Destino Abate",
       (SELECT count(*) FROM velta_ven.invoice i
         WHERE i.id_ordem_venda = ov.id_ordem_venda) AS "Qtd Invoices",
       (SELECT count(*) FROM velta_ven.invoice i
          JOIN velta_ven.container c ON c.id_invoice = i.id_invoice
         WHERE i.id_ordem_venda = ov.id_ordem_venda) AS "Qtd Container",
       em.razao_social AS "Razão Social Empresa OV"
  FROM velta_ven.ordem_venda ov
  JOIN velta_fis.empresa em ON em.codigo_empresa = ov.codigo_empresa
  LEFT JOIN velta_ven.ordem_venda_proforma ovp ON ovp.id_ordem_venda = ov.id_ordem_venda
  LEFT JOIN velta_ven.proforma pf ON pf.id_proforma = ovp.id_proforma
  LEFT JOIN velta_fin.cliente cli ON cli.codigo_cliente = ov.codigo_cliente
  LEFT JOIN velta_fin.cliente con ON con.codigo_cliente = ov.codigo_consignatario
  LEFT JOIN velta_fin.cliente ntf ON ntf.codigo_cliente = ov.codigo_notificado
  LEFT JOIN velta_fis.pais pa ON pa.id_pais = ov.pais_destino
  LEFT JOIN velta_ven.porto po ON po.sequencial_porto = ov.porto_destino
  LEFT JOIN velta_ven.incoterms inc ON inc.id_incoterms = ov.id_incoterms
  LEFT JOIN velta_ven.forma_pagamento_exportacao fp ON fp.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao
  LEFT JOIN velta_fin.indice mo ON mo.codigo_indice = ov.codigo_moeda
  LEFT JOIN velta_fin.representante ag ON ag.codigo_representante = ov.codigo_agente
  LEFT JOIN velta_mat.fornecedor dp ON dp.codigo_fornecedor = ov.codigo_despachante
  LEFT JOIN velta_fin.banco ba ON ba.codigo_banco = ov.codigo_banco
  LEFT JOIN velta_fin.contrato_cambio cc ON cc.id_contrato_cambio = ov.id_contrato_cambio_preferencia
  LEFT JOIN velta_fin.banco bp ON bp.codigo_banco = cc.codigo_banco
  LEFT JOIN velta_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate
 WHERE ov.codigo_empresa = :codigo_empresa::bigint
   AND (:Situacao::text = 'AB'
        OR (:Situacao::text = 'A' AND ov.data_conclusao_expedicao IS NULL)
        OR (:Situacao::text = 'F' AND ov.data_conclusao_expedicao IS NOT NULL))
 ORDER BY pf.numero_proforma, ov.id_ordem_venda)SQL";

// The invoices of those orders, with the proformas linked through proforma_invoice.
inline constexpr const char *Q_PesquisaInvoice = R"SQL(SELECT /*PRG# 7314*/ i.id_ordem_venda, i.id_invoice,
       ov.id_ordem_venda AS "N° OV",
       pf.numero_proforma AS "Nº Proforma",
       ov.codigo_empresa AS "Cód. Empresa OV",
       i.numero_invoice AS "N° Invoice",
       i.numero_reserva AS "N° Reserva",
       CASE i.modo_transporte WHEN 'M' THEN 'Marítimo' WHEN 'A' THEN 'Aéreo' WHEN 'R' THEN 'Rodoviário' END
         AS "Modo de Transporte",
       i.id_companhia_transporte AS "Cód. Companhia",
       ct.descricao AS "Descrição Companhia Transp.",
       i.porto_origem AS "Cód. Porto Origem",
       por.descricao AS "Descrição Porto Origem",
       i.porto_destino AS "Cód. Porto Destino",
       pde.descricao AS "Descrição Porto Destino",
       i.codigo_empresa_faturamento AS "Empresa Faturamento",
       ef.razao_social AS "Razão Social Emp. Faturamento",
       i.nome_navio AS "Nome Navio",
       i.dead_line_carga AS "Data Dead Line Carga",
       i.data_bl AS "Data BL",
       i.data_expectativa_saida AS "Data Expectativa Saída",
       i.data_expectativa_chegada AS "Data Expectativa Chegada",
       i.data_sd AS "Data SD",
       i.data_averbacao_sd AS "Data Averbação SD",
       i.numero_bl AS "N° BL",
       i.numero_sd AS "N° SD",
       i.numero_re AS "N° RE",
       i.codigo_despachante AS "Despachante",
       dp.razao_social AS "Razão Social Despachante"
  FROM velta_ven.ordem_venda ov
  JOIN velta_ven.invoice i ON i.id_ordem_venda = ov.id_ordem_venda
  LEFT JOIN velta_ven.proforma_invoice pi ON pi.id_invoice = i.id_invoice
  LEFT JOIN velta_ven.proforma pf ON pf.id_proforma = pi.id_proforma
  LEFT JOIN velta_ven.companhia_transporte ct ON ct.id_companhia_transporte = i.id_companhia_transporte
  LEFT JOIN velta_ven.porto por ON por.sequencial_porto = i.porto_origem
  LEFT JOIN velta_ven.porto pde ON pde.sequencial_porto = i.porto_destino
  LEFT JOIN velta_fis.empresa ef ON ef.codigo_empresa = i.codigo_empresa_faturamento
  LEFT JOIN velta_mat.fornecedor dp ON dp.codigo_fornecedor = i.codigo_despachante
 WHERE ov.codigo_empresa = :codigo_empresa::bigint
   AND (:Situacao::text = 'AB'
        OR (:Situacao::text = 'A' AND ov.data_conclusao_expedicao IS NULL)
        OR (:Situacao::text = 'F' AND ov.data_conclusao_expedicao IS NOT NULL))
 ORDER BY ov.id_ordem_venda, i.numero_invoice, i.id_invoice)SQL";

// The containers of those invoices. SD and RE are the container's own when it says so,
// else the invoice's; an index-rate container takes the rate of the order's currency on
// its shipping order's billing day (0 without that day); the billing notes and the driver
// come from that shipping order.
inline constexpr const char *Q_PesquisaContainer = R"SQL(SELECT /*PRG# 7314*/ c.id_container, i.id_ordem_venda,
       c.id_invoice,
       ov.id_ordem_venda AS "N° OV",
       pf.numero_proforma AS "N° Proforma",
       ov.codigo_empresa AS "Cód. Empresa OV",
       c.numero_container AS "N° Container",
       c.data_carregamento AS "Data Estufagem",
       c.data_saida_armazem AS "Data Saída Armazém",
       c.sequencial_transportadora AS "Cód. Transportadora",
       c.placa_veiculo AS "Placa Veículo",
       c.lacre AS "N° Lacre",
       c.lacre_sif AS "N° Lacre Sif",
       CASE WHEN c.sd_re_diferente_invoice = 1 THEN c.numero_sd ELSE i.numero_sd END AS "N° SD",
       CASE WHEN c.sd_re_diferente_invoice = 1 THEN c.numero_re ELSE i.numero_re END AS "N° RE",
       CASE c.cambio WHEN 'N' THEN 'Negociado' WHEN 'M' THEN 'Movimentação Índice' END AS "Tipo Câmbio",
       CASE WHEN c.cambio = 'N' THEN c.valor_taxa_cambio
            WHEN pd.data_faturamento IS NULL THEN 0
            ELSE velta_fin.valor_indice(ov.codigo_moeda, pd.data_faturamento) END AS "Valor Câmbio",
       c.numero_riex AS "N° RIEX",
       c.valor_frete AS "Valor Frete Primário",
       c.frete_companhia AS "Valor Frete Companhia",
       CASE WHEN c.sequencial_pedido IS NOT NULL
            THEN substr(velta_ven.notas_pedido(c.sequencial_pedido), 1, 100) END AS "N° NF Faturamento",
       ar.nome AS "Descrição Armazém",
       nr.nota_saida AS "N° NF Remessa",
       tr.razao_social AS "Razão Social Transportadora",
       CASE WHEN c.tipo_estufagem = 'L' THEN 'Local' ELSE 'Terceirizado' END AS "Tipo Estufagem",
       mot.nome AS "Motorista"
  FROM velta_ven.ordem_venda ov
  JOIN velta_ven.invoice i ON i.id_ordem_venda = ov.id_ordem_venda
  JOIN velta_ven.container c ON c.id_invoice = i.id_invoice
  LEFT JOIN velta_ven.proforma_invoice pi ON pi.id_invoice = i.id_invoice
  LEFT JOIN velta_ven.proforma pf ON pf.id_proforma = pi.id_proforma
  LEFT JOIN velta_ven.pedido pd ON pd.sequencial_pedido = c.sequencial_pedido
  LEFT JOIN velta_ven.romaneio ro ON ro.sequencial_romaneio = pd.sequencial_romaneio
  LEFT JOIN velta_rh.funcionario mot ON mot.codigo_funcionario = ro.codigo_motorista
  LEFT JOIN velta_ven.armazem_exportacao ar ON ar.id_armazem_exportacao = c.id_armazem_exportacao
  LEFT JOIN velta_mat.nota_saida nr ON nr.sequencial_nota_saida = c.sequencial_nota_remessa
  LEFT JOIN velta_ven.transportadora tr ON tr.sequencial_transportadora = c.sequencial_transportadora
 WHERE ov.codigo_empresa = :codigo_empresa::bigint
   AND (:Situacao::text = 'AB'
        OR (:Situacao::text = 'A' AND ov.data_conclusao_expedicao IS NULL)
        OR (:Situacao::text = 'F' AND ov.data_conclusao_expedicao IS NOT NULL))
 ORDER BY ov.id_ordem_venda, i.id_invoice, c.numero_container, c.id_container)SQL";

} // namespace velta::screens::order_lines::sql
