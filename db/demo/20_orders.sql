-- Demo data, step 2: the export orders with their items, the branch's proformas, the
-- producing companies with the distribution of the quantities, counter-marks and the
-- logistics queue.
--
-- Order ids grow with the creation date over the two years before demo_work.hoje(). The
-- older half is shipped and closed (but for a few reopened ones); the newer half is spread
-- over the stages: 0 nothing produced, 1 in production, 2 produced, 3 partly shipped.
SELECT setseed(0.42) \g /dev/null

-- Destination countries with their cumulative share of the orders.
CREATE TABLE demo_work.destino (
  id_pais bigint PRIMARY KEY,
  ate     double precision NOT NULL
);
INSERT INTO demo_work.destino (id_pais, ate) VALUES
  (2, 0.22), (10, 0.32), (11, 0.40), (8, 0.48), (9, 0.54), (12, 0.60), (7, 0.66), (6, 0.72),
  (4, 0.78), (5, 0.83), (13, 0.87), (3, 0.91), (14, 0.94), (15, 0.97), (16, 1.00);

-- Product families: what an order of the family is called and where it is produced.
CREATE TABLE demo_work.familia (
  familia     integer PRIMARY KEY,
  descricao   varchar(60) NOT NULL,
  n_produtos  integer NOT NULL
);
INSERT INTO demo_work.familia (familia, descricao, n_produtos)
SELECT f.familia, f.descricao, (SELECT count(*) FROM demo_work.produto p WHERE p.familia = f.familia)
  FROM (VALUES (1, 'Carne bovina congelada'), (2, 'Miúdos bovinos congelados'),
               (3, 'Frango congelado'), (4, 'Carne suína congelada'),
               (5, 'Porcionados e embalados')) f (familia, descricao);

------------------------------------------------------------------------------------------
-- The plan of each order. fonte says where its goods come from: 'PLANO' production plans
-- of the order, 'DIRETO' stock lots assigned to the order, 'COMPRA' bought goods (indirect
-- export by purchase).
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.ordem AS
WITH b AS MATERIALIZED (
  SELECT i::bigint AS id,
         (e.n_ordens - i)::double precision / e.n_ordens AS idade
    FROM demo_work.escala e
   CROSS JOIN generate_series(1, e.n_ordens) i
), c AS MATERIALIZED (
  SELECT b.id, b.idade,
         CASE WHEN demo_work.rnd(b.id, 1) < 0.6 THEN 1
              WHEN demo_work.rnd(b.id, 1) < 0.9 THEN 2
              ELSE 3 END AS codigo_empresa,
         CASE WHEN demo_work.rnd(b.id, 2) < 0.75 THEN 'C' ELSE 'S' END AS categoria,
         (SELECT d.id_pais FROM demo_work.destino d
           WHERE d.ate > demo_work.rnd(b.id, 3) ORDER BY d.ate LIMIT 1) AS id_pais,
         (demo_work.hoje()
            - (round(b.idade * 720) + 2 + demo_work.rnd_int(b.id, 4, 0, 3)) * interval '1 day'
            + demo_work.rnd_int(b.id, 5, 8 * 60, 17 * 60) * interval '1 minute')::timestamp(0) AS data_criacao,
         CASE WHEN b.idade >= 0.5 THEN 4
              WHEN demo_work.rnd(b.id, 6) < 0.30 THEN 0
              WHEN demo_work.rnd(b.id, 6) < 0.60 THEN 1
              WHEN demo_work.rnd(b.id, 6) < 0.75 THEN 2
              ELSE 3 END AS estagio,
         CASE WHEN demo_work.rnd(b.id, 8) < 0.45 THEN 1
              WHEN demo_work.rnd(b.id, 8) < 0.57 THEN 2
              WHEN demo_work.rnd(b.id, 8) < 0.82 THEN 3
              WHEN demo_work.rnd(b.id, 8) < 0.90 THEN 4
              ELSE 5 END AS familia
    FROM b
), d AS MATERIALIZED (
  SELECT c.id, c.idade, c.codigo_empresa, c.categoria, c.id_pais, c.data_criacao, c.familia,
         CASE WHEN c.categoria = 'S' THEN 'ED'
              WHEN demo_work.rnd(c.id, 7) < 0.70 THEN 'ED'
              WHEN demo_work.rnd(c.id, 7) < 0.85 THEN 'IE'
              ELSE 'IC' END AS tipo,
         -- Orders without contract have no invoices: they stop at "produced".
         CASE WHEN c.categoria = 'S' AND c.estagio = 3 THEN 2 ELSE c.estagio END AS estagio
    FROM c
), e AS MATERIALIZED (
  SELECT d.*,
         CASE WHEN d.tipo = 'IC' THEN 'COMPRA'
              WHEN d.estagio IN (1, 2)
               AND (d.tipo = 'IE' OR (d.categoria = 'S' AND demo_work.rnd(d.id, 9) < 0.3)) THEN 'DIRETO'
              ELSE 'PLANO' END AS fonte
    FROM d
), f AS MATERIALIZED (
  SELECT e.id, e.idade, e.codigo_empresa, e.categoria, e.tipo, e.estagio, e.fonte, e.id_pais,
         e.data_criacao,
         -- Stock lots are assigned by weight: consumer packs (sold in units) are never.
         CASE WHEN e.fonte = 'DIRETO' AND e.familia = 5 THEN 1 ELSE e.familia END AS familia,
         e.estagio = 4 AND demo_work.rnd(e.id, 10) >= 0.03 AS fechada,
         CASE e.estagio WHEN 0 THEN 0 WHEN 1 THEN 0.2 + 0.7 * demo_work.rnd(e.id, 11) ELSE 1 END
           AS fracao_produzida,
         CASE WHEN e.categoria = 'C' AND (e.estagio >= 2 OR (e.estagio = 1 AND demo_work.rnd(e.id, 12) < 0.5))
              THEN CASE WHEN e.estagio = 3 THEN demo_work.rnd_int(e.id, 13, 2, 4)
                        ELSE demo_work.rnd_int(e.id, 13, 1, 3) END
              ELSE 0 END AS n_containers,
         e.estagio = 2 AND demo_work.rnd(e.id, 15) < 0.5 AS liberado_sem_carga,
         CASE WHEN e.fonte = 'PLANO' AND (e.estagio >= 1 OR demo_work.rnd(e.id, 16) < 0.4)
              THEN demo_work.rnd_int(e.id, 17, 1, 2) ELSE 0 END AS n_planos,
         demo_work.rnd(e.id, 18) < 0.7 AS plano_nomeia_ordem
    FROM e
)
SELECT f.id AS id_ordem_venda, f.idade, f.codigo_empresa, f.categoria, f.tipo, f.estagio, f.fonte,
       f.familia, f.fechada, f.fracao_produzida, f.n_containers,
       CASE WHEN f.n_containers <= 1 THEN f.n_containers
            ELSE demo_work.rnd_int(f.id, 14, 1, 2) END AS n_invoices,
       CASE f.estagio WHEN 4 THEN f.n_containers WHEN 3 THEN (f.n_containers + 1) / 2 ELSE 0 END
         AS n_carregados,
       f.liberado_sem_carga, f.n_planos, f.plano_nomeia_ordem, f.id_pais, f.data_criacao,
       least(demo_work.rnd_int(f.id, 22, 1, 5), fa.n_produtos) AS n_itens,
       demo_work.rnd_int(f.id, 23, 0, fa.n_produtos - 1) AS primeiro_produto,
       fa.n_produtos,
       -- Production line and producing company of the family.
       CASE f.familia
         WHEN 1 THEN CASE WHEN f.data_criacao < demo_work.hoje() - interval '540 days' THEN 7 ELSE 1 END
         WHEN 2 THEN 2
         WHEN 3 THEN 4
         WHEN 4 THEN 8
         ELSE CASE WHEN f.codigo_empresa = 3 THEN 6 ELSE 3 END END AS id_linha,
       (f.data_criacao + demo_work.rnd_int(f.id, 24, 30, 60) * interval '1 day')::timestamp(0) AS data_embarque
  FROM f
  JOIN demo_work.familia fa ON fa.familia = f.familia;

ALTER TABLE demo_work.ordem ADD PRIMARY KEY (id_ordem_venda);
ANALYZE demo_work.ordem;

-- The parties, market, port and commercial terms of each order.
ALTER TABLE demo_work.ordem
  ADD COLUMN empresa_produtora bigint,
  ADD COLUMN id_destino_abate bigint,
  ADD COLUMN porto_destino bigint,
  ADD COLUMN codigo_cliente bigint,
  ADD COLUMN codigo_agente bigint,
  ADD COLUMN codigo_moeda bigint,
  ADD COLUMN id_incoterms bigint,
  ADD COLUMN id_forma_pagamento bigint,
  ADD COLUMN numero_referencia varchar(30);

UPDATE demo_work.ordem o
   SET empresa_produtora = l.codigo_empresa
  FROM velta_pcp.linha_producao l
 WHERE l.id_linha_producao = o.id_linha;

UPDATE demo_work.ordem o
   SET id_destino_abate =
         (SELECT da.id_destino_abate
            FROM velta_pec.destino_abate_pais dp
            JOIN velta_pec.destino_abate da ON da.id_destino_abate = dp.id_destino_abate
           WHERE dp.id_pais = o.id_pais AND da.tipo_destino = 'D' AND coalesce(da.ativo, 1) = 1
           ORDER BY demo_work.rnd(o.id_ordem_venda * 100 + da.id_destino_abate, 19)
           LIMIT 1),
       porto_destino =
         (SELECT p.sequencial_porto
            FROM velta_ven.porto p
           WHERE p.id_pais = o.id_pais AND p.modo_transporte = 'M'
           ORDER BY demo_work.rnd(o.id_ordem_venda * 100 + p.sequencial_porto, 20)
           LIMIT 1),
       -- Old orders now and then name an importer that has since been made inactive.
       codigo_cliente =
         (SELECT c.codigo_cliente
            FROM demo_work.cliente c
           WHERE c.id_pais = o.id_pais AND c.importador
             AND (c.ativa = 1 OR (o.idade > 0.6 AND demo_work.rnd(o.id_ordem_venda, 21) < 0.2))
           ORDER BY c.ativa, demo_work.rnd(o.id_ordem_venda * 100 + c.codigo_cliente, 21)
           LIMIT 1),
       codigo_agente =
         CASE WHEN demo_work.rnd(o.id_ordem_venda, 25) >= 0.65 THEN NULL
              WHEN o.id_pais IN (2, 3, 10, 14, 15)
                THEN CASE WHEN o.idade > 0.7 AND demo_work.rnd(o.id_ordem_venda, 26) < 0.3 THEN 7 ELSE 1 END
              WHEN o.id_pais IN (4, 5, 13) THEN 2
              WHEN o.id_pais IN (8, 9, 12) THEN 3
              WHEN o.id_pais = 11 THEN 4
              WHEN o.id_pais = 7 THEN 5
              WHEN o.id_pais = 6 THEN 6
              ELSE 8 END,
       codigo_moeda = CASE WHEN o.id_pais IN (4, 5) THEN 3 WHEN o.id_pais = 13 THEN 4 ELSE 2 END,
       id_incoterms =
         CASE WHEN demo_work.rnd(o.id_ordem_venda, 27) < 0.40 THEN 2
              WHEN demo_work.rnd(o.id_ordem_venda, 27) < 0.65 THEN 3
              WHEN demo_work.rnd(o.id_ordem_venda, 27) < 0.90 THEN 1
              WHEN demo_work.rnd(o.id_ordem_venda, 27) < 0.95 THEN 5
              ELSE 8 END,
       id_forma_pagamento =
         CASE WHEN demo_work.rnd(o.id_ordem_venda, 28) < 0.04 THEN NULL
              WHEN demo_work.rnd(o.id_ordem_venda, 28) < 0.22 THEN 2
              WHEN demo_work.rnd(o.id_ordem_venda, 28) < 0.36 THEN 3
              WHEN demo_work.rnd(o.id_ordem_venda, 28) < 0.45 THEN 1
              WHEN demo_work.rnd(o.id_ordem_venda, 28) < 0.60 THEN 4
              WHEN demo_work.rnd(o.id_ordem_venda, 28) < 0.80 THEN 5
              WHEN demo_work.rnd(o.id_ordem_venda, 28) < 0.96 THEN 6
              ELSE 7 END;

-- The company's own reference: "0001/25" at the head office (its mask is 9999/99), with a
-- prefix at the branch and at company 3.
UPDATE demo_work.ordem o
   SET numero_referencia = r.referencia
  FROM (SELECT x.id_ordem_venda,
               CASE x.codigo_empresa
                 WHEN 1 THEN lpad(x.n::text, 4, '0') || '/' || to_char(x.data_criacao, 'YY')
                 WHEN 2 THEN 'RV-' || lpad(x.n::text, 4, '0') || '/' || to_char(x.data_criacao, 'YY')
                 ELSE 'VC-' || lpad(x.n::text, 4, '0') || '/' || to_char(x.data_criacao, 'YY') END AS referencia
          FROM (SELECT id_ordem_venda, codigo_empresa, data_criacao,
                       row_number() OVER (PARTITION BY codigo_empresa, extract(year FROM data_criacao)
                                          ORDER BY id_ordem_venda) AS n
                  FROM demo_work.ordem) x) r
 WHERE r.id_ordem_venda = o.id_ordem_venda;

------------------------------------------------------------------------------------------
-- The items of each order: consecutive products of its family, sold by weight ('P') or,
-- for consumer packs and a few boxed cuts, in units ('U'). n_caixas is the number of boxes
-- ordered, n_produzidas the boxes produced (or bought) so far.
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.item AS
SELECT row_number() OVER (ORDER BY o.id_ordem_venda, k.idx) AS id_ordem_venda_item,
       o.id_ordem_venda, k.idx, p.sequencial_produto, pr.peso_liquido AS peso_caixa,
       CASE WHEN o.familia = 5
              OR (o.fonte <> 'DIRETO' AND demo_work.rnd(o.id_ordem_venda * 10 + k.idx, 30) < 0.1)
            THEN 'U' ELSE 'P' END AS tipo_unidade,
       demo_work.rnd_int(o.id_ordem_venda * 10 + k.idx, 31, 30, 150) AS n_caixas,
       -- Price per kilogram in the order's currency.
       round((p.preco_kg * CASE o.codigo_moeda WHEN 3 THEN 0.92 WHEN 4 THEN 0.79 ELSE 1 END
              * (0.95 + 0.1 * demo_work.rnd(o.id_ordem_venda * 10 + k.idx, 32)))::numeric, 2) AS preco_kg,
       CASE WHEN o.id_incoterms IN (2, 3, 8)
            THEN round((0.18 + 0.14 * demo_work.rnd(o.id_ordem_venda, 33))::numeric, 3)
            ELSE 0 END AS frete_kg
  FROM demo_work.ordem o
 CROSS JOIN LATERAL generate_series(0, o.n_itens - 1) k (idx)
  JOIN demo_work.produto p
    ON p.familia = o.familia AND p.ordinal = (o.primeiro_produto + k.idx) % o.n_produtos
  JOIN velta_ven.produto pr ON pr.sequencial_produto = p.sequencial_produto;

ALTER TABLE demo_work.item ADD PRIMARY KEY (id_ordem_venda_item);
ALTER TABLE demo_work.item
  ADD COLUMN quantidade numeric(15,3),
  ADD COLUMN n_produzidas integer;
UPDATE demo_work.item i
   SET quantidade = CASE i.tipo_unidade WHEN 'U' THEN i.n_caixas ELSE i.n_caixas * i.peso_caixa END,
       n_produzidas = round(i.n_caixas * o.fracao_produzida)::integer
  FROM demo_work.ordem o
 WHERE o.id_ordem_venda = i.id_ordem_venda;
CREATE INDEX ON demo_work.item (id_ordem_venda, idx);
ANALYZE demo_work.item;

------------------------------------------------------------------------------------------
-- Proformas of the branch (it links its contract orders to proformas): one behind each of
-- those orders, and a few more that no order names (accepted, billed, on the web or waiting
-- for approval), none of them regularised. 25_free_proformas.sql adds free ones that link,
-- and one of each case the link refuses.
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.proforma AS
SELECT o.id_ordem_venda AS id_proforma, o.id_ordem_venda, o.data_criacao - interval '3 days' AS data_proforma,
       o.codigo_cliente, o.codigo_moeda, o.id_pais, o.porto_destino, o.id_forma_pagamento, o.id_incoterms,
       'V' AS situacao, 'A' AS situacao_aprovacao
  FROM demo_work.ordem o
 WHERE o.codigo_empresa = 2 AND o.categoria = 'C'
UNION ALL
SELECT e.n_ordens + k, NULL, demo_work.hoje() - (k * 9) * interval '1 day',
       c.codigo_cliente, 2, c.id_pais,
       (SELECT p.sequencial_porto FROM velta_ven.porto p WHERE p.id_pais = c.id_pais
         ORDER BY p.sequencial_porto LIMIT 1),
       1 + k % 6, 1 + k % 3,
       CASE WHEN k % 7 = 3 THEN 'F' WHEN k % 7 = 5 THEN 'O' ELSE 'V' END,
       CASE WHEN k % 11 = 4 THEN 'P' WHEN k % 11 = 9 THEN 'R' ELSE 'A' END
  FROM demo_work.escala e
 CROSS JOIN generate_series(1, 5 + e.n_ordens / 20) k
  JOIN demo_work.cliente c ON c.codigo_cliente = 1 + (k * 7) % 32;
CREATE INDEX ON demo_work.proforma (id_ordem_venda);
ANALYZE demo_work.proforma;

INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma, customers_number,
                                importador, codigo_importador, codigo_moeda, pais_destino,
                                porto_origem, porto_destino, id_forma_pagamento_exportacao, id_incoterms,
                                pre_pagamento, situacao, situacao_aprovacao, regularizado,
                                data_proforma)
SELECT p.id_proforma, 2,
       'PF-' || lpad((row_number() OVER (ORDER BY p.id_proforma))::text, 5, '0'),
       'CN-' || (70000 + p.id_proforma * 3),
       -- The proforma's own importer text is left empty now and then: the screens then
       -- show the name of its importer entity.
       CASE WHEN p.id_proforma % 4 = 0 THEN NULL ELSE c.razao_social END,
       -- Shipped from Santos or Paranaguá.
       p.codigo_cliente, p.codigo_moeda, p.id_pais, 1 + p.id_proforma % 2, p.porto_destino, p.id_forma_pagamento,
       p.id_incoterms, CASE WHEN p.id_proforma % 5 = 0 THEN 'F' ELSE 'P' END, p.situacao,
       p.situacao_aprovacao, 'N', p.data_proforma
  FROM demo_work.proforma p
  JOIN demo_work.cliente c ON c.codigo_cliente = p.codigo_cliente;

UPDATE velta_ven.parametro_exportacao
   SET ultimo_numero_proforma = (SELECT count(*) FROM velta_ven.proforma WHERE codigo_empresa = 2)
 WHERE codigo_empresa = 2;

INSERT INTO velta_ven.proforma_item (id_proforma_item, id_proforma, sequencial_produto,
                                     descricao_produto, peso_liquido, valor)
SELECT row_number() OVER (ORDER BY x.id_proforma, x.sequencial_produto), x.*
  FROM (SELECT i.id_ordem_venda AS id_proforma, i.sequencial_produto, pr.descricao_exportacao,
               i.quantidade, i.preco_kg * CASE i.tipo_unidade WHEN 'U' THEN i.peso_caixa ELSE 1 END
          FROM demo_work.item i
          JOIN demo_work.proforma p ON p.id_ordem_venda = i.id_ordem_venda
          JOIN velta_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
        UNION ALL
        SELECT p.id_proforma, pr.sequencial_produto, pr.descricao_exportacao,
               27000, 5.80
          FROM demo_work.proforma p
          JOIN velta_ven.produto pr ON pr.sequencial_produto IN (1 + p.id_proforma % 13, 20 + p.id_proforma % 7)
         WHERE p.id_ordem_venda IS NULL) x;

INSERT INTO velta_ven.proforma_linha_producao (id_proforma_linha_producao, id_proforma, codigo_empresa)
SELECT p.id_proforma, p.id_proforma, 2
  FROM demo_work.proforma p;

------------------------------------------------------------------------------------------
-- The orders.
------------------------------------------------------------------------------------------

INSERT INTO velta_ven.ordem_venda (
  id_ordem_venda, codigo_empresa, descricao, numero_referencia_frigorifico, numero_referencia_cliente,
  codigo_cliente, codigo_consignatario, tipo_consignatario, codigo_notificado, pais_destino,
  porto_destino, id_incoterms, shipping_marks, id_forma_pagamento_exportacao, codigo_moeda,
  codigo_agente, percentual_comissao, tipo_comissao, dados_banco, codigo_despachante, codigo_banco,
  banco_brasil, banco_exterior, banco_co_responsavel, observacao, observacao_incoterms,
  valor_adiantamento, endereco_cliente, endereco_notificado, endereco_consignatario,
  id_destino_abate, texto_etiqueta_interna, shipper_bl, validity, temperature, packing, insurance,
  shipments_date, exigencia, requer_inspecao, inspetor, licenca_importacao, outras_instrucoes,
  observacao_exigencia, observacao_condicao, usuario_criacao, data_criacao, ship_ano_inicio,
  ship_semana_inicio, ship_ano_final, ship_semana_final, id_proforma, id_idioma, pre_pagamento,
  categoria, marca, tipo_exportacao_osgt, tipo, codigo_comprador, usuario_conclusao_expedicao,
  data_conclusao_expedicao, situacao_conclusao_expedicao)
SELECT o.id_ordem_venda, o.codigo_empresa,
       fa.descricao || ' - ' || pd.descricao,
       o.numero_referencia,
       'PO ' || (4500010000 + o.id_ordem_venda * 37),
       o.codigo_cliente,
       CASE WHEN x.tipo_consignatario = 'P' THEN NULL
            WHEN x.tipo_consignatario = 'O' OR demo_work.rnd(o.id_ordem_venda, 41) < 0.75 THEN o.codigo_cliente
            ELSE coalesce((SELECT c2.codigo_cliente FROM demo_work.cliente c2
                            WHERE c2.id_pais = o.id_pais AND c2.importador AND c2.ativa = 1
                              AND c2.codigo_cliente <> o.codigo_cliente
                            ORDER BY c2.codigo_cliente LIMIT 1), o.codigo_cliente) END,
       x.tipo_consignatario,
       CASE WHEN demo_work.rnd(o.id_ordem_venda, 42) < 0.60 THEN o.codigo_cliente
            WHEN demo_work.rnd(o.id_ordem_venda, 42) < 0.85
              THEN CASE WHEN o.id_pais IN (2, 10, 14, 15, 3) THEN 36
                        WHEN o.id_pais IN (4, 5, 13) THEN 37
                        WHEN o.id_pais IN (8, 9, 12) THEN 38
                        ELSE o.codigo_cliente END
            END,
       o.id_pais, o.porto_destino, o.id_incoterms,
       'VELTA' || chr(10) || 'ORDER ' || o.numero_referencia || chr(10) || 'PRODUCT OF BRAZIL' || chr(10)
         || upper(pd.descricao),
       o.id_forma_pagamento, o.codigo_moeda, o.codigo_agente,
       CASE WHEN o.codigo_agente IS NULL THEN 0 ELSE 1 + demo_work.rnd_int(o.id_ordem_venda, 43, 0, 4) * 0.5 END,
       x.tipo_comissao,
       CASE WHEN o.codigo_agente IS NOT NULL
            THEN 'Commission to be paid to ' || ag.razao_social || ' - account 00' || (10000 + o.codigo_agente * 321) END,
       CASE WHEN o.idade > 0.8 AND demo_work.rnd(o.id_ordem_venda, 44) < 0.05 THEN 5
            ELSE 1 + demo_work.rnd_int(o.id_ordem_venda, 44, 0, 3) END,
       x.codigo_banco,
       (SELECT ob.observacao FROM velta_ven.ordem_venda_obs_banco ob WHERE ob.codigo_banco = x.codigo_banco
         ORDER BY ob.id_ordem_venda_obs_banco LIMIT 1),
       'BANK OF ' || upper(ci.cidade) || ' - ACCOUNT ' || (900000 + o.codigo_cliente * 4111) || ' - ' || ci.razao_social,
       CASE WHEN demo_work.rnd(o.id_ordem_venda, 45) < 0.2 THEN 'CITIBANK N.A. NEW YORK - SWIFT: CITIUS33' END,
       CASE WHEN demo_work.rnd(o.id_ordem_venda, 46) < 0.3 THEN 'Etiquetas conforme modelo aprovado pelo cliente.' END,
       CASE o.id_incoterms WHEN 1 THEN 'FOB ' || po.descricao ELSE ic.codigo_incoterms || ' ' || pd.descricao END,
       0,
       ci.razao_social || chr(10) || ent.endereco || chr(10) || ci.cidade || ' - ' || pa.descricao,
       NULL,
       CASE WHEN x.tipo_consignatario = 'O' THEN 'TO THE ORDER OF ' || upper(ci.razao_social) END,
       o.id_destino_abate,
       'PRODUCT OF BRAZIL - KEEP FROZEN',
       em.razao_social || chr(10) || em.endereco || ' - ' || em.cidade || '/' || em.uf || ' - BRAZIL',
       '24 months from production date',
       '-18 °C or below',
       'Cartons on pallets, vacuum packed',
       CASE WHEN o.id_incoterms IN (3, 7) THEN 'Insurance by the seller, 110% of the invoice value'
            ELSE 'Insurance by the buyer' END,
       'Week ' || lpad(x.semana_inicio::text, 2, '0') || '/' || x.ano_inicio || ' to week '
         || lpad(x.semana_final::text, 2, '0') || '/' || x.ano_final,
       CASE WHEN demo_work.rnd(o.id_ordem_venda, 47) < 0.2 THEN 1 ELSE 0 END,
       CASE WHEN demo_work.rnd(o.id_ordem_venda, 47) < 0.2 THEN 'Sim, antes do embarque' END,
       CASE WHEN demo_work.rnd(o.id_ordem_venda, 47) < 0.1 THEN 'SGS do Brasil Ltda.' END,
       CASE WHEN demo_work.rnd(o.id_ordem_venda, 47) < 0.2 THEN 'LI ' || (24000000 + o.id_ordem_venda) END,
       NULL,
       CASE WHEN demo_work.rnd(o.id_ordem_venda, 47) < 0.2
            THEN (SELECT ex.observacao FROM velta_ven.ordem_venda_exigencia ex
                   WHERE ex.id_ordem_venda_exigencia = 1 + o.id_ordem_venda % 5) END,
       NULL,
       CASE WHEN o.codigo_empresa = 2 THEN 'velta_app2' ELSE 'velta_app' END,
       o.data_criacao, x.ano_inicio, x.semana_inicio, x.ano_final, x.semana_final,
       pf.id_proforma,
       CASE WHEN o.id_pais = 2 THEN 4 WHEN o.id_pais IN (8, 9, 12) THEN 5 WHEN o.id_pais = 7 THEN 6
            WHEN o.id_pais = 11 THEN 3 WHEN o.id_pais = 16 THEN 1 ELSE 2 END,
       CASE WHEN demo_work.rnd(o.id_ordem_venda, 48) < 0.15 THEN NULL
            WHEN demo_work.rnd(o.id_ordem_venda, 48) < 0.75 THEN 'P' ELSE 'F' END,
       o.categoria, em.nome_fantasia,
       CASE WHEN o.codigo_empresa = 1 AND demo_work.rnd(o.id_ordem_venda, 49) < 0.7
            THEN CASE o.tipo WHEN 'ED' THEN '01' ELSE '02' END END,
       o.tipo,
       CASE WHEN o.codigo_empresa = 1 THEN o.codigo_cliente END,
       CASE WHEN o.fechada THEN CASE WHEN o.codigo_empresa = 2 THEN 'velta_app2' ELSE 'velta_app' END END,
       CASE WHEN o.fechada
            THEN o.data_embarque + (30 + demo_work.rnd_int(o.id_ordem_venda, 50, 0, 40)) * interval '1 day'
                 + demo_work.rnd_int(o.id_ordem_venda, 51, 8 * 3600, 18 * 3600) * interval '1 second' END,
       CASE WHEN o.fechada THEN 1 WHEN o.estagio = 4 THEN 0 END
  FROM demo_work.ordem o
  JOIN demo_work.familia fa ON fa.familia = o.familia
  JOIN velta_ven.porto pd ON pd.sequencial_porto = o.porto_destino
  JOIN velta_fis.pais pa ON pa.id_pais = o.id_pais
  JOIN velta_ven.incoterms ic ON ic.id_incoterms = o.id_incoterms
  JOIN demo_work.cliente ci ON ci.codigo_cliente = o.codigo_cliente
  JOIN velta_ven.entidade ent ON ent.id_entidade = o.codigo_cliente
  JOIN velta_fis.empresa em ON em.codigo_empresa = o.codigo_empresa
  LEFT JOIN velta_fin.representante ag ON ag.codigo_representante = o.codigo_agente
  LEFT JOIN demo_work.proforma pf ON pf.id_ordem_venda = o.id_ordem_venda
  JOIN velta_ven.porto po ON po.sequencial_porto = CASE o.codigo_empresa WHEN 1 THEN 3 WHEN 2 THEN 2 ELSE 1 END
 CROSS JOIN LATERAL (
        SELECT CASE WHEN demo_work.rnd(o.id_ordem_venda, 52) < 0.80 THEN 'N'
                    WHEN demo_work.rnd(o.id_ordem_venda, 52) < 0.95 THEN 'O' ELSE 'P' END AS tipo_consignatario,
               CASE WHEN o.codigo_agente IS NULL THEN 'S'
                    WHEN demo_work.rnd(o.id_ordem_venda, 53) < 0.4 THEN 'G'
                    WHEN demo_work.rnd(o.id_ordem_venda, 53) < 0.7 THEN 'R'
                    WHEN demo_work.rnd(o.id_ordem_venda, 53) < 0.9 THEN 'D' ELSE 'P' END AS tipo_comissao,
               CASE o.codigo_empresa WHEN 1 THEN CASE WHEN o.id_ordem_venda % 3 = 0 THEN 237 ELSE 1 END
                                     WHEN 2 THEN 341 ELSE 33 END AS codigo_banco,
               extract(isoyear FROM o.data_embarque)::integer AS ano_inicio,
               least(extract(week FROM o.data_embarque)::integer, 52) AS semana_inicio,
               extract(isoyear FROM o.data_embarque + interval '14 days')::integer AS ano_final,
               least(extract(week FROM o.data_embarque + interval '14 days')::integer, 52) AS semana_final
       ) x;

-- The items.
INSERT INTO velta_ven.ordem_venda_item (
  id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade, quantidade, valor_unitario,
  valor_unitario_fob, valor_frete, resumido, nome, descricao_produto, embalagem_primaria,
  embalagem_secundaria, etiqueta_interna, etiqueta_externa, testeira, sif_dipoa, quantidade_pecas,
  tara, validade, padrao_limpeza, previsao_inicio_producao, previsao_embarque, peso_padrao)
SELECT i.id_ordem_venda_item, i.id_ordem_venda, i.sequencial_produto, i.tipo_unidade, i.quantidade,
       x.preco, CASE WHEN o.codigo_empresa = 1 THEN x.preco - x.frete END,
       CASE WHEN o.codigo_empresa = 1 THEN x.frete END,
       0, p.descricao, p.descricao_exportacao, p.tipo_embalagem_primaria, e.descricao,
       'PRODUCT OF BRAZIL', 'KEEP FROZEN AT -18 °C', 'VELTA', 'SIF ' || coalesce(em.sif, '1234'),
       p.quantidade_maxima_pecas, e.tara, '24 meses', 'Padrão exportação',
       o.data_criacao + interval '7 days', o.data_embarque, p.peso_liquido
  FROM demo_work.item i
  JOIN demo_work.ordem o ON o.id_ordem_venda = i.id_ordem_venda
  JOIN velta_fis.empresa em ON em.codigo_empresa = o.codigo_empresa
  JOIN velta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  JOIN velta_ven.embalagem e ON e.id_embalagem = p.id_embalagem
 CROSS JOIN LATERAL (
        SELECT i.preco_kg * CASE i.tipo_unidade WHEN 'U' THEN i.peso_caixa ELSE 1 END AS preco,
               i.frete_kg * CASE i.tipo_unidade WHEN 'U' THEN i.peso_caixa ELSE 1 END AS frete) x;

------------------------------------------------------------------------------------------
-- Producing companies: the order's company and the company of the line that produces its
-- family; a third of the head office's beef orders also let the branch produce. The head
-- office distributes its orders' quantities among them.
------------------------------------------------------------------------------------------

INSERT INTO velta_ven.ordem_venda_linha_producao (id_ordem_venda_linha_producao, id_ordem_venda,
                                                  codigo_empresa, id_linha_producao)
SELECT row_number() OVER (ORDER BY x.id_ordem_venda, x.codigo_empresa), x.*
  FROM (SELECT o.id_ordem_venda, o.codigo_empresa,
               CASE WHEN o.empresa_produtora = o.codigo_empresa THEN o.id_linha END AS id_linha_producao
          FROM demo_work.ordem o
        UNION ALL
        SELECT o.id_ordem_venda, o.empresa_produtora, o.id_linha
          FROM demo_work.ordem o
         WHERE o.empresa_produtora <> o.codigo_empresa
        UNION ALL
        SELECT o.id_ordem_venda, 2, NULL
          FROM demo_work.ordem o
         WHERE o.codigo_empresa = 1 AND o.familia = 1 AND demo_work.rnd(o.id_ordem_venda, 54) < 0.3) x;

INSERT INTO velta_ven.item_distribuicao_producao (id_item_distribuicao_producao, id_ordem_venda,
                                                  sequencial_produto, codigo_empresa, quantidade)
SELECT row_number() OVER (ORDER BY x.id_ordem_venda, x.sequencial_produto, x.codigo_empresa), x.*
  FROM (SELECT i.id_ordem_venda, i.sequencial_produto, o.empresa_produtora AS codigo_empresa,
               CASE WHEN d.dividida THEN round(i.quantidade * 0.6) ELSE i.quantidade END AS quantidade
          FROM demo_work.item i
          JOIN demo_work.ordem o ON o.id_ordem_venda = i.id_ordem_venda
         CROSS JOIN LATERAL (SELECT o.familia = 1 AND demo_work.rnd(o.id_ordem_venda, 54) < 0.3 AS dividida) d
         WHERE o.codigo_empresa = 1
        UNION ALL
        SELECT i.id_ordem_venda, i.sequencial_produto, 2, i.quantidade - round(i.quantidade * 0.6)
          FROM demo_work.item i
          JOIN demo_work.ordem o ON o.id_ordem_venda = i.id_ordem_venda
         WHERE o.codigo_empresa = 1 AND o.familia = 1 AND demo_work.rnd(o.id_ordem_venda, 54) < 0.3) x;

------------------------------------------------------------------------------------------
-- Counter-marks of the orders whose market requires them: one or two per order, the items'
-- quantities shared among them.
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.contra_marca AS
SELECT row_number() OVER (ORDER BY o.id_ordem_venda, m.n) AS id_ordem_venda_contra_marca,
       o.id_ordem_venda, m.n, da.volume_maximo_contra_marca, da.peso_maximo_contra_marca,
       1 + (demo_work.rnd(o.id_ordem_venda, 55) < 0.4)::integer AS n_marcas
  FROM demo_work.ordem o
  JOIN velta_pec.destino_abate da ON da.id_destino_abate = o.id_destino_abate
 CROSS JOIN LATERAL generate_series(1, 1 + (demo_work.rnd(o.id_ordem_venda, 55) < 0.4)::integer) m (n)
 WHERE da.exige_controle_contra_marca = 1;

INSERT INTO velta_ven.ordem_venda_contra_marca (id_ordem_venda_contra_marca, id_ordem_venda, contra_marca,
                                                quantidade_maxima_volume, quantidade_maxima_peso)
SELECT cm.id_ordem_venda_contra_marca, cm.id_ordem_venda,
       'CM ' || o.numero_referencia || '-' || cm.n, cm.volume_maximo_contra_marca, cm.peso_maximo_contra_marca
  FROM demo_work.contra_marca cm
  JOIN demo_work.ordem o ON o.id_ordem_venda = cm.id_ordem_venda;

INSERT INTO velta_ven.ordem_venda_contra_marca_item (id_ov_contra_marca_item, id_ordem_venda_contra_marca,
                                                     id_ordem_venda_item, quantidade)
SELECT row_number() OVER (ORDER BY cm.id_ordem_venda_contra_marca, i.id_ordem_venda_item),
       cm.id_ordem_venda_contra_marca, i.id_ordem_venda_item, round(i.quantidade / cm.n_marcas, 3)
  FROM demo_work.contra_marca cm
  JOIN demo_work.item i ON i.id_ordem_venda = cm.id_ordem_venda;

------------------------------------------------------------------------------------------
-- Logistics queue of the head office (it uses the integration). Every state a user meets:
-- of its ten newest orders not produced yet, two have no row, two a pending inclusion, two
-- a failed one and the rest a done one; older orders not produced yet have a done inclusion
-- (a few failed). An order in production or later has a done inclusion and an update: the
-- newest updates are pending, a few failed.
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.inclusao_osgt AS
SELECT o.id_ordem_venda, o.codigo_empresa, o.data_criacao,
       CASE WHEN o.estagio > 0 THEN 'I'
            WHEN r.n <= 10 AND r.n % 5 = 1 THEN NULL
            WHEN r.n <= 10 AND r.n % 5 = 2 THEN 'P'
            WHEN r.n <= 10 AND r.n % 5 = 3 THEN 'E'
            WHEN r.n > 10 AND demo_work.rnd(o.id_ordem_venda, 57) < 0.03 THEN 'E'
            ELSE 'I' END AS status_integracao
  FROM demo_work.ordem o
  LEFT JOIN (SELECT x.id_ordem_venda, row_number() OVER (ORDER BY x.id_ordem_venda DESC) AS n
               FROM demo_work.ordem x
              WHERE x.codigo_empresa = 1 AND x.estagio = 0) r ON r.id_ordem_venda = o.id_ordem_venda
 WHERE o.codigo_empresa = 1;

INSERT INTO velta_ven.integracao_osgt (id_integracao_osgt, chave, data_transacao, tabela, tipo_transacao,
                                       status_integracao, codigo_empresa, usuario)
SELECT row_number() OVER (ORDER BY x.data_transacao, x.chave), x.*
  FROM (SELECT i.id_ordem_venda AS chave, i.data_criacao + interval '10 minutes' AS data_transacao,
               'ORDEM_VENDA' AS tabela, 'I' AS tipo_transacao, i.status_integracao,
               i.codigo_empresa, 'velta_app' AS usuario
          FROM demo_work.inclusao_osgt i
         WHERE i.status_integracao IS NOT NULL
        UNION ALL
        SELECT o.id_ordem_venda, least(o.data_criacao + interval '3 days', demo_work.hoje() - interval '1 hour'),
               'ORDEM_VENDA', 'U',
               CASE WHEN o.idade < 0.03 THEN 'P'
                    WHEN demo_work.rnd(o.id_ordem_venda, 56) < 0.03 THEN 'E' ELSE 'I' END,
               o.codigo_empresa, 'velta_app'
          FROM demo_work.ordem o
         WHERE o.codigo_empresa = 1 AND o.estagio >= 1) x;
