-- Three companies: 1 with export parameters (logistics integration, prepayment check, masks),
-- 2 with parameters and none of those, 3 without parameters. Foreign keys are not checked
-- here: the fixture names only what the list and its record read.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES
  (1, 'Frigorífico Teste S.A.', 'Frigoteste'), (2, 'Filial Dois Ltda.', 'Dois'), (3, 'Sem Parâmetros Ltda.', 'Sem');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1), ('velta_app', 2), ('velta_app', 3);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_integracao_osgt, valida_pre_pagto_faturamento,
                                            mascara_referencia_frigorifico, mascara_contrato_cambio) VALUES
  (1, 1, 1, '999/9999', '99.999.999-9'),
  (2, 0, 0, NULL, NULL);
INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 156, 'China');
INSERT INTO velta_ven.porto (sequencial_porto, descricao, id_pais) VALUES (1, 'Xangai', 1);
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES
  (10, 'Importador Dez', 10), (11, 'Consignatário Onze', 11), (12, 'Notificado Doze', 12);
INSERT INTO velta_ven.entidade (id_entidade, razao_social) VALUES
  (10, 'Importador Dez'), (11, 'Consignatário Onze'), (12, 'Notificado Doze'), (20, 'Comprador Vinte');
INSERT INTO velta_fin.banco (codigo_banco, nome) VALUES (1, 'Banco Um'), (2, 'Banco Dois');
INSERT INTO velta_fin.contrato_cambio (id_contrato_cambio, numero_contrato, codigo_empresa, codigo_banco) VALUES
  (1, '123456789', 1, 2);
INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma, customers_number, importador, codigo_importador) VALUES
  (1, 1, 'PF-1', 'CN-1', NULL, 10), (2, 1, 'PF-2', NULL, 'Importador do texto', 10);
-- 100 open with contract, empty export type and prepayment; 200 closed with contract; 300
-- open without contract; 400 of company 2; 500 of company 3 (no export parameters).
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, codigo_cliente,
                                   codigo_consignatario, tipo_consignatario, codigo_notificado, pais_destino,
                                   porto_destino, codigo_moeda, codigo_banco, tipo_comissao, percentual_comissao,
                                   id_contrato_cambio_preferencia, id_proforma, codigo_comprador,
                                   numero_referencia_frigorifico, tipo_exportacao_osgt, pre_pagamento,
                                   usuario_conclusao_expedicao, data_conclusao_expedicao, situacao_conclusao_expedicao,
                                   data_criacao) VALUES
  (100, 1, 'Aberta com contrato', 'C', 10, 11, 'N', 12, 1, 1, 2, 1, 'G', 2.5, 1, 1, 20, '001/2024', NULL, NULL,
   NULL, NULL, NULL, '2024-02-01'),
  (200, 1, 'Fechada com contrato', 'C', 10, NULL, 'P', NULL, NULL, NULL, NULL, NULL, 'D', NULL, NULL, 2, NULL, '002/2024',
   '03', 'F', 'U', '2024-03-03 14:05:09', 1, '2024-02-02'),
  (300, 1, 'Aberta sem contrato', 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '003/2024', NULL, NULL, NULL, NULL, NULL, '2024-02-03'),
  (400, 2, 'Da filial', 'C', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, '2024-02-04'),
  (500, 3, 'Sem parâmetros', 'C', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, '2024-02-05');
-- 40 products of 20 characters each: their joined names pass 500 characters.
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao)
SELECT n, 1000 + n, 'Produto número ' || lpad(n::text, 5, '0') FROM generate_series(1, 40) AS n;
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto)
SELECT n, 100, n FROM generate_series(1, 40) AS n;
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto) VALUES (41, 200, 2), (42, 200, 1);
-- Order 100: two invoices with three containers; order 200: one invoice without containers.
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda) VALUES (50, 100), (51, 100), (52, 200);
INSERT INTO velta_ven.container (id_container, id_invoice) VALUES (60, 50), (61, 50), (62, 51);
-- The queue: order 100's newest row is done ('I'); an older error, a newer row of another
-- table and one of another company do not count. Order 200 has one pending row.
INSERT INTO velta_ven.integracao_osgt (id_integracao_osgt, chave, data_transacao, tabela, tipo_transacao, status_integracao, codigo_empresa) VALUES
  (1, 100, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'I', 'E', 1),
  (2, 100, '2024-05-02 10:00:00', 'ORDEM_VENDA', 'U', 'I', 1),
  (3, 100, '2024-05-03 10:00:00', 'INVOICE', 'U', 'E', 1),
  (4, 100, '2024-05-04 10:00:00', 'ORDEM_VENDA', 'U', 'E', 2),
  (5, 200, '2024-05-01 10:00:00', 'ORDEM_VENDA', 'I', 'P', 1);
SET session_replication_role = origin;
