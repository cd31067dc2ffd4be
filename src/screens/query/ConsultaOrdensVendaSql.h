#pragma once
// Statements of the sales order query screen and of its production follow-up report.
//
// Plan items belong to an order through the item's own order, else through the plan's:
// both halves are written as separate index look-ups (item by order; plan by order with
// items that name no order) instead of COALESCE(item, plan) = order, which no index serves.
// A produced or shipped figure with nothing behind it counts 0.

namespace velta::screens::query::sql {

// Companies the user may work for, shown as "(" + two-digit code + ") " + name.
inline constexpr const char *Q_Empresa = R"SQL(SELECT codigo_empresa, uf,
       concat('(', lpad(codigo_empresa::text, greatest(2, length(codigo_empresa::text)), '0'), ') ', razao_social) AS razao_social
  FROM velta_fis.empresa
 WHERE velta.permissao_empresa(codigo_empresa) = 1
 ORDER BY 3)SQL";

// Sales orders of a company and category, open ("A": shipping not concluded), closed ("F")
// or both ("AB"); IMPRIMIR holds the user's marks for the report. Open and closed orders are
// two branches, each switched on by the situation, so that even a plan made once for any
// situation reaches the open orders through their own index, whatever the history's size.
inline constexpr const char *Q_OrdensVenda = R"SQL(SELECT ov.id_ordem_venda,
       ov.numero_referencia_frigorifico AS ref_frigorifico,
       ov.numero_referencia_cliente AS ref_cliente,
       ov.descricao,
       pa.descricao AS pais_descricao,
       cl.razao_social,
       0 AS imprimir
  FROM (SELECT o.id_ordem_venda, o.numero_referencia_frigorifico, o.numero_referencia_cliente,
               o.descricao, o.pais_destino, o.codigo_cliente
          FROM velta_ven.ordem_venda o
         WHERE o.codigo_empresa = :CODIGO_EMPRESA
           AND o.categoria = :CATEGORIA
           AND o.data_conclusao_expedicao IS NULL
           AND :Situacao::text IN ('A', 'AB')
        UNION ALL
        SELECT o.id_ordem_venda, o.numero_referencia_frigorifico, o.numero_referencia_cliente,
               o.descricao, o.pais_destino, o.codigo_cliente
          FROM velta_ven.ordem_venda o
         WHERE o.codigo_empresa = :CODIGO_EMPRESA
           AND o.categoria = :CATEGORIA
           AND o.data_conclusao_expedicao IS NOT NULL
           AND :Situacao::text IN ('F', 'AB')) ov
  LEFT JOIN velta_fis.pais pa ON pa.id_pais = ov.pais_destino
  LEFT JOIN velta_fin.cliente cl ON cl.codigo_cliente = ov.codigo_cliente
 ORDER BY ov.numero_referencia_frigorifico)SQL";

// Products of an order with what was sold, produced and shipped.
//  produced: production lots of the order's plan items, by unit ("U": one per lot) and by
//            weight ("P": the lots' weight), leaving out requisitioned lots; without weight
//            from plan items, the weight of the lots tied directly to the order;
//  shipped:  order-item lots of the shipping orders loaded in containers of the order's
//            invoices, by unit and by weight.
inline constexpr const char *Q_Produtos = R"SQL(WITH itens_op AS (
  SELECT it.id_item_tabela_pcp, it.sequencial_produto, it.tipo_unidade_medida
    FROM velta_pcp.item_tabela_pcp it
   WHERE it.id_ordem_venda = :id_ordem_venda
  UNION ALL
  SELECT it.id_item_tabela_pcp, it.sequencial_produto, it.tipo_unidade_medida
    FROM velta_pcp.tabela_pcp t
    JOIN velta_pcp.item_tabela_pcp it ON it.id_tabela_pcp = t.id_tabela_pcp
   WHERE t.id_ordem_venda = :id_ordem_venda AND it.id_ordem_venda IS NULL
)
SELECT /*PRG# 7840*/ x.codigo_produto, x.descricao, x.sequencial_produto, x.id_ordem_venda,
       x.programado, x.produzido, x.programado - x.produzido AS a_produzir,
       x.expedido, x.programado - x.expedido AS a_expedir
  FROM (SELECT p.codigo_produto, p.descricao, p.sequencial_produto, i.id_ordem_venda,
               sum(i.quantidade) AS programado,
               (SELECT count(*)
                  FROM itens_op io
                  JOIN velta_pcp.lote_entrada l ON l.id_item_tabela_pcp = io.id_item_tabela_pcp
                 WHERE io.sequencial_produto = p.sequencial_produto AND io.tipo_unidade_medida = 'U'
                   AND l.producao = 1
                   AND NOT EXISTS (SELECT 1 FROM velta_ven.requisicao_produto_item r
                                    WHERE r.id_lote_entrada = l.id_lote_entrada))
             + COALESCE(
                 (SELECT sum(l.peso)
                    FROM itens_op io
                    JOIN velta_pcp.lote_entrada l ON l.id_item_tabela_pcp = io.id_item_tabela_pcp
                   WHERE io.sequencial_produto = p.sequencial_produto AND io.tipo_unidade_medida = 'P'
                     AND l.producao = 1
                     AND NOT EXISTS (SELECT 1 FROM velta_ven.requisicao_produto_item r
                                      WHERE r.id_lote_entrada = l.id_lote_entrada)),
                 (SELECT sum(l.peso)
                    FROM velta_pcp.lote_entrada l
                   WHERE l.id_ordem_venda = i.id_ordem_venda
                     AND l.id_item_pedido_lote IS NULL AND l.expedido = 0 AND l.cancelado = 0
                     AND EXISTS (SELECT 1 FROM velta_pcp.item_tabela_pcp it
                                  WHERE it.id_tabela_pcp = l.id_tabela_pcp
                                    AND it.sequencial_produto = p.sequencial_produto)
                     AND NOT EXISTS (SELECT 1 FROM velta_ven.requisicao_produto_item r
                                      WHERE r.id_lote_entrada = l.id_lote_entrada)),
                 0) AS produzido,
               (SELECT COALESCE(sum(CASE WHEN ip.tipo_unidade_medida = 'U' THEN 1 END), 0)
                     + COALESCE(sum(CASE WHEN ip.tipo_unidade_medida = 'P' THEN ipl.peso END), 0)
                  FROM velta_ven.item_pedido ip
                  JOIN velta_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido
                 WHERE ip.sequencial_produto = p.sequencial_produto
                   AND ip.sequencial_pedido IN (SELECT c.sequencial_pedido
                                                  FROM velta_ven.invoice iv
                                                  JOIN velta_ven.container c ON c.id_invoice = iv.id_invoice
                                                 WHERE iv.id_ordem_venda = i.id_ordem_venda)) AS expedido
          FROM velta_ven.ordem_venda_item i
          JOIN velta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
         WHERE i.id_ordem_venda = :id_ordem_venda
         GROUP BY p.codigo_produto, p.descricao, p.sequencial_produto, i.id_ordem_venda) x
 ORDER BY x.codigo_produto)SQL";

// Production orders of an order's product: its plan items with what their production lots
// give, and the lots tied directly to the order. PRODUZIDO is the weight.
inline constexpr const char *Q_OrdensProducao = R"SQL(WITH itens_op AS (
  SELECT it.id_item_tabela_pcp
    FROM velta_pcp.item_tabela_pcp it
   WHERE it.id_ordem_venda = :ID_ORDEM_VENDA AND it.sequencial_produto = :SEQUENCIAL_PRODUTO
  UNION ALL
  SELECT it.id_item_tabela_pcp
    FROM velta_pcp.tabela_pcp t
    JOIN velta_pcp.item_tabela_pcp it ON it.id_tabela_pcp = t.id_tabela_pcp
   WHERE t.id_ordem_venda = :ID_ORDEM_VENDA AND it.id_ordem_venda IS NULL
     AND it.sequencial_produto = :SEQUENCIAL_PRODUTO
)
SELECT it.id_tabela_pcp, t.descricao,
       to_char(t.data_programacao, 'DD/MM/YYYY') AS data_producao,
       to_char(it.data_etiqueta, 'DD/MM/YYYY') AS data_etiqueta,
       CASE WHEN it.tipo_unidade_medida = 'U' THEN lp.unidades ELSE 0 END AS quantidade_produzida_u,
       CASE WHEN it.tipo_unidade_medida = 'P' THEN COALESCE(lp.peso, 0) ELSE 0 END AS produzido,
       COALESCE(lp.pecas, 0) AS quantidade_produzida_pc,
       t.situacao,
       CASE it.situacao WHEN 'A' THEN 'Ativa' WHEN 'C' THEN 'Concluida' ELSE 'Em Pausa' END AS descricao_situacao
  FROM itens_op io
  JOIN velta_pcp.item_tabela_pcp it ON it.id_item_tabela_pcp = io.id_item_tabela_pcp
  JOIN velta_pcp.tabela_pcp t ON t.id_tabela_pcp = it.id_tabela_pcp
  CROSS JOIN LATERAL (
        SELECT count(*) AS unidades, sum(l.peso) AS peso, sum(l.quantidade) AS pecas
          FROM velta_pcp.lote_entrada l
         WHERE l.id_item_tabela_pcp = it.id_item_tabela_pcp AND l.producao = 1
           AND NOT EXISTS (SELECT 1 FROM velta_ven.requisicao_produto_item r
                            WHERE r.id_lote_entrada = l.id_lote_entrada)) lp
UNION ALL
SELECT t.id_tabela_pcp, t.descricao,
       to_char(l.data_producao, 'DD/MM/YYYY'),
       to_char(l.data_etiqueta, 'DD/MM/YYYY'),
       l.quantidade,
       l.peso,
       l.quantidade,
       t.situacao,
       CASE it.situacao WHEN 'A' THEN 'Ativa' WHEN 'C' THEN 'Concluida' ELSE 'Em Pausa' END
  FROM velta_pcp.lote_entrada l
  JOIN velta_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
  JOIN velta_pcp.linha_producao lin ON lin.id_linha_producao = l.id_linha_producao
  JOIN velta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  LEFT JOIN velta_ven.embalagem e ON e.id_embalagem = p.id_embalagem
  LEFT JOIN velta_pcp.item_tabela_pcp it ON it.id_item_tabela_pcp = l.id_item_tabela_pcp
 WHERE l.id_ordem_venda = :ID_ORDEM_VENDA
   AND l.id_item_pedido_lote IS NULL AND l.expedido = 0 AND l.cancelado = 0
   AND EXISTS (SELECT 1 FROM velta_pcp.item_tabela_pcp it2
                WHERE it2.id_tabela_pcp = l.id_tabela_pcp AND it2.sequencial_produto = :SEQUENCIAL_PRODUTO)
 ORDER BY descricao_situacao)SQL";

// The report's rows: one per product of each order in key list 60 of the company, with
// what was sold and produced (plan items only, requisitions included).
inline constexpr const char *Q_Relatorio = R"SQL(SELECT x.id_ordem_venda, x.referencia, x.ref_cliente, x.descricao, x.pais_descricao,
       x.razao_social, 0 AS imprimir, x.codigo_produto, x.descricao_produto, x.sequencial_produto,
       x.programado, x.produzido, x.razao_empresa, x.programado - x.produzido AS a_produzir
  FROM (SELECT ov.id_ordem_venda,
               ov.numero_referencia_frigorifico AS referencia,
               ov.numero_referencia_cliente AS ref_cliente,
               ov.descricao,
               pa.descricao AS pais_descricao,
               cl.razao_social,
               p.codigo_produto,
               p.descricao AS descricao_produto,
               p.sequencial_produto,
               sum(i.quantidade) AS programado,
               (SELECT COALESCE(sum(CASE io.tipo_unidade_medida WHEN 'U' THEN 1 WHEN 'P' THEN l.peso END), 0)
                  FROM (SELECT it.id_item_tabela_pcp, it.tipo_unidade_medida
                          FROM velta_pcp.item_tabela_pcp it
                         WHERE it.id_ordem_venda = ov.id_ordem_venda AND it.sequencial_produto = p.sequencial_produto
                        UNION ALL
                        SELECT it.id_item_tabela_pcp, it.tipo_unidade_medida
                          FROM velta_pcp.tabela_pcp t
                          JOIN velta_pcp.item_tabela_pcp it ON it.id_tabela_pcp = t.id_tabela_pcp
                         WHERE t.id_ordem_venda = ov.id_ordem_venda AND it.id_ordem_venda IS NULL
                           AND it.sequencial_produto = p.sequencial_produto) io
                  JOIN velta_pcp.lote_entrada l ON l.id_item_tabela_pcp = io.id_item_tabela_pcp AND l.producao = 1) AS produzido,
               concat(e.codigo_empresa, ' - ', e.razao_social) AS razao_empresa
          FROM velta_ven.ordem_venda ov
          JOIN velta_fis.empresa e ON e.codigo_empresa = ov.codigo_empresa
          JOIN velta_ven.ordem_venda_item i ON i.id_ordem_venda = ov.id_ordem_venda
          JOIN velta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
          LEFT JOIN velta_fis.pais pa ON pa.id_pais = ov.pais_destino
          LEFT JOIN velta_fin.cliente cl ON cl.codigo_cliente = ov.codigo_cliente
         WHERE ov.codigo_empresa = :CODIGO_EMPRESA
           AND ov.id_ordem_venda IN (SELECT numero::bigint FROM velta.clausula_in WHERE chave = 60)
         GROUP BY ov.id_ordem_venda, ov.numero_referencia_frigorifico, ov.numero_referencia_cliente,
                  ov.descricao, pa.descricao, cl.razao_social, p.codigo_produto, p.descricao,
                  p.sequencial_produto, e.codigo_empresa, e.razao_social) x
 ORDER BY x.id_ordem_venda, x.codigo_produto)SQL";

// The production orders under the report's rows, read for the whole report at once: the
// plan items of every order in key list 60, counted over all their production lots.
// ID_ORDEM_VENDA (the item's order, else its plan's) and SEQUENCIAL_PRODUTO name the report
// row they print under; each row's production orders come together, by plan.
inline constexpr const char *Q_RelOrdemProducao = R"SQL(WITH itens_op AS (
  SELECT it.id_item_tabela_pcp, it.id_ordem_venda
    FROM velta_pcp.item_tabela_pcp it
   WHERE it.id_ordem_venda IN (SELECT numero::bigint FROM velta.clausula_in WHERE chave = 60)
  UNION ALL
  SELECT it.id_item_tabela_pcp, t.id_ordem_venda
    FROM velta_pcp.tabela_pcp t
    JOIN velta_pcp.item_tabela_pcp it ON it.id_tabela_pcp = t.id_tabela_pcp
   WHERE t.id_ordem_venda IN (SELECT numero::bigint FROM velta.clausula_in WHERE chave = 60)
     AND it.id_ordem_venda IS NULL
)
SELECT io.id_ordem_venda, it.sequencial_produto,
       it.id_tabela_pcp, t.descricao,
       to_char(t.data_programacao, 'DD/MM/YYYY') AS data_producao,
       to_char(it.data_etiqueta, 'DD/MM/YYYY') AS data_etiqueta,
       lp.unidades AS quantidade_produzida_u,
       COALESCE(lp.peso, 0) AS produzido,
       COALESCE(lp.pecas, 0) AS quantidade_produzida_pc,
       t.situacao,
       CASE it.situacao WHEN 'A' THEN 'Ativa' WHEN 'C' THEN 'Concluida' ELSE 'Em Pausa' END AS descricao_situacao
  FROM itens_op io
  JOIN velta_pcp.item_tabela_pcp it ON it.id_item_tabela_pcp = io.id_item_tabela_pcp
  JOIN velta_pcp.tabela_pcp t ON t.id_tabela_pcp = it.id_tabela_pcp
  CROSS JOIN LATERAL (
        SELECT count(*) AS unidades, sum(l.peso) AS peso, sum(l.quantidade) AS pecas
          FROM velta_pcp.lote_entrada l
         WHERE l.id_item_tabela_pcp = it.id_item_tabela_pcp AND l.producao = 1) lp
 ORDER BY io.id_ordem_venda, it.sequencial_produto, it.id_tabela_pcp, it.id_item_tabela_pcp)SQL";

} // namespace velta::screens::query::sql
