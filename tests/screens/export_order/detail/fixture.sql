-- Company 1 (head office) uses proformas; company 2 is its branch. A market that requires
-- counter-marks. Orders of company 1: 100 with contract, direct export, a proforma, one
-- invoice and that market; 200 with contract, indirect export from stock, shipment closed;
-- 300 without contract but with a proforma still linked; 400 of the branch. Foreign keys
-- are not checked here: the fixture names only what the detail screen reads.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES
  (1, 'Frigorífico Teste S.A.', 'Frigoteste'), (2, 'Filial Dois Ltda.', 'Dois');
INSERT INTO velta_fis.filial (codigo_empresa_filial, codigo_empresa) VALUES (2, 1);
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1), ('velta_app', 2);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_proforma, utiliza_integracao_osgt,
                                            ultimo_numero_invoice) VALUES
  (1, 1, 0, 41), (2, 0, 0, 7);
INSERT INTO velta_pec.destino_abate (id_destino_abate, descricao, tipo_destino, ativo, exige_controle_contra_marca)
VALUES (5, 'União Europeia', 'D', 1, 1);
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (10, 'Importador Dez', 10);
INSERT INTO velta_ven.entidade (id_entidade, razao_social) VALUES (10, 'Importador Dez');
INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma, customers_number, importador, codigo_importador)
VALUES (1, 1, 'PF-1', 'CN-1', 'Importador da proforma', 10);
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, tipo, codigo_cliente, codigo_moeda,
                                   id_proforma, id_destino_abate, marca, endereco_cliente, endereco_notificado,
                                   endereco_consignatario, usuario_criacao, usuario_conclusao_expedicao,
                                   data_conclusao_expedicao, situacao_conclusao_expedicao, data_criacao) VALUES
  (100, 1, 'Direta com proforma', 'C', 'ED', 10, 2, 1, 5, 'Marca Cem', 'Rua do Importador, 1', 'Rua do Notificado, 2',
   'Rua do Consignatário, 3', 'ana', NULL, NULL, NULL, '2024-02-01'),
  (200, 1, 'Indireta de estoque, encerrada', 'C', 'IE', 10, 2, NULL, NULL, NULL, NULL, NULL, NULL, 'ana', 'U',
   '2024-03-03 14:05:09', 1, '2024-02-02'),
  (300, 1, 'Sem contrato', 'S', NULL, 10, 2, 1, NULL, NULL, NULL, NULL, NULL, 'ana', NULL, NULL, NULL, '2024-02-03'),
  (400, 2, 'Da filial', 'C', 'IC', NULL, 2, NULL, NULL, NULL, NULL, NULL, NULL, 'ana', NULL, NULL, NULL, '2024-02-04');
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice) VALUES (50, 100, 'INV-50');
SET session_replication_role = origin;
