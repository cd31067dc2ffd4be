-- Order 100 of company 1 with invoices 50 (INV-50, sea, port of origin 1), 51 (INV-51, air,
-- no port) and two invoices both numbered INV-DUP; order 200 with invoice 70 INV-OUTRA.
-- Containers of invoice 50: 80 local CONT-L with two content lines, a criterion, a
-- certificate and a shipping mark; 81 warehouse CONT-T; 82 both CONT-A released (shipping
-- order 901 with a lot loaded). Invoice 51: 83 warehouse CONT-W with its seal. Carrier 5 and
-- supplier 7 are active, carrier 6 and supplier 8 inactive. Company 1 masks SD, RE and the
-- container number. Container 83 is an indirect export of supplier 7 linked to its entry note
-- 500; note 501 of the same supplier is free.
-- Foreign keys are not checked here: the fixture names only what the containers read.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES (1, 'Frigorífico Teste S.A.', 'Frigoteste');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1);
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.entidade (id_entidade, razao_social, ativa) VALUES
  (5, 'Transportes Cinco', 1), (6, 'Transportes Seis', 0), (7, 'Fornecedor Sete', 1), (8, 'Fornecedor Oito', 0);
INSERT INTO velta_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES
  (5, 'Transportes Cinco', 5), (6, 'Transportes Seis', 6);
INSERT INTO velta_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES
  (7, 'Fornecedor Sete', 7), (8, 'Fornecedor Oito', 8);
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 1001, 'Picanha'), (2, 1002, 'Alcatra');
INSERT INTO velta_ven.armazem_exportacao (id_armazem_exportacao, nome) VALUES (4, 'Armazém do Porto');
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, mascara_numero_container, mascara_numero_sd, mascara_numero_re)
VALUES (1, 'LLLL 999999-9', ' 99/9999999 ', '99/9999999-999');
INSERT INTO velta_ven.porto (sequencial_porto, descricao, modo_transporte) VALUES (1, 'Santos', 'M');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, codigo_cliente, codigo_agente,
                                   codigo_moeda, usuario_criacao) VALUES
  (100, 1, 'Ordem dos containers', 'C', 10, 3, 1, 'ana'),
  (200, 1, 'Outra ordem', 'C', 10, 3, 1, 'ana');
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice, modo_transporte, porto_origem) VALUES
  (50, 100, 'INV-50', 'M', 1), (51, 100, 'INV-51', 'A', NULL), (52, 100, 'INV-DUP', 'M', 1),
  (53, 100, 'INV-DUP', 'M', 1), (70, 200, 'INV-OUTRA', 'M', 1);
INSERT INTO velta_ven.pedido (sequencial_pedido, codigo_empresa, data_pedido, codigo_cliente, id_ordem_venda) VALUES
  (901, 1, '2026-04-01', 10, 100);
SELECT setval('velta_ven.sq_pedido', 1000);
INSERT INTO velta_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,
                                   quantidade, peso) VALUES (9011, 901, 1, 'P', 100, 100);
SELECT setval('velta_ven.sq_item_pedido', 10000);
INSERT INTO velta_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, quantidade) VALUES
  (1, 9011, 50, 2);
INSERT INTO velta_ven.container (id_container, id_invoice, numero_container, tipo_estufagem, cambio, lacre,
                                 id_armazem_exportacao, sequencial_transportadora, placa_veiculo, sequencial_pedido,
                                 valor_taxa_cambio, exportacao_indireta) VALUES
  (80, 50, 'CONT-L', 'L', 'M', NULL, NULL, NULL, NULL, NULL, 0, 0),
  (81, 50, 'CONT-T', 'T', 'M', NULL, NULL, NULL, NULL, NULL, 0, 0),
  (82, 50, 'CONT-A', 'A', 'M', 'L-82', NULL, NULL, NULL, 901, 0, 0),
  (83, 51, 'CONT-W', 'T', 'M', 'L-83', 4, 5, 'ABC1234', NULL, 0, 0);
SELECT setval('velta_ven.sq_container', 100);
INSERT INTO velta_ven.container_produto (id_container_produto, id_container, codigo_empresa, sequencial_produto,
                                         tipo_unidade, quantidade) VALUES
  (1, 80, 1, 1, 'P', 120), (2, 80, 1, 2, 'U', 12), (3, 82, 1, 1, 'P', 100);
SELECT setval('velta_ven.sq_container_produto', 100);
INSERT INTO velta_ven.criterio_expedicao_container (id_container_produto, id_container, codigo_empresa,
                                                    sequencial_produto, data_inicial, data_final, quantidade) VALUES
  (1, 80, 1, 1, '2026-01-01', '2026-01-31', 120);
INSERT INTO velta_ven.container_certificado (id_container, tipo, numero) VALUES (80, 'SA', 'CS-1');
INSERT INTO velta_ven.container_shiping (id_container, shiping_mark) VALUES (80, 'MARCA 80');
INSERT INTO velta_fis.modelo_documento_efd (codigo, descricao) VALUES ('55', 'NF-e');
INSERT INTO velta_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, nota_entrada,
                                    data_entrada, codigo_modelo_documento, situacao) VALUES
  (500, 1, 7, 'NFE', '1', 7001, '2026-03-01', '55', 'F'), (501, 1, 7, 'NFE', '1', 7002, '2026-03-05', '55', 'F');
UPDATE velta_ven.container SET exportacao_indireta = 1, codigo_fornecedor_ind = 7 WHERE id_container = 83;
INSERT INTO velta_ven.container_export_indireta (id_container, sequencial_nota_entrada) VALUES (83, 500);
UPDATE velta_ven.container_produto SET sequencial_pedido = 901, sequencial_item_pedido = 9011 WHERE id_container = 82;
SET session_replication_role = origin;
