-- Demo data, step 5: the money side of the shipped orders. Fiscal notes and receivable
-- titles of the billed shipping orders, exchange contracts with their movements against the
-- invoices and the receipts of the settled ones, payment orders (advances and balances),
-- discounts, and planned expenses of the invoices.
SELECT setseed(0.42) \g /dev/null

-- Value of each invoice in the sale currency, as the invoice grid adds it up: the loaded
-- weight (weight lines) or boxes (unit lines), the ordered quantity while nothing is loaded.
CREATE TABLE demo_work.valor_invoice AS
SELECT ct.id_invoice,
       sum(round(CASE WHEN cp.tipo_unidade = 'P' THEN coalesce(trunc(cp.peso_expedido, 2), cp.quantidade)
                      ELSE coalesce(cp.quantidade_expedido, cp.quantidade) END * cp.valor, 2)) AS valor
  FROM velta_ven.container ct
  JOIN velta_ven.container_produto cp ON cp.id_container = ct.id_container
 GROUP BY ct.id_invoice;
ALTER TABLE demo_work.valor_invoice ADD PRIMARY KEY (id_invoice);

-- The shipped invoices with their order's terms.
CREATE TABLE demo_work.invoice_embarcada AS
SELECT v.id_invoice, v.id_ordem_venda, v.data_bl, vi.valor, o.codigo_empresa, o.codigo_moeda, o.fechada,
       ov.codigo_banco, coalesce(fp.percentual_adiantamento, 0) AS percentual_adiantamento
  FROM velta_ven.invoice v
  JOIN demo_work.valor_invoice vi ON vi.id_invoice = v.id_invoice
  JOIN demo_work.ordem o ON o.id_ordem_venda = v.id_ordem_venda
  JOIN velta_ven.ordem_venda ov ON ov.id_ordem_venda = v.id_ordem_venda
  LEFT JOIN velta_ven.forma_pagamento_exportacao fp
    ON fp.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao
 WHERE v.data_bl IS NOT NULL AND vi.valor > 0;

-- Exchange rate of a currency on a day.
CREATE FUNCTION demo_work.taxa(p_moeda bigint, p_data timestamp)
  RETURNS numeric
  LANGUAGE sql STABLE
AS $$
  SELECT mi.valor FROM velta_fin.movimento_indice mi
   WHERE mi.codigo_indice = p_moeda AND mi.data <= p_data
   ORDER BY mi.data DESC LIMIT 1
$$;

------------------------------------------------------------------------------------------
-- Fiscal notes of the billed shipping orders (national currency) and their receivable
-- titles.
------------------------------------------------------------------------------------------

INSERT INTO velta_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,
                                  codigo_cliente, valor_total, sequencial_pedido)
SELECT pe.sequencial_pedido, pe.codigo_empresa,
       10000 + row_number() OVER (PARTITION BY pe.codigo_empresa ORDER BY pe.sequencial_pedido), '1',
       pe.data_faturamento, pe.codigo_cliente,
       round(coalesce(ct.valor_taxa_cambio, demo_work.taxa(o.codigo_moeda, pe.data_faturamento))
             * (SELECT sum(CASE WHEN cp.tipo_unidade = 'P' THEN cp.peso_expedido ELSE cp.quantidade_expedido END
                           * cp.valor)
                  FROM velta_ven.container_produto cp
                 WHERE cp.id_container = ct.id_container), 2),
       pe.sequencial_pedido
  FROM velta_ven.pedido pe
  JOIN velta_ven.container ct ON ct.sequencial_pedido = pe.sequencial_pedido
  JOIN demo_work.ordem o ON o.id_ordem_venda = pe.id_ordem_venda
 WHERE pe.situacao = 'F';

INSERT INTO velta_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          tipo_unidade, quantidade, peso)
SELECT ip.sequencial_item_pedido, ns.sequencial_nota_saida, ip.sequencial_produto, ip.tipo_unidade_medida,
       CASE ip.tipo_unidade_medida WHEN 'P' THEN ip.peso ELSE ip.quantidade END, ip.peso
  FROM velta_mat.nota_saida ns
  JOIN velta_ven.item_pedido ip ON ip.sequencial_pedido = ns.sequencial_pedido;

INSERT INTO velta_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
                                      data_emissao, data_vencimento, valor)
SELECT ns.sequencial_nota_saida, ns.codigo_empresa, ns.codigo_cliente, ns.nota_saida || '/1', ns.data_emissao,
       ns.data_emissao + interval '60 days', ns.valor_total
  FROM velta_mat.nota_saida ns;

INSERT INTO velta_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)
SELECT ns.sequencial_nota_saida, ns.sequencial_pedido
  FROM velta_mat.nota_saida ns;

------------------------------------------------------------------------------------------
-- Exchange contracts: 60% of the shipped invoices were hedged by one. An order paid partly
-- in advance has an advance movement on it, then the balance; movements of closed orders
-- are settled, and each settled movement has its receipt.
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.contrato AS
SELECT ie.id_invoice AS id_contrato_cambio, ie.id_invoice, ie.id_ordem_venda, ie.codigo_empresa, ie.codigo_moeda,
       ie.codigo_banco, ie.valor, ie.fechada, ie.percentual_adiantamento,
       ie.data_bl - interval '10 days' AS data_contrato,
       demo_work.taxa(ie.codigo_moeda, ie.data_bl - interval '10 days') AS taxa
  FROM demo_work.invoice_embarcada ie
 WHERE demo_work.rnd(ie.id_invoice, 90) < 0.6;
ALTER TABLE demo_work.contrato ADD PRIMARY KEY (id_contrato_cambio);

INSERT INTO velta_fin.contrato_cambio (id_contrato_cambio, numero_contrato, codigo_empresa, codigo_banco,
                                       operacao, moeda, data_contrato, valor_contrato, valor_cambio)
SELECT c.id_contrato_cambio, lpad((100000000 + c.id_contrato_cambio * 37)::text, 9, '0'), c.codigo_empresa,
       c.codigo_banco,
       CASE WHEN demo_work.rnd(c.id_contrato_cambio, 91) < 0.5 THEN 'C'
            WHEN demo_work.rnd(c.id_contrato_cambio, 91) < 0.8 THEN 'E' ELSE 'P' END,
       c.codigo_moeda, c.data_contrato, c.valor, round(c.taxa, 4)
  FROM demo_work.contrato c;

UPDATE velta_ven.invoice v
   SET numero_contrato = cc.numero_contrato,
       data_taxa_cambio = cc.data_contrato,
       valor_taxa_cambio = cc.valor_cambio
  FROM velta_fin.contrato_cambio cc
 WHERE cc.id_contrato_cambio = v.id_invoice;

-- The preferred contract of half of the orders that have one.
UPDATE velta_ven.ordem_venda ov
   SET id_contrato_cambio_preferencia = x.id_contrato_cambio
  FROM (SELECT id_ordem_venda, min(id_contrato_cambio) AS id_contrato_cambio
          FROM demo_work.contrato GROUP BY id_ordem_venda) x
 WHERE x.id_ordem_venda = ov.id_ordem_venda AND demo_work.rnd(ov.id_ordem_venda, 92) < 0.5;

INSERT INTO velta_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, id_contrato_cambio, id_invoice,
                                                 codigo_empresa, data_criacao, usuario_criacao, data_movimento,
                                                 valor, adiantamento, observacao, data_liquidacao,
                                                 taxa_conversao)
SELECT row_number() OVER (ORDER BY m.id_contrato_cambio, m.adiantamento DESC), m.id_contrato_cambio,
       m.id_invoice, m.codigo_empresa, m.data_movimento, 'velta_app', m.data_movimento, m.valor, m.adiantamento,
       CASE WHEN m.adiantamento = 1 THEN 'Adiantamento conforme forma de pagamento' END,
       m.data_liquidacao,
       CASE WHEN m.data_liquidacao IS NOT NULL THEN round(demo_work.taxa(m.codigo_moeda, m.data_liquidacao), 4) END
  FROM (SELECT c.id_contrato_cambio, c.id_invoice, c.codigo_empresa, c.codigo_moeda, 1 AS adiantamento,
               round(c.valor * c.percentual_adiantamento / 100, 2) AS valor,
               c.data_contrato AS data_movimento,
               CASE WHEN c.fechada THEN c.data_contrato + interval '2 days' END AS data_liquidacao
          FROM demo_work.contrato c
         WHERE c.percentual_adiantamento > 0
        UNION ALL
        SELECT c.id_contrato_cambio, c.id_invoice, c.codigo_empresa, c.codigo_moeda, 0,
               c.valor - round(c.valor * c.percentual_adiantamento / 100, 2),
               c.data_contrato + interval '15 days',
               CASE WHEN c.fechada THEN c.data_contrato + interval '45 days' END
          FROM demo_work.contrato c
         WHERE c.percentual_adiantamento < 100) m
 WHERE m.valor > 0;

INSERT INTO velta_fin.recebimento_fatura (sequencial_recebimento_fatura, id_movimento_contrato_cambio, id_invoice,
                                          data_recebimento, valor, valor_taxa_cambio, valor_moeda_nacional)
SELECT m.id_movimento_contrato_cambio, m.id_movimento_contrato_cambio, m.id_invoice, m.data_liquidacao, m.valor,
       m.taxa_conversao,
       -- Some receipts record the national amount actually credited.
       CASE WHEN m.id_movimento_contrato_cambio % 4 = 0 THEN round(m.valor * m.taxa_conversao * 0.998, 2) END
  FROM velta_fin.movimento_contrato_cambio m
 WHERE m.data_liquidacao IS NOT NULL;

------------------------------------------------------------------------------------------
-- Payment orders: the advance of every order in production with an advance payment term,
-- and the balance of every invoice of a closed order; items linked to the invoice's
-- contract when there is one.
------------------------------------------------------------------------------------------

CREATE TABLE demo_work.pagamento AS
SELECT row_number() OVER (ORDER BY x.data, x.id_ordem_venda, x.id_invoice NULLS FIRST) AS id_ordem_pagamento, x.*
  FROM (SELECT o.id_ordem_venda, NULL::bigint AS id_invoice, o.codigo_empresa, o.codigo_moeda, ov.codigo_banco,
               'A' AS tipo, (o.data_criacao + interval '8 days')::timestamp(0) AS data,
               round((SELECT sum(oi.quantidade * oi.valor_unitario) FROM velta_ven.ordem_venda_item oi
                       WHERE oi.id_ordem_venda = o.id_ordem_venda) * fp.percentual_adiantamento / 100, 2) AS valor
          FROM demo_work.ordem o
          JOIN velta_ven.ordem_venda ov ON ov.id_ordem_venda = o.id_ordem_venda
          JOIN velta_ven.forma_pagamento_exportacao fp
            ON fp.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao
         WHERE o.categoria = 'C' AND o.estagio >= 1 AND fp.percentual_adiantamento > 0
           AND o.data_criacao + interval '8 days' < demo_work.hoje()
        UNION ALL
        SELECT ie.id_ordem_venda, ie.id_invoice, ie.codigo_empresa, ie.codigo_moeda, ie.codigo_banco, 'S',
               (ie.data_bl + interval '40 days')::timestamp(0),
               round(ie.valor * (1 - ie.percentual_adiantamento / 100), 2)
          FROM demo_work.invoice_embarcada ie
         WHERE ie.fechada) x
 WHERE x.valor > 0;

INSERT INTO velta_fin.ordem_pagamento (id_ordem_pagamento, codigo_empresa, numero_ordem_pagamento, data,
                                       codigo_banco, codigo_indice, valor)
SELECT p.id_ordem_pagamento, p.codigo_empresa,
       row_number() OVER (PARTITION BY p.codigo_empresa ORDER BY p.id_ordem_pagamento), p.data, p.codigo_banco,
       p.codigo_moeda, p.valor
  FROM demo_work.pagamento p;

INSERT INTO velta_fin.ordem_pagamento_item (id_ordem_pagamento_item, id_ordem_pagamento, id_ordem_venda,
                                            id_invoice, valor_vinculado, tipo)
SELECT p.id_ordem_pagamento, p.id_ordem_pagamento, p.id_ordem_venda, p.id_invoice, p.valor, p.tipo
  FROM demo_work.pagamento p;

INSERT INTO velta_fin.ordem_pagamento_contrato (id_ordem_pagamento_contrato, id_ordem_pagamento_item,
                                                id_contrato_cambio, valor_vinculado)
SELECT row_number() OVER (ORDER BY p.id_ordem_pagamento), p.id_ordem_pagamento, c.id_contrato_cambio, p.valor
  FROM demo_work.pagamento p
  JOIN demo_work.contrato c
    ON c.id_contrato_cambio = coalesce(p.id_invoice,
                                       (SELECT min(c2.id_contrato_cambio) FROM demo_work.contrato c2
                                         WHERE c2.id_ordem_venda = p.id_ordem_venda));

------------------------------------------------------------------------------------------
-- Discounts granted on some billed invoices, against one of their receivable titles.
------------------------------------------------------------------------------------------

INSERT INTO velta_ven.ordem_venda_desconto (id_ordem_venda_desconto, id_ordem_venda, id_invoice,
                                            sequencial_titulo_receber, valor, data_taxa_cambio,
                                            valor_taxa_cambio, motivo)
SELECT row_number() OVER (ORDER BY x.id_invoice), x.id_ordem_venda, x.id_invoice, x.titulo,
       150 + (x.id_invoice % 19) * 100, x.data, round(demo_work.taxa(x.codigo_moeda, x.data), 5),
       (ARRAY['Avaria em caixas na descarga', 'Diferença de peso na chegada', 'Atraso no embarque',
              'Bonificação comercial'])[1 + (x.id_invoice % 4)::integer]
  FROM (SELECT v.id_invoice, v.id_ordem_venda, o.codigo_moeda, v.data_bl + interval '50 days' AS data,
               (SELECT min(ct.sequencial_pedido) FROM velta_ven.container ct
                  JOIN velta_fin.titulo_receber tr ON tr.sequencial_titulo_receber = ct.sequencial_pedido
                 WHERE ct.id_invoice = v.id_invoice) AS titulo
          FROM velta_ven.invoice v
          JOIN demo_work.ordem o ON o.id_ordem_venda = v.id_ordem_venda
         WHERE o.fechada AND v.data_bl IS NOT NULL AND demo_work.rnd(v.id_invoice, 93) < 0.06) x
 WHERE x.titulo IS NOT NULL;

------------------------------------------------------------------------------------------
-- Ledger accounts of the export expenses and the planned expenses of the shipped invoices.
------------------------------------------------------------------------------------------

INSERT INTO velta_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao, ativa,
                                      possui_centro_custo, codigo_conta_contabil_pai)
SELECT e.codigo_empresa * 100 + c.n, e.codigo_empresa, c.conta, c.conta, c.descricao, 1, 0,
       CASE WHEN c.n > 1 THEN e.codigo_empresa * 100 + 1 END
  FROM (VALUES (1), (2)) e (codigo_empresa)
 CROSS JOIN (VALUES (1, '3.1.05', 'Despesas de exportação'),
                    (2, '3.1.05.01', 'Frete internacional'),
                    (3, '3.1.05.02', 'Despachante aduaneiro'),
                    (4, '3.1.05.03', 'Armazenagem e estufagem'),
                    (5, '3.1.05.04', 'Seguro internacional')) c (n, conta, descricao);

INSERT INTO velta_ven.invoice_despesa_previsao (id_invoice_despesa_previsao, id_invoice, codigo_empresa,
                                                codigo_conta_contabil, data_previsao, valor, data_criacao,
                                                usuario_criacao)
SELECT row_number() OVER (ORDER BY v.id_invoice, c.n), v.id_invoice, v.codigo_empresa_faturamento,
       v.codigo_empresa_faturamento * 100 + c.n, v.data_bl + interval '30 days',
       c.base + (v.id_invoice % 7) * 50, v.data_bl, 'velta_app'
  FROM velta_ven.invoice v
 CROSS JOIN (VALUES (2, 2800), (3, 650), (4, 420)) c (n, base)
 WHERE v.data_bl IS NOT NULL AND v.codigo_empresa_faturamento IN (1, 2)
   AND (c.n <> 4 OR v.id_invoice % 3 = 0);
