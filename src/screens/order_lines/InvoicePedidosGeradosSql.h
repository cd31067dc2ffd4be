#pragma once
// The statement of the orders generated for an invoice: the domestic shipping orders
// (velta_ven.pedido) and their items of the invoice's containers.

namespace velta::screens::order_lines::sql {

// An item belongs to a container through a content line that names it
// (container_produto.sequencial_pedido / sequencial_item_pedido) or through the container's
// own shipping order (every item of it). Distinct rows, with the fiscal note numbers, the
// order's load list, company, client and agent, the product, the ordered quantity and
// weight and the shipped ones (the lots loaded on the item).
//
// The grid shows them grouped by container, load list and order: rows in that order (the
// orders of a load list by order date), and GRUPO_CONTAINER, GRUPO_ROMANEIO, GRUPO_PEDIDO
// carry the group's value only on the group's first row, empty below it.
inline constexpr const char *Q_PedidosGerados = R"SQL(SELECT /*PRG# 7313*/ g.*,
       CASE WHEN lag(g.id_container) OVER o IS DISTINCT FROM g.id_container
            THEN g.numero_container END AS grupo_container,
       CASE WHEN lag(g.id_container) OVER o IS DISTINCT FROM g.id_container
              OR lag(g.sequencial_romaneio) OVER o IS DISTINCT FROM g.sequencial_romaneio
            THEN g.sequencial_romaneio END AS grupo_romaneio,
       CASE WHEN lag(g.id_container) OVER o IS DISTINCT FROM g.id_container
              OR lag(g.sequencial_romaneio) OVER o IS DISTINCT FROM g.sequencial_romaneio
              OR lag(g.sequencial_pedido) OVER o IS DISTINCT FROM g.sequencial_pedido
            THEN g.sequencial_pedido END AS grupo_pedido
  FROM (SELECT DISTINCT c.id_container, c.numero_container, p.sequencial_romaneio, p.sequencial_pedido,
               p.data_pedido, velta_ven.notas_pedido(p.sequencial_pedido) AS nota_saida,
               p.codigo_empresa, em.razao_social AS razao_social_empresa,
               p.codigo_cliente, cl.razao_social AS razao_social_cliente,
               p.codigo_representante, rp.razao_social AS razao_social_agente,
               ip.sequencial_item_pedido, pr.codigo_produto, pr.descricao AS desc_produto,
               ip.tipo_unidade_medida, ip.quantidade, ip.peso,
               lt.quantidade_expedida, lt.peso_expedido
          FROM velta_ven.container c
          JOIN LATERAL (SELECT cp.sequencial_pedido, cp.sequencial_item_pedido
                          FROM velta_ven.container_produto cp
                         WHERE cp.id_container = c.id_container
                        UNION
                        SELECT ipc.sequencial_pedido, ipc.sequencial_item_pedido
                          FROM velta_ven.item_pedido ipc
                         WHERE ipc.sequencial_pedido = c.sequencial_pedido) l ON true
          JOIN velta_ven.item_pedido ip
            ON ip.sequencial_item_pedido = l.sequencial_item_pedido AND ip.sequencial_pedido = l.sequencial_pedido
          JOIN velta_ven.pedido p ON p.sequencial_pedido = ip.sequencial_pedido
          LEFT JOIN velta_fis.empresa em ON em.codigo_empresa = p.codigo_empresa
          LEFT JOIN velta_fin.cliente cl ON cl.codigo_cliente = p.codigo_cliente
          LEFT JOIN velta_fin.representante rp ON rp.codigo_representante = p.codigo_representante
          LEFT JOIN velta_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
          LEFT JOIN LATERAL (SELECT sum(ipl.quantidade) AS quantidade_expedida, sum(ipl.peso) AS peso_expedido
                               FROM velta_ven.item_pedido_lote ipl
                              WHERE ipl.sequencial_item_pedido = ip.sequencial_item_pedido) lt ON true
         WHERE c.id_invoice = :id_invoice::bigint) g
WINDOW o AS (ORDER BY g.numero_container, g.id_container, g.sequencial_romaneio, g.data_pedido,
                      g.sequencial_pedido, g.codigo_produto, g.sequencial_item_pedido)
 ORDER BY g.numero_container, g.id_container, g.sequencial_romaneio, g.data_pedido,
          g.sequencial_pedido, g.codigo_produto, g.sequencial_item_pedido)SQL";

} // namespace velta::screens::order_lines::sql
