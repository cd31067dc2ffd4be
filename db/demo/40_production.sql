-- Demo data, step 4: production plans with their items, the production lots (one labelled
-- box each) and pallets, the lots loaded on the shipping orders, and the requisitions.
--
-- Lots of an order item are numbered k = 0 .. n_produzidas - 1:
--  * fonte 'PLANO': lot k is produced on plan floor(k * n_planos / n_caixas) of the order; the
--    plan or (for 30% of the orders) the plan item names the order; 15% of the lots sold by
--    weight also name the order themselves, a fifth of those without a production line (lots
--    sold in units never do: the produced figure of a unit item would add their weight);
--  * fonte 'DIRETO': stock lots of the month's stock plan, assigned to the order directly;
--  * fonte 'COMPRA': bought goods (no production, no plan) assigned to the order.
-- Lot k goes into container floor(k * K / n_caixas) (30_invoices.sql) and is loaded when that
-- container is. Besides the orders' lots, every stock plan item has a few lots of its own.
SELECT setseed(0.42) \g /dev/null

------------------------------------------------------------------------------------------
-- Production plans of the orders and their items (one per plan and order item).
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.plano AS
SELECT row_number() OVER (ORDER BY o.id_ordem_venda, p.ord) AS id_tabela_pcp, o.id_ordem_venda, p.ord,
       CASE WHEN o.estagio = 0
            THEN o.data_criacao + (7 + 3 * p.ord) * interval '1 day'
            ELSE least(o.data_criacao + (5 + 4 * p.ord) * interval '1 day',
                       demo_work.hoje() - (o.n_planos - p.ord + 2) * interval '1 day')
       END::timestamp(0) AS data_programacao,
       CASE WHEN o.estagio >= 2 THEN 'C'
            WHEN o.estagio = 1 AND p.ord < o.n_planos - 1 THEN 'C'
            ELSE 'A' END AS situacao
  FROM demo_work.ordem o
 CROSS JOIN LATERAL generate_series(0, o.n_planos - 1) p (ord);
ALTER TABLE demo_work.plano ADD PRIMARY KEY (id_tabela_pcp);

INSERT INTO velta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, data_programacao, situacao,
                                  id_ordem_venda)
SELECT p.id_tabela_pcp, o.empresa_produtora,
       'OP ' || to_char(p.data_programacao, 'DD/MM/YYYY') || ' - ' || f.descricao || ' - ' || o.numero_referencia,
       p.data_programacao, p.situacao,
       CASE WHEN o.plano_nomeia_ordem THEN o.id_ordem_venda END
  FROM demo_work.plano p
  JOIN demo_work.ordem o ON o.id_ordem_venda = p.id_ordem_venda
  JOIN demo_work.familia f ON f.familia = o.familia;

CREATE TABLE demo_work.item_plano AS
SELECT row_number() OVER (ORDER BY p.id_tabela_pcp, i.idx) AS id_item_tabela_pcp, p.id_tabela_pcp, p.ord,
       i.id_ordem_venda_item
  FROM demo_work.plano p
  JOIN demo_work.item i ON i.id_ordem_venda = p.id_ordem_venda;
ALTER TABLE demo_work.item_plano ADD PRIMARY KEY (id_item_tabela_pcp);
CREATE UNIQUE INDEX ON demo_work.item_plano (id_ordem_venda_item, ord);

INSERT INTO velta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda, sequencial_produto,
                                       tipo_unidade_medida, data_etiqueta, situacao, quantidade_produzir,
                                       id_ov_contra_marca_item)
SELECT ip.id_item_tabela_pcp, ip.id_tabela_pcp,
       CASE WHEN NOT o.plano_nomeia_ordem THEN o.id_ordem_venda END,
       i.sequencial_produto, i.tipo_unidade, p.data_programacao,
       -- Items of the running plan are now and then paused.
       CASE WHEN p.situacao = 'A' AND o.estagio = 1 AND demo_work.rnd(ip.id_item_tabela_pcp, 80) < 0.25 THEN 'P'
            ELSE p.situacao END,
       round(i.quantidade / o.n_planos, 3),
       (SELECT min(cmi.id_ov_contra_marca_item) FROM velta_ven.ordem_venda_contra_marca_item cmi
         WHERE cmi.id_ordem_venda_item = i.id_ordem_venda_item)
  FROM demo_work.item_plano ip
  JOIN demo_work.plano p ON p.id_tabela_pcp = ip.id_tabela_pcp
  JOIN demo_work.item i ON i.id_ordem_venda_item = ip.id_ordem_venda_item
  JOIN demo_work.ordem o ON o.id_ordem_venda = i.id_ordem_venda;

------------------------------------------------------------------------------------------
-- Stock plans: one per active production line and month over the last two years, with an
-- item (naming no order) for every product of the line.
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.linha_produto AS
SELECT l.id_linha_producao, l.codigo_empresa, p.sequencial_produto
  FROM velta_pcp.linha_producao l
  JOIN demo_work.produto p
    ON (l.id_linha_producao = 1 AND p.familia = 1)
    OR (l.id_linha_producao = 2 AND p.familia = 2)
    OR (l.id_linha_producao IN (3, 6) AND p.familia = 5)
    OR (l.id_linha_producao = 4 AND p.familia = 3 AND p.sequencial_produto <> 20)
    OR (l.id_linha_producao = 5 AND p.sequencial_produto = 20)
    OR (l.id_linha_producao = 8 AND p.familia = 4)
 WHERE l.ativa = 1;

CREATE TABLE demo_work.plano_estoque AS
SELECT (SELECT coalesce(max(id_tabela_pcp), 0) FROM demo_work.plano)
         + row_number() OVER (ORDER BY l.id_linha_producao, m.mes) AS id_tabela_pcp,
       l.id_linha_producao, l.codigo_empresa, m.mes,
       (date_trunc('month', demo_work.hoje()) - (23 - m.mes) * interval '1 month' + interval '2 days')::timestamp(0)
         AS data_programacao
  FROM velta_pcp.linha_producao l
 CROSS JOIN generate_series(0, 23) m (mes)
 WHERE l.ativa = 1;
ALTER TABLE demo_work.plano_estoque ADD PRIMARY KEY (id_tabela_pcp);

INSERT INTO velta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, data_programacao, situacao,
                                  id_ordem_venda)
SELECT pe.id_tabela_pcp, pe.codigo_empresa,
       'Estoque ' || to_char(pe.data_programacao, 'MM/YYYY') || ' - ' || l.descricao,
       pe.data_programacao, CASE WHEN pe.mes = 23 THEN 'A' ELSE 'C' END, NULL
  FROM demo_work.plano_estoque pe
  JOIN velta_pcp.linha_producao l ON l.id_linha_producao = pe.id_linha_producao;

CREATE TABLE demo_work.item_estoque AS
SELECT (SELECT coalesce(max(id_item_tabela_pcp), 0) FROM demo_work.item_plano)
         + row_number() OVER (ORDER BY pe.id_tabela_pcp, lp.sequencial_produto) AS id_item_tabela_pcp,
       row_number() OVER (ORDER BY pe.id_tabela_pcp, lp.sequencial_produto) - 1 AS ordinal,
       pe.id_tabela_pcp, pe.id_linha_producao, pe.codigo_empresa, pe.mes, pe.data_programacao,
       lp.sequencial_produto
  FROM demo_work.plano_estoque pe
  JOIN demo_work.linha_produto lp ON lp.id_linha_producao = pe.id_linha_producao;
ALTER TABLE demo_work.item_estoque ADD PRIMARY KEY (id_item_tabela_pcp);
CREATE UNIQUE INDEX ON demo_work.item_estoque (sequencial_produto, mes, id_linha_producao);

INSERT INTO velta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda, sequencial_produto,
                                       tipo_unidade_medida, data_etiqueta, situacao, quantidade_produzir)
SELECT ie.id_item_tabela_pcp, ie.id_tabela_pcp, NULL, ie.sequencial_produto, 'P', ie.data_programacao,
       CASE WHEN ie.mes = 23 THEN 'A' ELSE 'C' END, 20000
  FROM demo_work.item_estoque ie;

------------------------------------------------------------------------------------------
-- The orders' lots, numbered from 1 in the order of the items, and their pallets.
------------------------------------------------------------------------------------------

ALTER TABLE demo_work.item
  ADD COLUMN primeiro_lote bigint,
  ADD COLUMN caixas_pallet integer,
  ADD COLUMN primeiro_pallet bigint;

UPDATE demo_work.item i
   SET primeiro_lote = x.primeiro_lote,
       caixas_pallet = x.caixas_pallet,
       primeiro_pallet = x.primeiro_pallet
  FROM (SELECT i2.id_ordem_venda_item,
               1 + coalesce(sum(i2.n_produzidas) OVER w, 0) AS primeiro_lote,
               p.quantidade_caixa_pallet AS caixas_pallet,
               1 + coalesce(sum(CASE WHEN o.fonte = 'COMPRA' THEN 0
                                     ELSE ceil(i2.n_produzidas::numeric / p.quantidade_caixa_pallet) END) OVER w, 0)
                 AS primeiro_pallet
          FROM demo_work.item i2
          JOIN demo_work.ordem o ON o.id_ordem_venda = i2.id_ordem_venda
          JOIN velta_ven.produto p ON p.sequencial_produto = i2.sequencial_produto
        WINDOW w AS (ORDER BY i2.id_ordem_venda_item ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING)) x
 WHERE x.id_ordem_venda_item = i.id_ordem_venda_item;

-- Pallets: closed, but for the last one of an item still in production.
INSERT INTO velta_pcp.pallet (id_pallet, tipo, sequencial_produto, codigo_cliente, id_ordem_venda, situacao)
SELECT i.primeiro_pallet + n.n, 'N', i.sequencial_produto, o.codigo_cliente, o.id_ordem_venda,
       CASE WHEN o.estagio = 1 AND n.n = ceil(i.n_produzidas::numeric / i.caixas_pallet) - 1 THEN NULL ELSE 'E' END
  FROM demo_work.item i
  JOIN demo_work.ordem o ON o.id_ordem_venda = i.id_ordem_venda
 CROSS JOIN LATERAL generate_series(0, ceil(i.n_produzidas::numeric / i.caixas_pallet)::integer - 1) n (n)
 WHERE o.fonte <> 'COMPRA' AND i.n_produzidas > 0;

-- Every lot of the orders with where it comes from and whether it is loaded (the loaded
-- ones also become lots of their shipping order's item, with the same key), and the stock
-- plans' own lots.
WITH lote AS (
  SELECT i.primeiro_lote + k.k AS id_lote_entrada, k.k, i.id_ordem_venda_item, i.idx, i.sequencial_produto,
         i.tipo_unidade, i.peso_caixa, i.n_caixas, i.caixas_pallet, i.primeiro_pallet,
         o.id_ordem_venda, o.fonte, o.data_criacao, o.n_planos, o.n_containers,
         CASE WHEN i.sequencial_produto = 20 AND o.id_linha = 4 THEN 5 ELSE o.id_linha END AS id_linha,
         o.empresa_produtora, o.codigo_empresa,
         ip.id_item_tabela_pcp AS item_plano, ip.id_tabela_pcp AS plano, pl.data_programacao AS data_plano,
         ie.id_item_tabela_pcp AS item_estoque, ie.id_tabela_pcp AS plano_estoque,
         ie.data_programacao AS data_estoque, ie.id_linha_producao AS linha_estoque,
         c.id_container, coalesce(c.carregado, false) AS carregado, c.data_carregamento
    FROM demo_work.item i
    JOIN demo_work.ordem o ON o.id_ordem_venda = i.id_ordem_venda
   CROSS JOIN LATERAL generate_series(0, i.n_produzidas - 1) k (k)
    LEFT JOIN demo_work.item_plano ip
      ON o.fonte = 'PLANO' AND ip.id_ordem_venda_item = i.id_ordem_venda_item
     AND ip.ord = (k.k * o.n_planos) / i.n_caixas
    LEFT JOIN demo_work.plano pl ON pl.id_tabela_pcp = ip.id_tabela_pcp
    LEFT JOIN demo_work.item_estoque ie
      ON o.fonte = 'DIRETO' AND ie.sequencial_produto = i.sequencial_produto
     AND ie.mes = greatest(0, 23 - (extract(year FROM age(date_trunc('month', demo_work.hoje()),
                                                          date_trunc('month', o.data_criacao))) * 12
                                   + extract(month FROM age(date_trunc('month', demo_work.hoje()),
                                                            date_trunc('month', o.data_criacao))))::integer)
    LEFT JOIN demo_work.container c
      ON c.id_ordem_venda = o.id_ordem_venda AND c.ord = (k.k * o.n_containers) / i.n_caixas
   WHERE o.fonte <> 'PLANO' OR ip.id_item_tabela_pcp IS NOT NULL
), lote_completo AS MATERIALIZED (
  SELECT l.*,
         l.fonte = 'PLANO' AND l.tipo_unidade = 'P' AND demo_work.rnd(l.id_lote_entrada, 75) < 0.15 AS nomeia_ordem,
         demo_work.rnd(l.id_lote_entrada, 76) < 0.2 AS sem_linha,
         CASE WHEN l.tipo_unidade = 'P'
              THEN round((l.peso_caixa * (0.96 + 0.08 * demo_work.rnd(l.id_lote_entrada, 72)))::numeric, 3)
              ELSE l.peso_caixa END AS peso,
         demo_work.rnd_int(l.id_lote_entrada, 73, p.quantidade_minima_pecas, p.quantidade_maxima_pecas) AS pecas,
         CASE WHEN demo_work.rnd(l.id_lote_entrada, 74) < 0.3 THEN NULL ELSE e.tara END AS tara,
         least(CASE l.fonte
                 WHEN 'PLANO' THEN l.data_plano + (l.k % 3) * interval '1 day'
                 WHEN 'DIRETO' THEN l.data_estoque + (l.k % 20) * interval '1 day'
                 ELSE l.data_criacao + interval '20 days' END
                 + (360 + l.k % 600) * interval '1 minute',
               coalesce(l.data_carregamento - interval '3 days', demo_work.hoje() - interval '1 hour'),
               demo_work.hoje() - interval '1 hour')::timestamp(0) AS data_producao
    FROM lote l
    JOIN velta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
    JOIN velta_ven.embalagem e ON e.id_embalagem = p.id_embalagem
), gravado AS (
  INSERT INTO velta_pcp.lote_entrada (
    id_lote_entrada, numero_caixa, producao, sequencial_produto, id_linha_producao, id_tabela_pcp,
    id_item_tabela_pcp, id_ordem_venda, id_item_pedido_lote, id_pallet, expedido, cancelado, liberado,
    data_producao, data_etiqueta, usuario_criacao, quantidade, peso, tara_total, codigo_almoxarifado)
  SELECT l.id_lote_entrada,
         lpad(x.empresa::text, 2, '0') || lpad(l.id_lote_entrada::text, 10, '0'),
         CASE WHEN l.fonte = 'COMPRA' THEN 0 ELSE 1 END,
         l.sequencial_produto, x.linha,
         CASE l.fonte WHEN 'PLANO' THEN l.plano WHEN 'DIRETO' THEN l.plano_estoque END,
         CASE l.fonte WHEN 'PLANO' THEN l.item_plano WHEN 'DIRETO' THEN l.item_estoque END,
         CASE WHEN l.fonte <> 'PLANO' OR l.nomeia_ordem THEN l.id_ordem_venda END,
         CASE WHEN l.carregado THEN l.id_lote_entrada END,
         CASE WHEN l.fonte <> 'COMPRA' THEN l.primeiro_pallet + l.k / l.caixas_pallet END,
         CASE WHEN l.carregado THEN 1 ELSE 0 END,
         CASE WHEN NOT l.carregado AND demo_work.rnd(l.id_lote_entrada, 71) < 0.004 THEN 1 ELSE 0 END,
         1,
         l.data_producao, l.data_producao, 'velta_app', l.pecas, l.peso,
         CASE WHEN l.tara IS NOT NULL THEN round(l.tara, 3) END,
         CASE x.empresa WHEN 1 THEN 1 + (l.id_lote_entrada % 2)::integer WHEN 2 THEN 3 ELSE 4 END
    FROM lote_completo l
   CROSS JOIN LATERAL (
          SELECT CASE WHEN l.fonte = 'COMPRA' OR (l.nomeia_ordem AND l.sem_linha) THEN NULL
                      WHEN l.fonte = 'DIRETO' THEN l.linha_estoque
                      ELSE l.id_linha END AS linha,
                 CASE WHEN l.fonte = 'COMPRA' THEN l.codigo_empresa ELSE l.empresa_produtora END AS empresa) x
  UNION ALL
  -- Stock lots of their own on every stock plan item (a few of them cancelled), numbered
  -- after the orders' lots.
  SELECT x.id_lote_entrada,
         lpad(ie.codigo_empresa::text, 2, '0') || lpad(x.id_lote_entrada::text, 10, '0'),
         1, ie.sequencial_produto, ie.id_linha_producao, ie.id_tabela_pcp, ie.id_item_tabela_pcp,
         NULL, NULL, NULL, 0, CASE WHEN n.n = 0 AND ie.id_item_tabela_pcp % 10 = 0 THEN 1 ELSE 0 END, 1,
         x.data_producao, x.data_producao, 'velta_app', p.quantidade_minima_pecas,
         round((p.peso_liquido * (0.97 + 0.06 * demo_work.rnd(x.id_lote_entrada, 77)))::numeric, 3),
         e.tara, CASE ie.codigo_empresa WHEN 1 THEN 2 WHEN 2 THEN 3 ELSE 4 END
    FROM demo_work.item_estoque ie
    JOIN velta_ven.produto p ON p.sequencial_produto = ie.sequencial_produto
    JOIN velta_ven.embalagem e ON e.id_embalagem = p.id_embalagem
   CROSS JOIN (SELECT max(i.primeiro_lote + i.n_produzidas) AS proximo,
                      greatest(1, round(2 * max(s.escala)))::integer AS por_item
                 FROM demo_work.item i, demo_work.escala s) b
   CROSS JOIN LATERAL generate_series(0, b.por_item - 1) n (n)
   CROSS JOIN LATERAL (
          SELECT b.proximo + ie.ordinal * b.por_item + n.n AS id_lote_entrada,
                 least(ie.data_programacao + (n.n % 25) * interval '1 day' + interval '7 hours',
                       demo_work.hoje() - interval '1 hour')::timestamp(0) AS data_producao) x
)
INSERT INTO velta_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, quantidade)
SELECT l.id_lote_entrada, l.id_container * 10 + l.idx, l.peso, l.pecas
  FROM lote_completo l
 WHERE l.carregado;

-- Requisitions: 2% of the produced lots still in stock were taken out for other uses.
INSERT INTO velta_ven.requisicao_produto_item (id_requisicao_produto_item, id_requisicao_produto,
                                               id_lote_entrada, sequencial_produto, quantidade)
SELECT row_number() OVER (ORDER BY l.id_lote_entrada), 1000 + l.id_tabela_pcp, l.id_lote_entrada,
       l.sequencial_produto, l.peso
  FROM velta_pcp.lote_entrada l
 WHERE l.producao = 1 AND l.expedido = 0 AND l.cancelado = 0 AND l.id_item_pedido_lote IS NULL
   AND l.id_tabela_pcp IS NOT NULL
   AND demo_work.rnd(l.id_lote_entrada, 70) < 0.02;

------------------------------------------------------------------------------------------
-- What the loaded containers actually carry.
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.carregado AS
SELECT ipl.sequencial_item_pedido, count(*) AS caixas, sum(ipl.peso) AS peso
  FROM velta_ven.item_pedido_lote ipl
 GROUP BY ipl.sequencial_item_pedido;
ALTER TABLE demo_work.carregado ADD PRIMARY KEY (sequencial_item_pedido);

UPDATE velta_ven.item_pedido ip
   SET quantidade = c.caixas, peso = c.peso
  FROM demo_work.carregado c
 WHERE c.sequencial_item_pedido = ip.sequencial_item_pedido;

UPDATE velta_ven.container_produto cp
   SET quantidade_expedido = c.caixas,
       peso_expedido = c.peso,
       peso_bruto_expedido = c.peso + c.caixas * e.tara
  FROM demo_work.carregado c, velta_ven.produto p, velta_ven.embalagem e
 WHERE c.sequencial_item_pedido = cp.sequencial_item_pedido
   AND p.sequencial_produto = cp.sequencial_produto
   AND e.id_embalagem = p.id_embalagem;
