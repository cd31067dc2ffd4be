-- The invoices of export orders. Company 1 is a head office numbering its invoices
-- automatically (last number 41, suffix BR; an invoice 42/BR was typed by hand); company 2
-- numbers by hand and uses proformas. Agent 20 and broker 30 are active, agent 21 and
-- broker 31 inactive.
-- Order 100 (company 1, agent 20, 5 % commission "G", broker 30): invoice 60 by air with a
-- carrier and both airports, the order's last one; invoice 59 by sea, with a closed
-- container. Order 200 (company 1, proforma PF-10 with ports 2 and 11): invoice 62 lacks its
-- destination port. Order 300 (company 1) pays a commission but names no agent. Order 400
-- (company 2, proforma PF-20) has no invoice.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES
  (1, 'Frigorífico Teste S.A.', 'Frigoteste'), (2, 'Filial Dois Ltda.', 'Dois');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 0);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_proforma, numeracao_automatica_invoice,
                                            ultimo_numero_invoice, sufixo_numeracao_invoice, utiliza_integracao_osgt,
                                            osgt_permite_editar_invoice, codigo_agente_padrao) VALUES
  (1, 0, 1, 41, 'BR', 0, 0, NULL), (2, 1, 0, NULL, NULL, 0, 0, 20);
INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 156, 'China');
INSERT INTO velta_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, ativo, exige_controle_contra_marca) VALUES
  (5, 'China Continental', 'CN', 'D', 1, 0);
INSERT INTO velta_pec.destino_abate_pais (id_destino_abate, id_pais) VALUES (5, 1);
INSERT INTO velta_ven.entidade (id_entidade, razao_social, ativa) VALUES
  (10, 'Importador Ativo', 1), (20, 'Agente Ativo', 1), (21, 'Agente Inativo', 0),
  (30, 'Despachante Ativo', 1), (31, 'Despachante Inativo', 0);
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (10, 'Importador Ativo', 10);
INSERT INTO velta_fin.representante (codigo_representante, razao_social, id_entidade, id_tipo_comissao) VALUES
  (20, 'Agente Ativo', 20, 1), (21, 'Agente Inativo', 21, 1);
INSERT INTO velta_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES
  (30, 'Despachante Ativo', 30), (31, 'Despachante Inativo', 31);
INSERT INTO velta_ven.companhia_transporte (id_companhia_transporte, descricao, tipo) VALUES
  (1, 'Maersk', 'M'), (2, 'LATAM Cargo', 'A'), (3, 'Rodo Sul', 'R');
INSERT INTO velta_ven.porto (sequencial_porto, descricao, id_pais, modo_transporte) VALUES
  (1, 'Santos', NULL, 'M'), (2, 'Paranaguá', NULL, 'M'), (6, 'Guarulhos', NULL, 'A'),
  (11, 'Shanghai', 1, 'M'), (21, 'Pudong', 1, 'A');
INSERT INTO velta_ven.situacao_invoice (id_situacao_invoice, descricao) VALUES (1, 'Em produção'), (2, 'Embarcada');
INSERT INTO velta_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, codigo_forma_pagamento, descricao,
                                                  percentual_adiantamento) VALUES (7, 7, 'À vista', 0);
INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma, codigo_importador, codigo_moeda, pais_destino,
                                porto_origem, porto_destino, situacao, situacao_aprovacao, regularizado) VALUES
  (10, 1, 'PF-10', 10, 2, 1, 2, 11, 'V', 'A', 'S'),
  (20, 2, 'PF-20', 10, 2, 1, 1, 11, 'V', 'A', 'S');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, tipo, tipo_comissao,
                                   percentual_comissao, dados_banco, codigo_agente, codigo_despachante,
                                   numero_referencia_frigorifico, tipo_consignatario, codigo_moeda,
                                   id_forma_pagamento_exportacao, id_proforma, codigo_cliente, pais_destino,
                                   id_destino_abate, data_criacao) VALUES
  (100, 1, 'Duas invoices', 'C', 'ED', 'G', 5, 'Banco do Agente', 20, 30, 'RF-100', 'N', 2, 7, NULL, 10, 1, 5, '2024-02-01'),
  (200, 1, 'Com proforma', 'C', 'ED', 'G', 3, NULL, 20, NULL, 'RF-200', 'N', 2, 7, 10, 10, 1, 5, '2024-02-02'),
  (300, 1, 'Sem agente', 'C', 'ED', 'G', 2, NULL, NULL, NULL, 'RF-300', 'N', 2, 7, NULL, 10, 1, 5, '2024-02-03'),
  (400, 2, 'Numeração manual', 'C', 'ED', 'S', 0, NULL, NULL, NULL, 'RF-400', 'N', 2, 7, 20, 10, 1, 5, '2024-02-04');
INSERT INTO velta_ven.ordem_venda_linha_producao (id_ordem_venda_linha_producao, id_ordem_venda, codigo_empresa) VALUES
  (1, 100, 1), (2, 200, 1), (3, 300, 1), (4, 400, 2);
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice, modo_transporte, id_companhia_transporte,
                               porto_origem, porto_destino, dados_banco, banco_co_responsavel, percentual_comissao,
                               tipo_comissao, codigo_agente, codigo_despachante, valor_taxa_cambio, tipo_declaracao_exp) VALUES
  (59, 100, '7/BR', 'M', 1, 1, 11, 'Banco velho', NULL, 5, 'G', 20, 30, 5, 0),
  (60, 100, '8/BR', 'A', 2, 6, 21, 'Banco aéreo', 'Co-responsável', 5, 'G', 20, 30, 5, 0),
  (61, 300, '42/BR', 'M', NULL, NULL, NULL, NULL, NULL, 2, 'G', NULL, NULL, 0, 0),
  (62, 200, '9/BR', 'M', 1, 1, NULL, 'Banco sem destino', NULL, 3, 'G', 20, NULL, 0, 0);
INSERT INTO velta_ven.container (id_container, id_invoice, numero_container, situacao) VALUES (70, 59, 'MSKU1234567', 'F');
INSERT INTO velta_ven.container_produto (id_container_produto, id_container, codigo_empresa, sequencial_produto, quantidade, valor, tipo_unidade) VALUES
  (80, 70, 1, 1, 1000, 2.5, 'P');
SET session_replication_role = origin;
SELECT setval('velta_ven.sq_invoice', 1000);
