#pragma once
// The statements of an export order's invoices: the invoices with their totals and names,
// their writer, the defaults taken from the order's last invoice and from its proforma, the
// facts the checks before an invoice is stored need, and the invoice's situation.

namespace velta::screens::order_lines::sql {

// The invoices of the order (all of them when id_invoice is empty), with their freight,
// sale and national values and the names of their carrier, ports, transport mode, customs
// broker, invoicing company, situation and agent. utiliza_valor_base_fob = 1 takes the
// freight from the container contents (freight per unit times quantity), otherwise from
// the containers. The sale value counts the shipped weight (truncated to 2 decimals) of
// weight items and the shipped units of the others, or the ordered quantity while nothing
// was shipped.
inline constexpr const char *Q_Invoice = R"SQL(SELECT /*PRG# 7313*/ i.*,
       COALESCE(CASE WHEN :utiliza_valor_base_fob::integer = 1
                     THEN (SELECT SUM(cp.valor_frete * cp.quantidade)
                             FROM velta_ven.container c
                             JOIN velta_ven.container_produto cp ON cp.id_container = c.id_container
                            WHERE c.id_invoice = i.id_invoice)
                     ELSE (SELECT SUM(c.valor_frete)
                             FROM velta_ven.container c
                            WHERE c.id_invoice = i.id_invoice)
                END, 0) AS valor_frete,
       COALESCE((SELECT SUM(ROUND(COALESCE(CASE WHEN cp.tipo_unidade = 'P' THEN TRUNC(cp.peso_expedido, 2)
                                                ELSE cp.quantidade_expedido END,
                                           cp.quantidade) * cp.valor, 2))
                   FROM velta_ven.container c
                   JOIN velta_ven.container_produto cp ON cp.id_container = c.id_container
                  WHERE c.id_invoice = i.id_invoice), 0) AS valor_moeda_venda,
       COALESCE((SELECT SUM(ns.valor_total)
                   FROM velta_mat.nota_saida ns
                  WHERE ns.sequencial_pedido IN (SELECT c.sequencial_pedido
                                                   FROM velta_ven.container c
                                                  WHERE c.id_invoice = i.id_invoice)), 0) AS valor_moeda_nacional,
       ct.descricao AS companhia_transporte,
       po.descricao AS desc_porto_origem,
       pd.descricao AS desc_porto_destino,
       CASE i.modo_transporte WHEN 'M' THEN 'Marítimo' WHEN 'A' THEN 'Aéreo' WHEN 'R' THEN 'Rodoviário' END
         AS desc_modo_transporte,
       f.razao_social AS razao_social_despachante,
       e.razao_social AS desc_empresa_faturamento,
       si.descricao AS descricao_situacao,
       r.razao_social
  FROM velta_ven.invoice i
  LEFT JOIN velta_ven.companhia_transporte ct ON ct.id_companhia_transporte = i.id_companhia_transporte
  LEFT JOIN velta_ven.porto po ON po.sequencial_porto = i.porto_origem
  LEFT JOIN velta_ven.porto pd ON pd.sequencial_porto = i.porto_destino
  LEFT JOIN velta_mat.fornecedor f ON f.codigo_fornecedor = i.codigo_despachante
  LEFT JOIN velta_fis.empresa e ON e.codigo_empresa = i.codigo_empresa_faturamento
  LEFT JOIN velta_ven.situacao_invoice si ON si.id_situacao_invoice = i.id_situacao_invoice
  LEFT JOIN velta_fin.representante r ON r.codigo_representante = i.codigo_agente
 WHERE i.id_ordem_venda = :id_ordem_venda::bigint
   AND (:id_invoice::bigint IS NULL OR i.id_invoice = :id_invoice::bigint)
 ORDER BY i.id_invoice)SQL";

// The writer. The situation is never written: the history keeps it (a trigger).
inline constexpr const char *Upd_InvoiceInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.invoice
  (id_invoice, numero_invoice, id_ordem_venda, numero_reserva, nome_navio, dead_line_carga,
   numero_bl, data_bl, data_expectativa_saida, data_expectativa_chegada, dados_banco,
   banco_co_responsavel, numero_contrato, data_taxa_cambio, valor_taxa_cambio, numero_sd,
   numero_re, data_sd, modo_transporte, id_companhia_transporte, porto_origem, porto_destino,
   observacao, data_averbacao_sd, data_aprovacao_documento, data_assinatura_documento,
   codigo_empresa_faturamento, dead_line_draft, percentual_comissao, tipo_comissao,
   dados_banco_comissao, codigo_agente, codigo_despachante, tipo_declaracao_exp,
   numero_declaracao_exp, data_declaracao_exp, data_entrega_documento, valor_previsto, numero_ruc)
VALUES
  (:ID_INVOICE, :NUMERO_INVOICE, :ID_ORDEM_VENDA, :NUMERO_RESERVA, :NOME_NAVIO, :DEAD_LINE_CARGA,
   :NUMERO_BL, :DATA_BL, :DATA_EXPECTATIVA_SAIDA, :DATA_EXPECTATIVA_CHEGADA, :DADOS_BANCO,
   :BANCO_CO_RESPONSAVEL, :NUMERO_CONTRATO, :DATA_TAXA_CAMBIO, :VALOR_TAXA_CAMBIO, :NUMERO_SD,
   :NUMERO_RE, :DATA_SD, :MODO_TRANSPORTE, :ID_COMPANHIA_TRANSPORTE, :PORTO_ORIGEM, :PORTO_DESTINO,
   :OBSERVACAO, :DATA_AVERBACAO_SD, :DATA_APROVACAO_DOCUMENTO, :DATA_ASSINATURA_DOCUMENTO,
   :CODIGO_EMPRESA_FATURAMENTO, :DEAD_LINE_DRAFT, :PERCENTUAL_COMISSAO, :TIPO_COMISSAO,
   :DADOS_BANCO_COMISSAO, :CODIGO_AGENTE, :CODIGO_DESPACHANTE, :TIPO_DECLARACAO_EXP,
   :NUMERO_DECLARACAO_EXP, :DATA_DECLARACAO_EXP, :DATA_ENTREGA_DOCUMENTO, :VALOR_PREVISTO, :NUMERO_RUC))SQL";

inline constexpr const char *Upd_InvoiceModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.invoice
   SET id_invoice = :ID_INVOICE, numero_invoice = :NUMERO_INVOICE, id_ordem_venda = :ID_ORDEM_VENDA,
       numero_reserva = :NUMERO_RESERVA, nome_navio = :NOME_NAVIO, dead_line_carga = :DEAD_LINE_CARGA,
       numero_bl = :NUMERO_BL, data_bl = :DATA_BL, data_expectativa_saida = :DATA_EXPECTATIVA_SAIDA,
       data_expectativa_chegada = :DATA_EXPECTATIVA_CHEGADA, dados_banco = :DADOS_BANCO,
       banco_co_responsavel = :BANCO_CO_RESPONSAVEL, numero_contrato = :NUMERO_CONTRATO,
       data_taxa_cambio = :DATA_TAXA_CAMBIO, valor_taxa_cambio = :VALOR_TAXA_CAMBIO,
       numero_sd = :NUMERO_SD, numero_re = :NUMERO_RE, data_sd = :DATA_SD,
       modo_transporte = :MODO_TRANSPORTE, id_companhia_transporte = :ID_COMPANHIA_TRANSPORTE,
       porto_origem = :PORTO_ORIGEM, porto_destino = :PORTO_DESTINO, observacao = :OBSERVACAO,
       data_averbacao_sd = :DATA_AVERBACAO_SD, data_aprovacao_documento = :DATA_APROVACAO_DOCUMENTO,
       data_assinatura_documento = :DATA_ASSINATURA_DOCUMENTO,
       codigo_empresa_faturamento = :CODIGO_EMPRESA_FATURAMENTO, dead_line_draft = :DEAD_LINE_DRAFT,
       percentual_comissao = :PERCENTUAL_COMISSAO, tipo_comissao = :TIPO_COMISSAO,
       dados_banco_comissao = :DADOS_BANCO_COMISSAO, codigo_agente = :CODIGO_AGENTE,
       codigo_despachante = :CODIGO_DESPACHANTE, tipo_declaracao_exp = :TIPO_DECLARACAO_EXP,
       numero_declaracao_exp = :NUMERO_DECLARACAO_EXP, data_declaracao_exp = :DATA_DECLARACAO_EXP,
       data_entrega_documento = :DATA_ENTREGA_DOCUMENTO, valor_previsto = :VALOR_PREVISTO,
       numero_ruc = :NUMERO_RUC
 WHERE id_invoice = :OLD_ID_INVOICE)SQL";

inline constexpr const char *Upd_InvoiceDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.invoice
 WHERE id_invoice = :OLD_ID_INVOICE)SQL";

// The order's invoice with the greatest key, with the names of its carrier and ports.
inline constexpr const char *Q_UltimaInvoice = R"SQL(SELECT /*PRG# 7313*/ i.modo_transporte, i.id_companhia_transporte,
       i.porto_origem, i.porto_destino, i.dados_banco, i.banco_co_responsavel,
       ct.descricao AS companhia_transporte, po.descricao AS desc_porto_origem,
       pd.descricao AS desc_porto_destino
  FROM velta_ven.invoice i
  LEFT JOIN velta_ven.companhia_transporte ct ON ct.id_companhia_transporte = i.id_companhia_transporte
  LEFT JOIN velta_ven.porto po ON po.sequencial_porto = i.porto_origem
  LEFT JOIN velta_ven.porto pd ON pd.sequencial_porto = i.porto_destino
 WHERE i.id_ordem_venda = :id_ordem_venda::bigint
 ORDER BY i.id_invoice DESC
 LIMIT 1)SQL";

// The ports of the order's proforma: the company's proforma of the number shown, else the
// proforma the stored order is linked to; with their names.
inline constexpr const char *Q_ProformaPortos = R"SQL(SELECT /*PRG# 7313*/ p.porto_origem, p.porto_destino,
       po.descricao AS desc_porto_origem, pd.descricao AS desc_porto_destino
  FROM velta_ven.proforma p
  LEFT JOIN velta_ven.porto po ON po.sequencial_porto = p.porto_origem
  LEFT JOIN velta_ven.porto pd ON pd.sequencial_porto = p.porto_destino
 WHERE p.codigo_empresa = :codigo_empresa::bigint
   AND (p.numero_proforma = :numero_proforma::text
        OR p.id_proforma = (SELECT ov.id_proforma FROM velta_ven.ordem_venda ov
                             WHERE ov.id_ordem_venda = :id_ordem_venda::bigint))
 ORDER BY p.numero_proforma = :numero_proforma::text DESC NULLS LAST
 LIMIT 1)SQL";

// The names a new invoice takes over from its order: the invoicing company's and the broker's.
inline constexpr const char *Q_NomesOrdem = R"SQL(SELECT /*PRG# 7313*/
       (SELECT e.razao_social FROM velta_fis.empresa e WHERE e.codigo_empresa = :codigo_empresa::bigint) AS empresa,
       (SELECT f.razao_social FROM velta_mat.fornecedor f
         WHERE f.codigo_fornecedor = :codigo_despachante::bigint) AS despachante)SQL";

// The facts of the checks before an invoice is stored: the closed containers of the invoice
// of the order's company whose order and stored invoice both pay a commission, and whether
// the agent's and the broker's entities are active (null: no such code or no entity).
inline constexpr const char *Q_ChecaInvoice = R"SQL(SELECT /*PRG# 7313*/
       (SELECT count(*)
          FROM velta_ven.container c
          JOIN velta_ven.invoice i ON i.id_invoice = c.id_invoice
          JOIN velta_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda
         WHERE c.id_invoice = :id_invoice::bigint
           AND c.situacao = 'F'
           AND ov.codigo_empresa = :codigo_empresa::bigint
           AND COALESCE(ov.tipo_comissao, '') <> 'S'
           AND COALESCE(i.tipo_comissao, '') <> 'S') AS containers_fechados,
       (SELECT e.ativa FROM velta_fin.representante r
          JOIN velta_ven.entidade e ON e.id_entidade = r.id_entidade
         WHERE r.codigo_representante = :codigo_agente::bigint) AS agente_ativo,
       (SELECT e.ativa FROM velta_mat.fornecedor f
          JOIN velta_ven.entidade e ON e.id_entidade = f.id_entidade
         WHERE f.codigo_fornecedor = :codigo_despachante::bigint) AS despachante_ativo)SQL";

// Whether a container of the invoice belongs to a billed sales order (situation 'F').
inline constexpr const char *Q_InvoiceFaturada = R"SQL(SELECT /*PRG# 7313*/ EXISTS (
         SELECT 1 FROM velta_ven.container c
           JOIN velta_ven.pedido p ON p.sequencial_pedido = c.sequencial_pedido
          WHERE c.id_invoice = :id_invoice::bigint AND p.situacao = 'F'))SQL";

// The agent of the order company's export parameters, 0 when none.
inline constexpr const char *Q_AgentePadrao = R"SQL(SELECT /*PRG# 7313*/ COALESCE(
         (SELECT pe.codigo_agente_padrao FROM velta_ven.parametro_exportacao pe
           WHERE pe.codigo_empresa = :codigo_empresa::bigint), 0))SQL";

} // namespace velta::screens::order_lines::sql
