-- A small company with three orders and every kind of lot the query screen counts or leaves
-- out. Foreign keys are not checked here: the fixture names only what the screen reads.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Teste S.A.'), (7, 'Outra Empresa');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1), ('velta_app', 7);
INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 156, 'China');
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social) VALUES (10, 'Cliente Dez');
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (1, 101, 'Produto por unidade'), (2, 102, 'Produto por peso'), (3, 103, 'Produto de estoque');
INSERT INTO velta_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa) VALUES (1, 'Linha 1', 1);
-- 100 open with contract, 200 closed with contract, 300 open without contract
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, numero_referencia_frigorifico, numero_referencia_cliente,
                                   descricao, categoria, pais_destino, codigo_cliente, data_conclusao_expedicao) VALUES
  (100, 1, 'OV-100', 'PO-100', 'Aberta com contrato', 'C', 1, 10, NULL),
  (200, 1, 'OV-200', 'PO-200', 'Fechada com contrato', 'C', 1, 10, '2026-01-10'),
  (300, 1, 'OV-300', 'PO-300', 'Aberta sem contrato', 'S', 1, 10, NULL);
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade) VALUES
  (1001, 100, 1, 10), (1002, 100, 2, 50), (1003, 100, 3, 20), (1004, 100, 1, 5),
  (2001, 200, 1, 8);
-- Plan 10 names order 100 on the plan; plan 20 names it on one item; plan 30 is order 200's.
INSERT INTO velta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, data_programacao, situacao, id_ordem_venda) VALUES
  (10, 1, 'OP dez', '2026-02-01', 'A', 100), (20, 1, 'OP vinte', '2026-02-02', 'A', NULL),
  (30, 1, 'OP trinta', '2026-02-03', 'C', 200);
INSERT INTO velta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda, sequencial_produto, tipo_unidade_medida, data_etiqueta, situacao) VALUES
  (11, 10, NULL, 1, 'U', '2026-02-01', 'A'),
  (21, 20, 100, 2, 'P', '2026-02-02', 'C'),
  (22, 20, NULL, 2, 'P', '2026-02-02', 'X'),
  (31, 30, 200, 1, 'U', '2026-02-03', 'C');
INSERT INTO velta_pcp.lote_entrada (id_lote_entrada, producao, sequencial_produto, id_linha_producao, id_tabela_pcp, id_item_tabela_pcp,
                                    id_ordem_venda, id_item_pedido_lote, expedido, cancelado, data_producao, data_etiqueta, quantidade, peso) VALUES
  -- by unit: two counted, one requisitioned, one not a production lot
  (1, 1, 1, 1, 10, 11, NULL, NULL, 0, 0, '2026-02-01', '2026-02-01', 12, 20.000),
  (2, 1, 1, 1, 10, 11, NULL, NULL, 0, 0, '2026-02-01', '2026-02-01', 12, 20.000),
  (3, 1, 1, 1, 10, 11, NULL, NULL, 0, 0, '2026-02-01', '2026-02-01', 12, 20.000),
  (4, 0, 1, 1, 10, 11, NULL, NULL, 0, 0, '2026-02-01', '2026-02-01', 12, 20.000),
  -- by weight: 10.5 + 4.5 counted; item 22 names no order and its plan neither
  (5, 1, 2, 1, 20, 21, NULL, NULL, 0, 0, '2026-02-02', '2026-02-02', 3, 10.500),
  (6, 1, 2, 1, 20, 21, NULL, NULL, 0, 0, '2026-02-02', '2026-02-02', 2, 4.500),
  (7, 1, 2, 1, 20, 22, NULL, NULL, 0, 0, '2026-02-02', '2026-02-02', 2, 99.000),
  -- tied directly to order 100 (plan 10 has an item of product 1, plan 20 of product 2):
  -- counted only where the product has no weight from plan items
  (8, 1, 1, 1, 10, NULL, 100, NULL, 0, 0, '2026-02-05', '2026-02-05', 4, 7.250),
  (9, 1, 1, 1, 10, NULL, 100, NULL, 1, 0, '2026-02-05', '2026-02-05', 4, 100.000),
  (10, 1, 1, 1, 10, NULL, 100, NULL, 0, 1, '2026-02-05', '2026-02-05', 4, 100.000),
  -- order 200's production
  (11, 1, 1, 1, 30, 31, NULL, NULL, 0, 0, '2026-02-03', '2026-02-03', 6, 9.000);
INSERT INTO velta_ven.requisicao_produto_item (id_requisicao_produto_item, id_lote_entrada, sequencial_produto) VALUES (1, 3, 1);
-- Shipped: shipping order 900 is loaded in a container of order 100's invoice; 901 is not.
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda) VALUES (50, 100);
INSERT INTO velta_ven.container (id_container, id_invoice, sequencial_pedido) VALUES (60, 50, 900);
INSERT INTO velta_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida) VALUES
  (70, 900, 1, 'U'), (71, 900, 2, 'P'), (72, 901, 1, 'U');
INSERT INTO velta_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES
  (80, 70, 1), (81, 70, 1), (82, 70, 1), (83, 71, 5.000), (84, 71, 2.000), (85, 72, 1);
-- What the export order list's record statement joins: the national currency and the
-- company's export parameters.
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa) VALUES (1);
SET session_replication_role = origin;
