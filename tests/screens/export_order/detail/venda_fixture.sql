-- The "Venda" tab's look-ups: countries with one, two and no active markets, ports of two
-- countries, active and inactive parties of every kind, agents with and without a commission
-- type, payment terms with and without an advance, bank texts. Orders of company 1 (which
-- requires a buyer): 100 without invoices; 200 with a proforma, an importer and an invoice
-- whose container is released and invoiced ("F"); 300 with an importer but no buyer and a
-- released container that is not invoiced. Foreign keys are not checked here: the fixture names only what the tab reads.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES (1, 'Frigorífico Teste S.A.', 'Frigoteste');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_proforma, obriga_comprador_ordem_venda) VALUES (1, 1, 1);

INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES
  (1, 156, 'China'), (2, 249, 'Estados Unidos'), (3, 23, 'Alemanha');
-- China: one active market (and an inactive one); United States: two; Germany: none active.
INSERT INTO velta_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, ativo, exige_controle_contra_marca,
                                     volume_maximo_contra_marca, peso_maximo_contra_marca) VALUES
  (5, 'China Continental', 'CN', 'D', 1, 0, NULL, NULL),
  (6, 'EUA Leste', 'USE', 'D', 1, 1, 1200, 27000),
  (7, 'EUA Oeste', 'USW', 'D', 1, 0, NULL, NULL),
  (8, 'China Antiga', 'CNA', 'D', 0, 0, NULL, NULL),
  (9, 'Alemanha Inativa', 'DE', 'D', 0, 0, NULL, NULL);
INSERT INTO velta_pec.destino_abate_pais (id_destino_abate, id_pais) VALUES (5, 1), (8, 1), (6, 2), (7, 2), (9, 3);
INSERT INTO velta_ven.porto (sequencial_porto, descricao, id_pais) VALUES (1, 'Xangai', 1), (2, 'Nova York', 2);
INSERT INTO velta_pcp.idioma (id_idioma, descricao) VALUES (1, 'Português'), (2, 'Inglês');

INSERT INTO velta_ven.entidade (id_entidade, razao_social, ativa) VALUES
  (10, 'Importador Ativo', 1), (11, 'Cliente Inativo', 0),
  (20, 'Comprador Vinte', 1), (21, 'Comprador Inativo', 0),
  (30, 'Despachante Ativo', 1), (31, 'Despachante Inativo', 0),
  (41, 'Agente Sem Tipo', 1), (43, 'Agente Inativo', 0), (45, 'Agente Com Tipo', 1);
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES
  (10, 'Importador Ativo', 10), (11, 'Cliente Inativo', 11), (12, 'Cliente Sem Entidade', NULL);
INSERT INTO velta_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES
  (30, 'Despachante Ativo', 30), (31, 'Despachante Inativo', 31);
INSERT INTO velta_fin.representante (codigo_representante, razao_social, id_tipo_comissao, id_entidade) VALUES
  (40, 'Agente Sem Tipo', NULL, 41), (42, 'Agente Inativo', 1, 43), (44, 'Agente Com Tipo', 1, 45);
INSERT INTO velta_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, codigo_forma_pagamento, descricao,
                                                  percentual_adiantamento) VALUES
  (1, 1, 'Antecipado 30%', 30), (2, 2, 'À vista', 0);
INSERT INTO velta_ven.incoterms (id_incoterms, codigo_incoterms, descricao) VALUES (1, 'FOB', 'Free On Board');
INSERT INTO velta_fin.banco (codigo_banco, nome) VALUES (1, 'Banco Um'), (2, 'Banco Dois');
INSERT INTO velta_ven.ordem_venda_obs_banco (id_ordem_venda_obs_banco, codigo_banco, observacao) VALUES
  (1, 1, 'Instruções do Banco Um: conta 123'), (2, 2, 'Instruções do Banco Dois: conta 456');

INSERT INTO velta_ven.tipo_exportacao_osgt (cod_tp_exportacao, desc_tp_exportacao) VALUES
  ('01', 'Exportação direta'), ('08', 'Outras exportações');

INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma, customers_number, importador, codigo_importador)
VALUES (1, 1, 'PF-1', 'CN-1', 'Importador da proforma', 10);
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, tipo, tipo_comissao, codigo_cliente,
                                   id_proforma, codigo_moeda, banco_exterior, data_criacao) VALUES
  (100, 1, 'Sem invoice', 'C', 'ED', 'G', NULL, NULL, 2, 'Banco do cliente já usado', '2024-02-01'),
  (200, 1, 'Com proforma e invoice', 'C', 'ED', 'G', 10, 1, 2, NULL, '2024-02-02'),
  (300, 1, 'Container não faturado', 'C', 'ED', 'G', 10, NULL, 2, NULL, '2024-02-03');
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice) VALUES (50, 200, 'INV-50'), (51, 300, 'INV-51');
INSERT INTO velta_ven.container (id_container, id_invoice, data_liberacao_expedicao, situacao) VALUES
  (60, 50, '2024-04-01 10:00:00', 'F'),
  (61, 50, NULL, 'F'),
  (62, 51, '2024-04-01 10:00:00', 'A');
SET session_replication_role = origin;
