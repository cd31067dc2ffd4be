#pragma once
// Statements of the export order list and of the export order record it holds, with the
// company export parameters the export screens read.
//
// The record statement reaches every joined table by its key; the counts, the product
// names and the integration status are correlated look-ups by the order's key (invoices by
// order, containers by invoice, items by order, the queue by key and table), so listing one
// order touches only that order's rows whatever the size of the tables behind it.

#include <QString>
#include <QVariant>

namespace velta::data {
class Dataset;
struct UpdateSql;
} // namespace velta::data

namespace velta::screens::export_order::sql {

// Companies the user may work for: the label "(" + two-digit code + ") " + name, the plain
// name and the trade name.
inline constexpr const char *Q_Empresa = R"SQL(SELECT /*PROG# 7314*/ codigo_empresa, uf,
       concat('(', lpad(codigo_empresa::text, greatest(2, length(codigo_empresa::text)), '0'), ') ', razao_social) AS razao_social,
       razao_social AS desc_empresa_faturamento,
       nome_fantasia
  FROM velta_fis.empresa
 WHERE velta.permissao_empresa(codigo_empresa) = 1
 ORDER BY 3)SQL";

// The shipment weeks: a client-side set, opened empty and filled by the screen.
inline constexpr const char *cdsSemanas = R"SQL(SELECT CAST(NULL AS integer) AS numero_semana,
       CAST(NULL AS varchar(10)) AS semana
 WHERE false)SQL";

// The export orders of a company (CHAVE 0) or the one order CHAVE, of a category, open ("A":
// shipment not concluded), closed ("F") or both ("AB"); newest first. Orders of a company
// without export parameters, and every order while the national currency is not
// configured, are not loaded (inner joins). The keys come from one branch per situation, so
// that the open orders are found through their own index however long the company's history.
inline constexpr const char *MainTable = R"SQL(SELECT /*PROG# 7314*/
       ov.id_ordem_venda,
       ov.codigo_empresa,
       ov.descricao,
       ov.numero_referencia_frigorifico,
       ov.numero_referencia_cliente,
       ov.codigo_cliente,
       ov.codigo_consignatario,
       ov.tipo_consignatario,
       ov.codigo_notificado,
       ov.pais_destino,
       ov.porto_destino,
       ov.id_incoterms,
       ov.shipping_marks,
       ov.id_forma_pagamento_exportacao,
       ov.codigo_moeda,
       ov.codigo_agente,
       ov.percentual_comissao,
       ov.tipo_comissao,
       ov.dados_banco,
       ov.codigo_despachante,
       ov.codigo_banco,
       ov.banco_brasil,
       ov.banco_exterior,
       ov.banco_co_responsavel,
       ov.observacao,
       ov.observacao_incoterms,
       ov.valor_adiantamento,
       ov.endereco_cliente,
       ov.endereco_notificado,
       ov.endereco_consignatario,
       ov.id_contrato_cambio_preferencia,
       ov.id_destino_abate,
       ov.texto_etiqueta_interna,
       ov.shipper_bl,
       ov.validity,
       ov.temperature,
       ov.packing,
       ov.insurance,
       ov.shipments_date,
       ov.exigencia,
       ov.requer_inspecao,
       ov.inspetor,
       ov.licenca_importacao,
       ov.outras_instrucoes,
       ov.observacao_exigencia,
       ov.observacao_condicao,
       ov.usuario_criacao,
       ov.data_criacao,
       ov.ship_ano_inicio,
       ov.ship_semana_inicio,
       ov.ship_ano_final,
       ov.ship_semana_final,
       ov.id_proforma,
       ov.id_idioma,
       CASE WHEN NULLIF(ov.pre_pagamento, '') IS NULL AND pe.valida_pre_pagto_faturamento = 1 THEN 'P'
            ELSE ov.pre_pagamento END AS pre_pagamento,
       ov.categoria,
       ov.marca,
       COALESCE(NULLIF(ov.tipo_exportacao_osgt, ''), '08') AS tipo_exportacao_osgt,
       ov.tipo,
       ov.codigo_comprador,
       ov.usuario_conclusao_expedicao,
       ov.data_conclusao_expedicao,
       ov.situacao_conclusao_expedicao,
       cli.razao_social AS razao_social_cliente,
       con.razao_social AS razao_social_consignatario,
       ntf.razao_social AS razao_social_notificado,
       pa.codigo_pais,
       pa.descricao AS descricao_pais,
       po.descricao AS descricao_porto,
       inc.codigo_incoterms,
       inc.descricao AS descricao_incoterms,
       fp.codigo_forma_pagamento,
       fp.descricao AS descricao_forma_pagamento,
       mo.descricao AS descricao_moeda,
       mo.cifra AS cifra_moeda,
       mn.cifra AS cifra_moeda_nacional,
       ag.razao_social AS razao_social_agente,
       dp.razao_social AS razao_social_despachante,
       ba.nome AS nome_banco,
       CASE WHEN ov.tipo_consignatario = 'N' THEN 'Nominal' ELSE 'Ao Portador' END AS descricao_tipo_consignatario,
       CASE ov.tipo_comissao
            WHEN 'G' THEN 'Conta Gráfica'
            WHEN 'R' THEN 'Remeter'
            WHEN 'S' THEN 'Sem Comissão'
            WHEN 'P' THEN 'Pago em Território Nacional'
            WHEN 'D' THEN 'Deduzido da Fatura' END AS descricao_tipo_comissao,
       cc.numero_contrato AS numero_contrato_preferencia,
       cc.codigo_banco AS codigo_banco_preferencia,
       bp.nome AS nome_banco_preferencia,
       da.descricao AS descricao_destino_abate,
       da.exige_controle_contra_marca,
       da.volume_maximo_contra_marca AS quantidade_maxima_volume,
       da.peso_maximo_contra_marca AS quantidade_maxima_peso,
       (SELECT count(*) FROM velta_ven.invoice i
         WHERE i.id_ordem_venda = ov.id_ordem_venda) AS qtd_invoice,
       (SELECT count(*) FROM velta_ven.invoice i
          JOIN velta_ven.container c ON c.id_invoice = i.id_invoice
         WHERE i.id_ordem_venda = ov.id_ordem_venda) AS container,
       em.razao_social AS desc_empresa_faturamento,
       em.nome_fantasia,
       CASE WHEN ov.data_conclusao_expedicao IS NOT NULL
            THEN concat(ov.usuario_conclusao_expedicao, ' - ',
                        to_char(ov.data_conclusao_expedicao, 'DD/MM/YYYY HH24:MI:SS')) END AS fechamento,
       pf.numero_proforma,
       pf.customers_number,
       COALESCE(NULLIF(pf.importador, ''), pfe.razao_social) AS importador_proforma,
       substr((SELECT string_agg(pr.descricao, ', ' ORDER BY it.id_ordem_venda_item)
                 FROM velta_ven.ordem_venda_item it
                 JOIN velta_ven.produto pr ON pr.sequencial_produto = it.sequencial_produto
                WHERE it.id_ordem_venda = ov.id_ordem_venda), 1, 500) AS descricao_produto,
       idi.descricao AS descricao_idioma,
       pe.utiliza_integracao_osgt,
       (SELECT CASE io.status_integracao WHEN 'P' THEN 'PENDENTE' WHEN 'I' THEN 'REALIZADA' WHEN 'E' THEN 'ERRO' END
          FROM velta_ven.integracao_osgt io
         WHERE io.chave = ov.id_ordem_venda
           AND io.tabela = 'ORDEM_VENDA'
           AND io.codigo_empresa = ov.codigo_empresa
         ORDER BY io.data_transacao DESC, io.id_integracao_osgt DESC
         LIMIT 1) AS status_integracao,
       cmp.razao_social AS nome_comprador
  FROM (SELECT o.*
          FROM velta_ven.ordem_venda o
         WHERE o.codigo_empresa = :codigo_empresa::bigint
           AND o.categoria = :CATEGORIA::text
           AND o.data_conclusao_expedicao IS NULL
           AND :Situacao::text IN ('A', 'AB')
        UNION ALL
        SELECT o.*
          FROM velta_ven.ordem_venda o
         WHERE o.codigo_empresa = :codigo_empresa::bigint
           AND o.categoria = :CATEGORIA::text
           AND o.data_conclusao_expedicao IS NOT NULL
           AND :Situacao::text IN ('F', 'AB')) ov
  JOIN velta_fis.empresa em ON em.codigo_empresa = ov.codigo_empresa
  JOIN velta_ven.parametro_exportacao pe ON pe.codigo_empresa = ov.codigo_empresa
  JOIN velta.config_velta cv ON cv.id_config_velta = 1
  JOIN velta_fin.indice mn ON mn.codigo_indice = cv.moeda_nacional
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
  LEFT JOIN velta_ven.proforma pf ON pf.id_proforma = ov.id_proforma
  LEFT JOIN velta_ven.entidade pfe ON pfe.id_entidade = pf.codigo_importador
  LEFT JOIN velta_pcp.idioma idi ON idi.id_idioma = ov.id_idioma
  LEFT JOIN velta_ven.entidade cmp ON cmp.id_entidade = ov.codigo_comprador
 WHERE (:CHAVE::bigint = 0 OR ov.id_ordem_venda = :CHAVE::bigint)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY ov.id_ordem_venda DESC)SQL";

// The columns the writer of the record (UPD_MainTable) writes, in their order: insert
// writes them all, modify sets them all on the row of the old ID_ORDEM_VENDA. The shipment
// closure and the creation date are never written here.
inline constexpr const char *UPD_MainTable_Columns[] = {
    "ID_ORDEM_VENDA", "CODIGO_EMPRESA", "DESCRICAO", "NUMERO_REFERENCIA_FRIGORIFICO",
    "NUMERO_REFERENCIA_CLIENTE", "CODIGO_CLIENTE", "CODIGO_CONSIGNATARIO", "TIPO_CONSIGNATARIO",
    "CODIGO_NOTIFICADO", "PAIS_DESTINO", "PORTO_DESTINO", "ID_INCOTERMS", "SHIPPING_MARKS",
    "ID_FORMA_PAGAMENTO_EXPORTACAO", "CODIGO_MOEDA", "CODIGO_AGENTE", "PERCENTUAL_COMISSAO",
    "tipo_comissao", "DADOS_BANCO", "CODIGO_DESPACHANTE", "CODIGO_BANCO", "OBSERVACAO",
    "BANCO_EXTERIOR", "BANCO_CO_RESPONSAVEL", "OBSERVACAO_INCOTERMS", "VALOR_ADIANTAMENTO",
    "ENDERECO_CLIENTE", "ENDERECO_NOTIFICADO", "ENDERECO_CONSIGNATARIO",
    "ID_CONTRATO_CAMBIO_PREFERENCIA", "ID_DESTINO_ABATE", "TEXTO_ETIQUETA_INTERNA", "BANCO_BRASIL",
    "SHIPPER_BL", "VALIDITY", "TEMPERATURE", "PACKING", "SHIPMENTS_DATE", "INSURANCE", "EXIGENCIA",
    "REQUER_INSPECAO", "INSPETOR", "LICENCA_IMPORTACAO", "OUTRAS_INSTRUCOES", "OBSERVACAO_EXIGENCIA",
    "OBSERVACAO_CONDICAO", "USUARIO_CRIACAO", "SHIP_ANO_INICIO", "SHIP_ANO_FINAL",
    "SHIP_SEMANA_INICIO", "SHIP_SEMANA_FINAL", "ID_PROFORMA", "ID_IDIOMA", "PRE_PAGAMENTO",
    "CATEGORIA", "MARCA", "TIPO_EXPORTACAO_OSGT", "TIPO", "CODIGO_COMPRADOR",
};

inline constexpr const char *UPD_MainTable_Delete = R"SQL(DELETE /*PROG# 7314*/ FROM velta_ven.ordem_venda
 WHERE id_ordem_venda = :OLD_ID_ORDEM_VENDA)SQL";

// The masks of the order's company that the record shows (after every opening).
inline constexpr const char *Q_MascarasOrdem = R"SQL(SELECT /*PROG# 7314*/ mascara_referencia_frigorifico, mascara_contrato_cambio
  FROM velta_ven.parametro_exportacao
 WHERE codigo_empresa = :codigo_empresa::bigint)SQL";

// The export parameters of a company. The contract, RE and SD masks come with ";0"
// appended (literal characters are not stored), empty when not set; the flags that may be
// empty read 0.
inline constexpr const char *Q_ParametroExportacao = R"SQL(SELECT /*PRG# 7313*/ codigo_empresa,
       utiliza_valor_base_fob,
       utiliza_especificacao_produto,
       mascara_certificado_sanitario,
       mascara_numero_container,
       mascara_numero_invoice,
       permite_alterar_vlr_container,
       distribui_producao_encomendada,
       tipo_transferencia,
       numeracao_automatica_proforma,
       prefixo_numeracao_proforma,
       ultimo_numero_proforma,
       numeracao_automatica_invoice,
       ultimo_numero_invoice,
       sufixo_numeracao_invoice,
       utiliza_proforma,
       utiliza_integracao_osgt,
       COALESCE(permite_vinc_contrato_invoice, 0) AS permite_vinc_contrato_invoice,
       COALESCE(permite_liq_contrato_invoice, 0) AS permite_liq_contrato_invoice,
       CASE WHEN NULLIF(mascara_contrato_cambio, '') IS NOT NULL THEN mascara_contrato_cambio || ';0' END AS mascara_contrato_cambio,
       CASE WHEN NULLIF(mascara_numero_re, '') IS NOT NULL THEN mascara_numero_re || ';0' END AS mascara_numero_re,
       CASE WHEN NULLIF(mascara_numero_sd, '') IS NOT NULL THEN mascara_numero_sd || ';0' END AS mascara_numero_sd,
       osgt_permite_editar_invoice,
       osgt_permite_editar_container,
       osgt_permite_editar_contrato,
       mascara_referencia_frigorifico,
       valida_pre_pagto_faturamento,
       COALESCE(obriga_comprador_ordem_venda, 0) AS obriga_comprador_ordem_venda,
       utiliza_processo_web_proforma,
       utiliza_workflow_proforma,
       codigo_agente_padrao
  FROM velta_ven.parametro_exportacao
 WHERE codigo_empresa = :codigo_empresa::bigint)SQL";

// The head office's invoice and proforma numbering, for a branch's orders.
inline constexpr const char *Q_ParametroMatriz = R"SQL(SELECT /*PRG# 7313*/ codigo_empresa,
       mascara_numero_invoice,
       prefixo_numeracao_proforma,
       ultimo_numero_proforma,
       ultimo_numero_invoice,
       sufixo_numeracao_invoice
  FROM velta_ven.parametro_exportacao
 WHERE codigo_empresa = :codigo_empresa::bigint)SQL";

} // namespace velta::screens::export_order::sql

namespace velta::screens::export_order {

// The insert, modify and delete statements of UPD_MainTable, built from
// sql::UPD_MainTable_Columns (each value bound by its field's name).
data::UpdateSql mainTableWriter();

// (Re)opens the dataset as the export parameters of the company (Q_ParametroExportacao);
// the statement is set when the dataset has another one.
void openParametroExportacao(data::Dataset &dataset, const QVariant &companyCode);
// (Re)opens the dataset as the head office parameters of the company given (its head
// office's code, EmpresaMatriz) (Q_ParametroMatriz).
void openParametroMatriz(data::Dataset &dataset, const QVariant &headOfficeCode);

} // namespace velta::screens::export_order
