-- The logistics integration queue: company 1 integrates, company 2 does not. Orders of
-- company 1, one per state of the queue: 100 no row; 200 inclusion pending; 300 inclusion
-- done; 400 inclusion failed; 500 inclusion done and an update pending (the update has the
-- lower key but the later date); 600 two rows of the same second (the higher key is the
-- newest). Order 700 of company 2 has a done inclusion from when it integrated. A stale done
-- inclusion names key 1001, the key of the next new order. Rows of another table or another
-- company never count.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES
  (1, 'Frigorífico Teste S.A.', 'Frigoteste'), (2, 'Filial Dois Ltda.', 'Dois');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1), ('velta_app', 2);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_integracao_osgt) VALUES (1, 1), (2, 0);
INSERT INTO velta_ven.tipo_exportacao_osgt (cod_tp_exportacao, desc_tp_exportacao) VALUES ('01', 'DIRETA'), ('08', 'OUTROS');
INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 156, 'China');
INSERT INTO velta_ven.incoterms (id_incoterms, codigo_incoterms, descricao) VALUES (1, 'FOB', 'Free On Board');

INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, tipo, tipo_comissao,
                                   tipo_consignatario, pais_destino, codigo_moeda,
                                   id_incoterms, tipo_exportacao_osgt, data_criacao) VALUES
  (100, 1, 'Sem fila', 'C', 'IE', 'G', 'N', 1, 2, 1, '01', '2024-02-01'),
  (200, 1, 'Inclusão pendente', 'C', 'IE', 'G', 'N', 1, 2, 1, '01', '2024-02-02'),
  (300, 1, 'Inclusão realizada', 'C', 'IE', 'G', 'N', 1, 2, 1, '01', '2024-02-03'),
  (400, 1, 'Inclusão com erro', 'C', 'IE', 'G', 'N', 1, 2, 1, '01', '2024-02-04'),
  (500, 1, 'Atualização pendente', 'C', 'IE', 'G', 'N', 1, 2, 1, '01', '2024-02-05'),
  (600, 1, 'Mesmo segundo', 'C', 'IE', 'G', 'N', 1, 2, 1, '01', '2024-02-06'),
  (700, 2, 'Da filial', 'C', 'IE', 'G', 'N', 1, 2, 1, '01', '2024-02-07');
INSERT INTO velta_ven.integracao_osgt (id_integracao_osgt, chave, data_transacao, tabela, tipo_transacao,
                                       status_integracao, codigo_empresa, usuario) VALUES
  (1, 200, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'I', 'P', 1, 'ana'),
  (2, 300, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'I', 'I', 1, 'ana'),
  (3, 300, '2024-05-02 10:00:00', 'INVOICE', 'U', 'E', 1, 'ana'),
  (4, 300, '2024-05-03 10:00:00', 'ORDEM_VENDA', 'U', 'E', 2, 'ana'),
  (5, 400, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'I', 'E', 1, 'ana'),
  (6, 500, '2024-05-02 10:00:00', 'ORDEM_VENDA', 'U', 'P', 1, 'ana'),
  (9, 500, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'I', 'I', 1, 'ana'),
  (7, 600, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'U', 'E', 1, 'ana'),
  (8, 600, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'I', 'I', 1, 'ana'),
  (10, 700, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'I', 'I', 2, 'ana'),
  (11, 1001, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'I', 'I', 1, 'ana');
SET session_replication_role = origin;
SELECT setval('velta_ven.sq_ordem_venda', 1000);
SELECT setval('velta_ven.sq_integracao_osgt', 1000);
