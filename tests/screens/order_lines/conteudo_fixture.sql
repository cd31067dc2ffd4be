-- Order 100 of company 1 (billing company of invoice 50) with three items: Picanha (501,
-- weight, sale 2.3, FOB 2.0), Alcatra (502, units, sale 10 or 10.5 on two items, FOB 9) and
-- Maminha (503, weight) only in order 200; company 2 stores at the warehouse. Invoice 50:
-- container 60 local and empty; 61 a warehouse container with dispatch invoice 900 (shipping
-- order 800, storage dispatch 70 of the order); 62 of both kinds with lines of companies 1
-- (sequence 1) and 2 (sequence 2), Picanha of company 1 having criteria; 63 written by an
-- older program: two lines without key and criteria without key; 64 released.
-- Export parameters: fixed prices, sequence suggested ("I"), FOB basis.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES
  (1, 'Frigorífico Teste S.A.', 'Frigoteste'), (2, 'Armazém Dois Ltda.', 'Armazém'), (3, 'Filial Três', 'Três');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1);
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional, calculo_faturamento) VALUES (1, 1, 'METODO_J');
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, permite_alterar_vlr_container, tipo_transferencia,
                                            utiliza_valor_base_fob, mascara_numero_re)
  VALUES (1, 0, 'I', 1, '99/9999999-999');
INSERT INTO velta_pcp.idioma (id_idioma, descricao) VALUES (2, 'Inglês');
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao, permite_carregar_producao_dia) VALUES
  (11, 501, 'Picanha', 0), (12, 502, 'Alcatra', 1), (13, 503, 'Maminha', 0);
INSERT INTO velta_ven.produto_pcp (sequencial_produto, id_idioma, descricao) VALUES
  (11, 2, 'Rump cap'), (12, 2, 'Top sirloin');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, id_idioma, usuario_criacao)
  VALUES (100, 1, 'Ordem dos containers', 'C', 2, 'ana'), (200, 1, 'Outra ordem', 'C', 2, 'ana');
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade, quantidade,
                                        valor_unitario, valor_unitario_fob, valor_frete) VALUES
  (1, 100, 11, 'P', 5000, 2.3, 2.0, 0.3), (2, 100, 12, 'U', 400, 10, 9, 1), (3, 100, 12, 'U', 100, 10.5, 9.5, 1),
  (4, 200, 13, 'P', 100, 7, 6, 1);
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice, modo_transporte, codigo_empresa_faturamento)
  VALUES (50, 100, 'INV-50', 'M', 1);
INSERT INTO velta_ven.pedido (sequencial_pedido, codigo_empresa, data_pedido, id_ordem_venda) VALUES
  (800, 1, '2026-03-01', 100), (810, 1, '2026-03-05', 100);
INSERT INTO velta_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido) VALUES
  (900, 1, 4501, 800), (910, 1, 4502, 810);
INSERT INTO velta_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade,
                                          quantidade, peso) VALUES
  (1, 900, 11, 'P', 40, 1000.5), (2, 900, 12, 'U', 30, 600);
INSERT INTO velta_ven.remessa_armazenagem (id_remessa_armazenagem, sequencial_pedido, id_ordem_venda,
                                           codigo_empresa_armazenagem) VALUES (70, 800, 100, 2);
INSERT INTO velta_ven.remessa_armazenagem_item (id_remessa_armazenagem_item, id_remessa_armazenagem, sequencial_produto,
                                                quantidade) VALUES (1, 70, 11, 1000), (2, 70, 12, 30);
INSERT INTO velta_ven.container (id_container, id_invoice, numero_container, tipo_estufagem, sequencial_nota_remessa,
                                 sequencial_pedido, usuario_liberacao_expedicao) VALUES
  (60, 50, 'CONT-L', 'L', NULL, NULL, NULL), (61, 50, 'CONT-T', 'T', 900, NULL, NULL),
  (62, 50, 'CONT-A', 'A', NULL, NULL, NULL), (63, 50, 'CONT-V', 'L', NULL, NULL, NULL),
  (64, 50, 'CONT-R', 'L', NULL, 810, 'ana');
INSERT INTO velta_ven.container_produto (id_container_produto, id_container, codigo_empresa, sequencia_embarque,
                                         sequencial_produto, tipo_unidade, quantidade, valor, valor_unitario_fob,
                                         valor_frete, valor_desconto_transferencia, quantidade_expedido, peso_expedido,
                                         local_expedicao, sequencial_pedido) VALUES
  (1, 62, 1, 1, 11, 'P', 100, 2.3, 2.0, 0.3, 0, NULL, NULL, 'L', NULL),
  (2, 62, 2, 2, 12, 'U', 20, 10, 9, 1, 0.5, 18, 360, 'A', NULL),
  (NULL, 63, 1, 1, 11, 'P', 50, 2.3, 2.0, 0.3, 0, NULL, NULL, 'L', NULL),
  (NULL, 63, 1, 1, 12, 'U', 10, 10, 9, 1, 0, NULL, NULL, 'L', NULL),
  (5, 64, 1, 1, 11, 'P', 70, 2.3, 2.0, 0.3, 0, NULL, NULL, 'L', 810),
  (6, 64, 1, 1, 12, 'U', 5, 10, 9, 1, 0, NULL, NULL, 'L', NULL);
SELECT setval('velta_ven.sq_container_produto', 100);
INSERT INTO velta_ven.criterio_expedicao_container (id_criterio_exp_container, id_container_produto, id_container,
                                                    codigo_empresa, sequencial_produto, data_inicial, data_final,
                                                    quantidade, usuario_criacao) VALUES
  (1, 1, 62, 1, 11, '2026-02-01', '2026-02-10', 40, 'ana'),
  (2, NULL, 63, 1, 11, '2026-02-01', '2026-02-05', 20, 'ana');
SELECT setval('velta_ven.sq_criterio_exp_container', 100);
SET session_replication_role = origin;
