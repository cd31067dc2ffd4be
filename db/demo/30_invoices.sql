-- Demo data, step 3: invoices of the contract orders, their containers with contents and
-- shipping criteria, and the domestic shipping orders (with load lists and items) of the
-- containers released for shipment. What is loaded comes with the lots (40_production.sql).
--
-- Container j (from 0) of an order with K containers takes, of every item, the boxes k
-- (from 0) with floor(k * K / n_caixas) = j. The first n_carregados containers are
-- released and loaded; in stage 2 the first container may be released with nothing loaded.
SELECT setseed(0.42) \g /dev/null

CREATE TABLE demo_work.invoice AS
SELECT row_number() OVER (ORDER BY o.id_ordem_venda, n.ord) AS id_invoice, o.id_ordem_venda, n.ord
  FROM demo_work.ordem o
 CROSS JOIN LATERAL generate_series(0, o.n_invoices - 1) n (ord);
ALTER TABLE demo_work.invoice ADD PRIMARY KEY (id_invoice);
CREATE INDEX ON demo_work.invoice (id_ordem_venda, ord);
ANALYZE demo_work.invoice;

CREATE TABLE demo_work.container AS
SELECT row_number() OVER (ORDER BY o.id_ordem_venda, j.ord) AS id_container, o.id_ordem_venda, j.ord,
       o.n_containers, i.id_invoice,
       j.ord < o.n_carregados AS carregado,
       j.ord < o.n_carregados OR (o.liberado_sem_carga AND j.ord = 0) AS liberado,
       j.ord < o.n_carregados
         AND (o.estagio = 4 OR demo_work.rnd(o.id_ordem_venda * 10 + j.ord, 60) < 0.7) AS faturado,
       -- Loaded containers left before today; the others are planned for the shipment date.
       CASE WHEN j.ord < o.n_carregados
            THEN least(o.data_embarque + j.ord * interval '5 days',
                       demo_work.hoje() - (o.n_containers - j.ord + 1) * interval '2 days')
            ELSE greatest(o.data_embarque + j.ord * interval '5 days', demo_work.hoje() + interval '3 days')
       END::timestamp(0) AS data_carregamento
  FROM demo_work.ordem o
 CROSS JOIN LATERAL generate_series(0, o.n_containers - 1) j (ord)
  JOIN demo_work.invoice i ON i.id_ordem_venda = o.id_ordem_venda AND i.ord = j.ord % o.n_invoices;
ALTER TABLE demo_work.container ADD PRIMARY KEY (id_container);
CREATE INDEX ON demo_work.container (id_ordem_venda, ord);
CREATE INDEX ON demo_work.container (id_invoice);
ANALYZE demo_work.container;

-- Boxes of each item in each container.
CREATE TABLE demo_work.carga AS
SELECT c.id_container, i.id_ordem_venda_item, i.idx,
       (ceil((c.ord + 1) * i.n_caixas::numeric / c.n_containers)
        - ceil(c.ord * i.n_caixas::numeric / c.n_containers))::integer AS n_caixas
  FROM demo_work.container c
  JOIN demo_work.item i ON i.id_ordem_venda = c.id_ordem_venda;
CREATE INDEX ON demo_work.carga (id_container, idx);
ANALYZE demo_work.carga;

------------------------------------------------------------------------------------------
-- Invoices
------------------------------------------------------------------------------------------

INSERT INTO velta_ven.invoice (
  id_invoice, id_ordem_venda, numero_invoice, numero_reserva, nome_navio, dead_line_carga, numero_bl,
  data_bl, data_expectativa_saida, data_expectativa_chegada, dados_banco, banco_co_responsavel,
  numero_contrato, data_taxa_cambio, valor_taxa_cambio, numero_sd, numero_re, data_sd, modo_transporte,
  id_companhia_transporte, porto_origem, porto_destino, observacao, data_averbacao_sd,
  data_aprovacao_documento, data_assinatura_documento, codigo_empresa_faturamento, dead_line_draft,
  percentual_comissao, tipo_comissao, dados_banco_comissao, codigo_agente, codigo_despachante,
  tipo_declaracao_exp, numero_declaracao_exp, data_declaracao_exp, data_entrega_documento,
  valor_previsto, numero_ruc)
SELECT i.id_invoice, i.id_ordem_venda,
       CASE WHEN o.codigo_empresa = 2
            THEN lpad((row_number() OVER (PARTITION BY o.codigo_empresa = 2 ORDER BY i.id_invoice))::text, 6, '0')
                 || '/VR'
            WHEN o.n_invoices > 1 THEN o.numero_referencia || '-' || (i.ord + 1)
            ELSE o.numero_referencia END,
       'BK' || (7300000 + i.id_invoice * 13),
       x.navio,
       c.primeira - interval '2 days',
       CASE WHEN c.embarcada THEN x.prefixo || (500000000 + i.id_invoice * 7) END,
       CASE WHEN c.embarcada THEN c.primeira + interval '3 days' END,
       c.primeira + interval '3 days',
       c.primeira + interval '3 days' + (25 + o.id_pais) * interval '1 day',
       ov.banco_exterior, ov.banco_co_responsavel,
       NULL, NULL, 0,
       CASE WHEN c.embarcada THEN lpad((2400000000 + i.id_invoice)::text, 10, '0') END,
       CASE WHEN c.embarcada THEN lpad((240000000000 + i.id_invoice * 1000 + 1)::text, 12, '0') END,
       CASE WHEN c.embarcada THEN c.primeira - interval '1 day' END,
       x.modo, x.companhia,
       CASE o.codigo_empresa WHEN 1 THEN 3 WHEN 2 THEN 2 ELSE 1 END,
       o.porto_destino,
       CASE WHEN i.id_invoice % 9 = 0 THEN 'Documentos originais via courier ao banco do importador.' END,
       CASE WHEN c.embarcada THEN c.primeira + interval '4 days' END,
       CASE WHEN o.fechada THEN c.primeira + interval '6 days' END,
       CASE WHEN o.fechada THEN c.primeira + interval '7 days' END,
       o.codigo_empresa,
       c.primeira - interval '4 days',
       ov.percentual_comissao, ov.tipo_comissao, ov.dados_banco, ov.codigo_agente, ov.codigo_despachante,
       2,
       CASE WHEN c.embarcada THEN to_char(c.primeira, 'YY') || 'BR' || lpad((1000000 + i.id_invoice)::text, 10, '0') END,
       CASE WHEN c.embarcada THEN c.primeira - interval '1 day' END,
       CASE WHEN o.fechada THEN c.primeira + interval '12 days' END,
       NULL,
       CASE WHEN c.embarcada THEN to_char(c.primeira, 'YY') || 'BR' || (80000000 + i.id_invoice) || '-0001' END
  FROM demo_work.invoice i
  JOIN demo_work.ordem o ON o.id_ordem_venda = i.id_ordem_venda
  JOIN velta_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda
 CROSS JOIN LATERAL (
        SELECT min(dc.data_carregamento) AS primeira, bool_or(dc.carregado) AS embarcada
          FROM demo_work.container dc
         WHERE dc.id_invoice = i.id_invoice) c
 CROSS JOIN LATERAL (
        SELECT CASE WHEN demo_work.rnd(i.id_invoice, 61) < 0.03 THEN 'A' ELSE 'M' END AS modo,
               CASE WHEN demo_work.rnd(i.id_invoice, 61) < 0.03 THEN 6
                    ELSE 1 + (i.id_invoice % 5)::integer END AS companhia,
               CASE WHEN demo_work.rnd(i.id_invoice, 61) < 0.03 THEN 'LA ' || (4000 + i.id_invoice % 900)
                    ELSE (ARRAY['Maersk Santos', 'MSC Aurora', 'CMA CGM Rio Grande', 'Hapag Express Berlin',
                                'COSCO Pacific Star'])[1 + i.id_invoice % 5]
                         || ' ' || (100 + i.id_invoice % 37) || 'N' END AS navio,
               CASE WHEN demo_work.rnd(i.id_invoice, 61) < 0.03 THEN 'AWB' ELSE 'BL' END AS prefixo
       ) x;

-- The branch numbers its invoices from the head office's counter: the number in the head
-- office's mask ('000000/LL'), '/', the head office's suffix.
UPDATE velta_ven.parametro_exportacao
   SET ultimo_numero_invoice = (SELECT count(*) FROM velta_ven.invoice WHERE codigo_empresa_faturamento = 2)
 WHERE codigo_empresa = 1;

-- History of the invoices; each invoice takes over the situation of its latest row.
INSERT INTO velta_ven.ordem_venda_historico (id_ordem_venda_historico, id_invoice, descricao, data,
                                             id_situacao_invoice, data_criacao, usuario_criacao)
SELECT row_number() OVER (ORDER BY x.id_invoice, x.data), x.id_invoice, x.descricao, x.data, x.situacao,
       x.data, 'velta_app'
  FROM (SELECT i.id_invoice, 'Invoice emitida' AS descricao, o.data_criacao + interval '5 days' AS data, 1 AS situacao
          FROM demo_work.invoice i
          JOIN demo_work.ordem o ON o.id_ordem_venda = i.id_ordem_venda
        UNION ALL
        SELECT v.id_invoice, 'Reserva confirmada - ' || v.numero_reserva, o.data_criacao + interval '10 days', 2
          FROM velta_ven.invoice v
          JOIN demo_work.ordem o ON o.id_ordem_venda = v.id_ordem_venda
         WHERE v.data_bl IS NULL AND v.id_invoice % 2 = 0
        UNION ALL
        SELECT v.id_invoice, 'Embarque confirmado - BL ' || v.numero_bl, v.data_bl, 3
          FROM velta_ven.invoice v
         WHERE v.data_bl IS NOT NULL
        UNION ALL
        SELECT v.id_invoice, 'Documentos enviados ao banco', v.data_entrega_documento,
               CASE WHEN v.id_invoice % 3 = 0 THEN 4 ELSE 5 END
          FROM velta_ven.invoice v
         WHERE v.data_entrega_documento IS NOT NULL) x;

INSERT INTO velta_ven.invoice_envio_banco (id_invoice_envio_banco, id_invoice, numero_courrier, detalhes)
SELECT row_number() OVER (ORDER BY v.id_invoice), v.id_invoice, 'DHL ' || (3300000000 + v.id_invoice * 11),
       'Originais: invoice, packing list, BL, certificado sanitário e certificado de origem.'
  FROM velta_ven.invoice v
 WHERE v.data_entrega_documento IS NOT NULL;

------------------------------------------------------------------------------------------
-- Shipping orders of the released containers, with their load lists and items (the loaded
-- quantities are set once the lots are loaded).
------------------------------------------------------------------------------------------

INSERT INTO velta_ven.romaneio (sequencial_romaneio, data_romaneio, placa_veiculo, placa_carreta,
                                sequencial_transportadora, codigo_motorista)
SELECT c.id_container, c.data_carregamento - interval '1 day',
       x.placa, 'CRT' || (1000 + c.id_container % 9000), 1 + (c.id_container % 3)::integer,
       11 + (c.id_container % 4)::integer
  FROM demo_work.container c
 CROSS JOIN LATERAL (
        SELECT chr(65 + (c.id_container % 26)::integer) || chr(65 + (c.id_container / 26 % 26)::integer)
               || chr(65 + (c.id_container / 676 % 26)::integer) || (c.id_container % 10)
               || chr(65 + (c.id_container / 7 % 10)::integer) || lpad((c.id_container % 100)::text, 2, '0')
               AS placa) x
 WHERE c.liberado;

INSERT INTO velta_ven.pedido (sequencial_pedido, codigo_empresa, data_pedido, data_faturamento, situacao,
                              sequencial_romaneio, codigo_cliente, codigo_representante, id_ordem_venda)
SELECT c.id_container, o.codigo_empresa, c.data_carregamento - interval '2 days',
       CASE WHEN c.faturado THEN c.data_carregamento + interval '1 day' END,
       CASE WHEN c.faturado THEN 'F' END,
       c.id_container, o.codigo_cliente, o.codigo_agente, o.id_ordem_venda
  FROM demo_work.container c
  JOIN demo_work.ordem o ON o.id_ordem_venda = c.id_ordem_venda
 WHERE c.liberado;

INSERT INTO velta_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                                   tipo_unidade_medida, quantidade, peso)
SELECT g.id_container * 10 + g.idx, g.id_container, i.sequencial_produto, i.tipo_unidade, g.n_caixas,
       g.n_caixas * i.peso_caixa
  FROM demo_work.carga g
  JOIN demo_work.container c ON c.id_container = g.id_container
  JOIN demo_work.item i ON i.id_ordem_venda_item = g.id_ordem_venda_item
 WHERE c.liberado AND g.n_caixas > 0;

------------------------------------------------------------------------------------------
-- Containers, their contents and the side records.
------------------------------------------------------------------------------------------

INSERT INTO velta_ven.container (
  id_container, id_invoice, numero_container, data_carregamento, lacre, lacre_sif, numero_sd, numero_re,
  cambio, data_taxa_cambio, valor_taxa_cambio, valor_previsto, data_prevista, valor_adiantamento,
  data_adiantamento, sequencial_pedido, data_liberacao_expedicao, usuario_liberacao_expedicao,
  observacao_expedicao, tipo_estufagem, id_armazem_exportacao, sequencial_transportadora, placa_veiculo,
  certificado_sanitario1, sd_re_diferente_invoice, valor_frete, frete_companhia, situacao, marca,
  data_abate, data_abate_final, data_producao, data_producao_final, data_validade, data_validade_final,
  valor_seguro, destaca_frete_seguro_nota, faturamento_antecipado, exportacao_indireta,
  codigo_fornecedor_ind)
SELECT c.id_container, c.id_invoice,
       (ARRAY['MSKU', 'MSCU', 'CMAU', 'HLXU', 'CSNU'])[1 + (c.id_invoice % 5)::integer]
         || lpad((1000000 + c.id_container * 7919 % 8999999)::text, 7, '0'),
       c.data_carregamento,
       CASE WHEN c.carregado THEN 'LC' || (600000 + c.id_container) END,
       CASE WHEN c.carregado THEN 'SIF' || (900000 + c.id_container) END,
       v.numero_sd, v.numero_re,
       x.cambio,
       CASE WHEN c.faturado THEN date_trunc('day', c.data_carregamento) END,
       CASE WHEN c.faturado
            THEN (SELECT mi.valor FROM velta_fin.movimento_indice mi
                   WHERE mi.codigo_indice = o.codigo_moeda AND mi.data = date_trunc('day', c.data_carregamento)) END,
       x.valor, c.data_carregamento + interval '30 days', 0, NULL,
       CASE WHEN c.liberado THEN c.id_container END,
       CASE WHEN c.liberado THEN c.data_carregamento - interval '2 days' + interval '9 hours' END,
       CASE WHEN c.liberado THEN CASE WHEN o.codigo_empresa = 2 THEN 'velta_app2' ELSE 'velta_app' END END,
       CASE WHEN c.liberado AND c.id_container % 4 = 0 THEN 'Carregar por último os paletes de miúdos.' END,
       x.estufagem,
       CASE WHEN x.estufagem <> 'L' THEN 1 + (c.id_container % 2)::integer END,
       1 + (c.id_container % 3)::integer,
       r.placa_veiculo,
       CASE WHEN c.carregado
            THEN 'SC ' || lpad(c.id_container::text, 6, '0') || '/' || to_char(c.data_carregamento, 'YYYY') END,
       0,
       CASE WHEN o.codigo_empresa <> 1 AND o.id_incoterms IN (2, 3, 8)
            THEN 1800 + (c.id_container % 17) * 100 END,
       CASE WHEN c.carregado THEN 2500 + (c.id_container % 13) * 75 END,
       CASE WHEN c.faturado THEN 'F' END,
       CASE WHEN c.carregado THEN 'HC ' || (20000 + c.id_container) END,
       CASE WHEN c.carregado THEN c.data_carregamento - interval '35 days' END,
       CASE WHEN c.carregado THEN c.data_carregamento - interval '12 days' END,
       CASE WHEN c.carregado THEN c.data_carregamento - interval '33 days' END,
       CASE WHEN c.carregado THEN c.data_carregamento - interval '10 days' END,
       CASE WHEN c.carregado THEN c.data_carregamento + interval '697 days' END,
       CASE WHEN c.carregado THEN c.data_carregamento + interval '720 days' END,
       CASE WHEN o.id_incoterms = 3 THEN round(x.valor * 0.0011, 2) END,
       0, 0,
       CASE WHEN o.tipo = 'IC' THEN 1 ELSE 0 END,
       CASE WHEN o.tipo = 'IC' THEN 12 + (o.id_ordem_venda % 2)::integer END
  FROM demo_work.container c
  JOIN demo_work.ordem o ON o.id_ordem_venda = c.id_ordem_venda
  JOIN velta_ven.invoice v ON v.id_invoice = c.id_invoice
  LEFT JOIN velta_ven.romaneio r ON r.sequencial_romaneio = c.id_container
 CROSS JOIN LATERAL (
        SELECT CASE WHEN demo_work.rnd(c.id_container, 62) < 0.7 THEN 'N' ELSE 'M' END AS cambio,
               CASE WHEN demo_work.rnd(c.id_container, 63) < 0.85 THEN 'L'
                    WHEN demo_work.rnd(c.id_container, 63) < 0.95 THEN 'T' ELSE 'A' END AS estufagem,
               (SELECT round(sum(g.n_caixas * i.peso_caixa * i.preco_kg), 2)
                  FROM demo_work.carga g
                  JOIN demo_work.item i ON i.id_ordem_venda_item = g.id_ordem_venda_item
                 WHERE g.id_container = c.id_container) AS valor
       ) x;

UPDATE velta_ven.invoice v
   SET valor_previsto = s.valor
  FROM (SELECT id_invoice, sum(valor_previsto) AS valor FROM velta_ven.container GROUP BY id_invoice) s
 WHERE s.id_invoice = v.id_invoice;

-- Contents: one line per container and item, supplied by the company that produces it (a
-- transfer discount when that is not the order's company).
INSERT INTO velta_ven.container_produto (
  id_container_produto, id_container, codigo_empresa, sequencia_embarque, sequencial_produto, tipo_unidade,
  quantidade, valor, valor_unitario_fob, valor_frete, valor_desconto_transferencia,
  permite_carregar_producao_dia, desativar_contrato, desativar_tolerancia_expedicao, descricao_cliente,
  numero_re, local_expedicao, sequencial_item_pedido, sequencial_pedido)
SELECT row_number() OVER (ORDER BY g.id_container, g.idx), g.id_container, o.empresa_produtora, 1,
       i.sequencial_produto, i.tipo_unidade,
       CASE i.tipo_unidade WHEN 'U' THEN g.n_caixas ELSE g.n_caixas * i.peso_caixa END,
       oi.valor_unitario, oi.valor_unitario_fob, oi.valor_frete,
       CASE WHEN o.empresa_produtora <> o.codigo_empresa THEN round(oi.valor_unitario * 0.04, 5) ELSE 0 END,
       p.permite_carregar_producao_dia, 0, CASE WHEN g.idx = 0 AND g.id_container % 11 = 0 THEN 1 ELSE 0 END,
       p.descricao_exportacao, ct.numero_re,
       CASE WHEN ct.tipo_estufagem = 'T' THEN 'A' ELSE 'L' END,
       CASE WHEN c.liberado THEN g.id_container * 10 + g.idx END,
       CASE WHEN c.liberado THEN g.id_container END
  FROM demo_work.carga g
  JOIN demo_work.container c ON c.id_container = g.id_container
  JOIN velta_ven.container ct ON ct.id_container = g.id_container
  JOIN demo_work.ordem o ON o.id_ordem_venda = c.id_ordem_venda
  JOIN demo_work.item i ON i.id_ordem_venda_item = g.id_ordem_venda_item
  JOIN velta_ven.ordem_venda_item oi ON oi.id_ordem_venda_item = i.id_ordem_venda_item
  JOIN velta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE g.n_caixas > 0;

-- Shipping criteria on some lines: a production window with the line's quantity.
INSERT INTO velta_ven.criterio_expedicao_container (id_criterio_exp_container, id_container_produto,
                                                    id_container, codigo_empresa, sequencial_produto,
                                                    data_inicial, data_final, quantidade, usuario_criacao)
SELECT row_number() OVER (ORDER BY cp.id_container_produto), cp.id_container_produto, cp.id_container,
       cp.codigo_empresa, cp.sequencial_produto,
       date_trunc('day', ct.data_carregamento) - interval '45 days',
       date_trunc('day', ct.data_carregamento) - interval '5 days', cp.quantidade, 'velta_app'
  FROM velta_ven.container_produto cp
  JOIN velta_ven.container ct ON ct.id_container = cp.id_container
 WHERE demo_work.rnd(cp.id_container_produto, 64) < 0.15;

-- A few containers not released yet keep the contents an older program wrote: lines without
-- key, their criteria without it either (the container dialog repairs them when it shows).
CREATE TABLE demo_work.sem_chave AS
SELECT c.id_container
  FROM demo_work.container c
 WHERE NOT c.liberado AND demo_work.rnd(c.id_container, 66) < 0.05;
UPDATE velta_ven.criterio_expedicao_container cr SET id_container_produto = NULL
  FROM demo_work.sem_chave s WHERE cr.id_container = s.id_container;
UPDATE velta_ven.container_produto cp SET id_container_produto = NULL
  FROM demo_work.sem_chave s WHERE cp.id_container = s.id_container;

INSERT INTO velta_ven.container_certificado (id_container_certificado, id_container, tipo, numero)
SELECT row_number() OVER (ORDER BY c.id_container), c.id_container, 'SA',
       'SC ' || lpad(c.id_container::text, 6, '0') || '/' || to_char(c.data_carregamento, 'YYYY')
  FROM demo_work.container c
 WHERE c.carregado;

INSERT INTO velta_ven.container_shiping (id_container_shiping, id_container, shiping_mark)
SELECT row_number() OVER (ORDER BY c.id_container), c.id_container, ov.shipping_marks
  FROM demo_work.container c
  JOIN velta_ven.ordem_venda ov ON ov.id_ordem_venda = c.id_ordem_venda
 WHERE ov.codigo_empresa = 1;
