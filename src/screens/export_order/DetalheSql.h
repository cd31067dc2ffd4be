#pragma once
// Statements of the export order detail screen (the company parameters come from
// OrdemVendaExportacaoSql.h, shared with the list).

namespace velta::screens::export_order::sql {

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

} // namespace velta::screens::export_order::sql
