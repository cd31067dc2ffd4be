-- Order 100 of company 1 with invoices 50 and 51. Invoice 50 has two bank sendings and three
-- containers: CONT-A with two content lines and no shipping order yet (a test releases it),
-- CONT-B linked only through its own shipping order 901 (load list 8, a fiscal note, lots
-- loaded), CONT-C linked only through its content lines, to orders 902 and 903 (the later key
-- with the earlier date). Invoice 51 has one sending and CONT-D with order 904.
-- Foreign keys are not checked here: the fixture names only what the tabs read.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES (1, 'Frigorífico Teste S.A.', 'Frigoteste');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1);
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (10, 'Importador Dez', 10);
INSERT INTO velta_fin.representante (codigo_representante, razao_social) VALUES (3, 'Agente Três');
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (1, 1001, 'Picanha'), (2, 1002, 'Alcatra');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, codigo_cliente, codigo_agente,
                                   codigo_moeda, usuario_criacao)
VALUES (100, 1, 'Ordem das invoices', 'C', 10, 3, 1, 'ana');
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice, modo_transporte) VALUES
  (50, 100, 'INV-50', 'M'), (51, 100, 'INV-51', 'M');
INSERT INTO velta_ven.invoice_envio_banco (id_invoice_envio_banco, id_invoice, numero_courrier, detalhes) VALUES
  (1, 50, 'CR-1', 'Originais ao banco'), (2, 50, 'CR-2', NULL), (3, 51, 'CR-9', 'Da outra invoice');
SELECT setval('velta_ven.sq_invoice_envio_banco', 3);
INSERT INTO velta_ven.romaneio (sequencial_romaneio, data_romaneio) VALUES (8, '2024-04-02');
INSERT INTO velta_ven.pedido (sequencial_pedido, codigo_empresa, data_pedido, sequencial_romaneio, codigo_cliente,
                              codigo_representante, id_ordem_venda) VALUES
  (901, 1, '2024-04-01', 8, 10, 3, 100),
  (902, 1, '2024-05-10', NULL, 10, 3, 100),
  (903, 1, '2024-05-01', NULL, 10, 3, 100),
  (904, 1, '2024-06-01', NULL, 10, 3, 100);
SELECT setval('velta_ven.sq_pedido', 1000);
INSERT INTO velta_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
                                   quantidade, peso) VALUES
  (9011, 901, 1, 'P', 1000, 1000), (9012, 901, 2, 'U', 40, 800),
  (9021, 902, 1, 'P', 300, 300), (9031, 903, 2, 'P', 200, 200), (9041, 904, 1, 'P', 50, 50);
SELECT setval('velta_ven.sq_item_pedido', 10000);
INSERT INTO velta_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, quantidade) VALUES
  (1, 9011, 400.5, 20), (2, 9011, 500, 25), (3, 9012, 790, 40);
INSERT INTO velta_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido) VALUES
  (1, 1, 1502, 901), (2, 1, 1501, 901);
INSERT INTO velta_ven.container (id_container, id_invoice, numero_container, sequencial_pedido) VALUES
  (60, 50, 'CONT-A', NULL), (61, 50, 'CONT-B', 901), (62, 50, 'CONT-C', NULL), (63, 51, 'CONT-D', 904);
INSERT INTO velta_ven.container_produto (id_container_produto, id_container, codigo_empresa, sequencial_produto,
                                         tipo_unidade, quantidade, sequencial_pedido, sequencial_item_pedido) VALUES
  (1, 60, 1, 1, 'P', 120, NULL, NULL), (2, 60, 1, 2, 'U', 12, NULL, NULL),
  (3, 61, 1, 1, 'P', 1000, NULL, NULL),
  (4, 62, 1, 1, 'P', 300, 902, 9021), (5, 62, 1, 2, 'P', 200, 903, 9031);
SELECT setval('velta_ven.sq_container_produto', 100);
SET session_replication_role = origin;
