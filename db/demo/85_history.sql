-- Demo data, optional step: a long history. With the psql variable history = N
-- (db/build.sh --history N) N older orders, shipped and closed long ago, are added behind the
-- demo's two years, so that the order tables have the size of a company's years while the
-- open orders stay those of the demo. They are copies of the demo's closed orders with their
-- items, each copy moved back by two more years (dates, reference year, shipment weeks);
-- their proforma and exchange contract links are left out, and their invoices, containers
-- and production are not copied: the history serves the order lists and the order's
-- products. Without the variable (or with 0) nothing is added.
\if :{?history}
\else
\set history 0
\endif
SELECT (:'history')::integer > 0 AS com_historia \gset
\if :com_historia

CREATE TABLE demo_work.historia AS
WITH fechada AS (
  SELECT o.id_ordem_venda, row_number() OVER (ORDER BY o.id_ordem_venda) AS n,
         count(*) OVER () AS total
    FROM velta_ven.ordem_venda o
   WHERE o.data_conclusao_expedicao IS NOT NULL
)
SELECT f.id_ordem_venda AS original,
       (SELECT max(id_ordem_venda) FROM velta_ven.ordem_venda) + g.i AS id_ordem_venda,
       -- copy k of each closed order goes back 2k years
       ((g.i - 1) / f.total + 1)::integer AS volta
  FROM generate_series(1, (:'history')::bigint) g(i)
  JOIN fechada f ON f.n = (g.i - 1) % f.total + 1;

INSERT INTO velta_ven.ordem_venda
SELECT (jsonb_populate_record(o,
          jsonb_build_object(
            'id_ordem_venda', h.id_ordem_venda,
            'numero_referencia_frigorifico',
              CASE WHEN o.numero_referencia_frigorifico ~ '/[0-9]{2}$'
                   THEN regexp_replace(o.numero_referencia_frigorifico, '[0-9]{2}$',
                          lpad((((right(o.numero_referencia_frigorifico, 2)::integer - 2 * h.volta) % 100 + 100) % 100)::text, 2, '0'))
                   ELSE o.numero_referencia_frigorifico END,
            'data_criacao', o.data_criacao - make_interval(years => 2 * h.volta),
            'data_conclusao_expedicao', o.data_conclusao_expedicao - make_interval(years => 2 * h.volta),
            'ship_ano_inicio', o.ship_ano_inicio - 2 * h.volta,
            'ship_ano_final', o.ship_ano_final - 2 * h.volta,
            'id_proforma', NULL,
            'id_contrato_cambio_preferencia', NULL))).*
  FROM demo_work.historia h
  JOIN velta_ven.ordem_venda o ON o.id_ordem_venda = h.original
 ORDER BY h.id_ordem_venda;

INSERT INTO velta_ven.ordem_venda_item
SELECT (jsonb_populate_record(i,
          jsonb_build_object(
            'id_ordem_venda_item', (SELECT max(id_ordem_venda_item) FROM velta_ven.ordem_venda_item)
                                   + row_number() OVER (ORDER BY h.id_ordem_venda, i.id_ordem_venda_item),
            'id_ordem_venda', h.id_ordem_venda,
            'previsao_inicio_producao', i.previsao_inicio_producao - make_interval(years => 2 * h.volta),
            'previsao_embarque', i.previsao_embarque - make_interval(years => 2 * h.volta)))).*
  FROM demo_work.historia h
  JOIN velta_ven.ordem_venda_item i ON i.id_ordem_venda = h.original;

DROP TABLE demo_work.historia;
\endif
