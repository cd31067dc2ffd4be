-- Demo data, step 2b: proformas of the branch free to be linked to a new order, one for each
-- case a user meets when linking (docs/DATABASE.md lists them): three that link and, one
-- each, those the link refuses. The number says the case and customers_number repeats it.
-- No order names them (neither ordem_venda.id_proforma nor velta_ven.ordem_venda_proforma)
-- but PF-VINCULADA-001, which an order of the branch holds as an extra link. The same rows
-- at every scale; their keys follow those of 20_orders.sql.
--
-- Apart from its case each proforma is linkable: situation 'V' (or 'F': the branch does not
-- use the web process), approved, regularised, an importer, items with products that have a
-- technical sheet, the branch as producing company. peso_liquido is in tonnes and valor per
-- tonne: the order item takes 1000 × the weight in kilograms and valor / 1000 per kilogram.
CREATE TABLE demo_work.proforma_livre (
  n                  integer PRIMARY KEY,
  numero_proforma    varchar(30) NOT NULL,
  caso               varchar(60) NOT NULL,
  codigo_importador  bigint,
  importador         varchar(150),
  situacao           varchar(1),
  situacao_aprovacao varchar(1),
  regularizado       varchar(1),
  -- One item per entry; a null entry is an item without product.
  produtos           bigint[] NOT NULL,
  empresas           bigint[] NOT NULL
);
INSERT INTO demo_work.proforma_livre VALUES
  (1, 'PF-LIVRE-001', 'Vinculável', 1, NULL, 'V', 'A', 'S', '{1,3,5}', '{2}'),
  (2, 'PF-LIVRE-002', 'Vinculável: faturada, aprovação vazia', 7, NULL, 'F', NULL, 'S', '{2,4}', '{2}'),
  (3, 'PF-LIVRE-003', 'Vinculável: duas empresas produtoras', 23, NULL, 'V', 'A', 'S', '{6,8,11,13}', '{2,1}'),
  (4, 'PF-LIVRE-004', 'Recusada: sem código de importador', NULL, 'Importador sem cadastro Ltd.', 'V', 'A', 'S', '{1,3}', '{2}'),
  (5, 'PF-LIVRE-005', 'Recusada: sem itens', 1, NULL, 'V', 'A', 'S', '{}', '{2}'),
  (6, 'PF-LIVRE-006', 'Recusada: item sem produto', 1, NULL, 'V', 'A', 'S', '{1,NULL}', '{2}'),
  (7, 'PF-LIVRE-007', 'Recusada: sem empresa produtora', 1, NULL, 'V', 'A', 'S', '{1,3}', '{}'),
  (8, 'PF-LIVRE-008', 'Recusada: aprovação pendente', 1, NULL, 'V', 'P', 'S', '{1,3}', '{2}'),
  (9, 'PF-LIVRE-009', 'Recusada: reprovada', 1, NULL, 'V', 'R', 'S', '{1,3}', '{2}'),
  (10, 'PF-LIVRE-010', 'Recusada: não aceita pelo cliente', 1, NULL, NULL, 'A', 'S', '{1,3}', '{2}'),
  (11, 'PF-LIVRE-011', 'Recusada: aceita na web, filial sem processo web', 1, NULL, 'O', 'A', 'S', '{1,3}', '{2}'),
  (12, 'PF-LIVRE-012', 'Recusada: não regularizada', 1, NULL, 'V', 'A', 'N', '{1,3}', '{2}'),
  (13, 'PF-LIVRE-013', 'Recusada: regularização vazia', 1, NULL, 'V', 'A', NULL, '{1,3}', '{2}'),
  (14, 'PF-VINCULADA-001', 'Recusada: vinculada a outra ordem', 1, NULL, 'V', 'A', 'S', '{1,3}', '{2}');

ALTER TABLE demo_work.proforma_livre ADD COLUMN id_proforma bigint;
UPDATE demo_work.proforma_livre
   SET id_proforma = n + (SELECT coalesce(max(id_proforma), 0) FROM velta_ven.proforma);

INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma, customers_number,
                                importador, codigo_importador, codigo_moeda, pais_destino,
                                porto_destino, id_forma_pagamento_exportacao, id_incoterms,
                                pre_pagamento, situacao, situacao_aprovacao, regularizado,
                                data_proforma)
SELECT f.id_proforma, 2, f.numero_proforma, f.caso, coalesce(f.importador, c.razao_social),
       f.codigo_importador, CASE WHEN x.id_pais IN (4, 5) THEN 3 ELSE 2 END, x.id_pais,
       (SELECT p.sequencial_porto FROM velta_ven.porto p
         WHERE p.id_pais = x.id_pais AND p.modo_transporte = 'M'
         ORDER BY p.sequencial_porto LIMIT 1),
       1 + f.n % 6, 1 + f.n % 3, 'P', f.situacao, f.situacao_aprovacao, f.regularizado,
       demo_work.hoje() - (f.n * 2) * interval '1 day'
  FROM demo_work.proforma_livre f
  LEFT JOIN demo_work.cliente c ON c.codigo_cliente = f.codigo_importador
 CROSS JOIN LATERAL (SELECT coalesce(c.id_pais, 2) AS id_pais) x;

INSERT INTO velta_ven.proforma_item (id_proforma_item, id_proforma, sequencial_produto,
                                     descricao_produto, peso_liquido, valor)
SELECT (SELECT coalesce(max(id_proforma_item), 0) FROM velta_ven.proforma_item)
         + row_number() OVER (ORDER BY f.n, i.idx),
       f.id_proforma, i.sequencial_produto,
       coalesce(pr.descricao_exportacao, 'Frozen beef cuts, assorted (product to be defined)'),
       18 + 2.5 * i.idx, coalesce(d.preco_kg, 6.00) * 1000
  FROM demo_work.proforma_livre f
 CROSS JOIN LATERAL unnest(f.produtos) WITH ORDINALITY i (sequencial_produto, idx)
  LEFT JOIN velta_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN demo_work.produto d ON d.sequencial_produto = i.sequencial_produto;

INSERT INTO velta_ven.proforma_linha_producao (id_proforma_linha_producao, id_proforma, codigo_empresa)
SELECT (SELECT coalesce(max(id_proforma_linha_producao), 0) FROM velta_ven.proforma_linha_producao)
         + row_number() OVER (ORDER BY f.n, e.idx),
       f.id_proforma, e.codigo_empresa
  FROM demo_work.proforma_livre f
 CROSS JOIN LATERAL unnest(f.empresas) WITH ORDINALITY e (codigo_empresa, idx);

-- The newest contract order of the branch holds PF-VINCULADA-001 as an extra link.
INSERT INTO velta_ven.ordem_venda_proforma (id_ordem_venda, id_proforma)
SELECT o.id_ordem_venda, f.id_proforma
  FROM demo_work.proforma_livre f
 CROSS JOIN LATERAL (SELECT max(ov.id_ordem_venda) AS id_ordem_venda FROM velta_ven.ordem_venda ov
                      WHERE ov.codigo_empresa = 2 AND ov.categoria = 'C') o
 WHERE f.numero_proforma = 'PF-VINCULADA-001' AND o.id_ordem_venda IS NOT NULL;
