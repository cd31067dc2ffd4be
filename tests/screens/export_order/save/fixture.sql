-- The export order's save: company 1 uses proformas with the approval workflow and
-- distributes production among producing companies; company 2 holds a proforma with the
-- same number as one of company 1's; company 3 only produces.
-- Proformas of company 1: PF-10 in order (products 1 and 2, producing company 1); PF-11 with
-- an empty approval (product 3, producing companies 1 and 3); PF-12 with an empty
-- regularisation; PF-13 pending approval.
-- Orders of company 1: 100 one producing company, items of products 1 (100) and 2 (50) and
-- no distribution yet; 200 with an invoice; 300 with two produced labels, in China;
-- 400 two producing companies with a partial distribution; 600 nothing under it.
-- The fixture is loaded without foreign-key checks; the tests run with them.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES
  (1, 'Frigorífico Teste S.A.', 'Frigoteste'), (2, 'Filial Dois Ltda.', 'Dois'), (3, 'Produtora Três Ltda.', 'Três');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1), ('velta_app', 2), ('velta_app', 3);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_proforma, distribui_producao_encomendada,
                                            utiliza_workflow_proforma, utiliza_processo_web_proforma) VALUES
  (1, 1, 1, 1, 0), (2, 1, 1, 0, 0);

INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 156, 'China'), (2, 249, 'Estados Unidos');
INSERT INTO velta_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, ativo, exige_controle_contra_marca) VALUES
  (5, 'China Continental', 'CN', 'D', 1, 0), (6, 'EUA Leste', 'USE', 'D', 1, 0), (7, 'EUA Oeste', 'USW', 'D', 1, 0);
INSERT INTO velta_pec.destino_abate_pais (id_destino_abate, id_pais) VALUES (5, 1), (6, 2), (7, 2);
INSERT INTO velta_ven.porto (sequencial_porto, descricao, id_pais) VALUES (1, 'Xangai', 1), (2, 'Nova York', 2);
INSERT INTO velta_ven.entidade (id_entidade, razao_social, ativa) VALUES
  (10, 'Importador Ativo', 1), (11, 'Cliente Inativo', 0), (13, 'Cliente Bloqueado', 1), (14, 'Cliente Desbloqueado', 1),
  (41, 'Agente Sem Tipo', 1), (45, 'Agente Com Tipo', 1);
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES
  (10, 'Importador Ativo', 10), (11, 'Cliente Inativo', 11), (13, 'Cliente Bloqueado', 13), (14, 'Cliente Desbloqueado', 14);
INSERT INTO velta_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES
  (1, 13, '2024-01-01', 'D'), (2, 13, '2024-03-01', 'D'), (3, 13, '2024-03-01', 'B'),
  (4, 14, '2024-01-01', 'B'), (5, 14, '2024-03-01', 'D');
INSERT INTO velta_fin.representante (codigo_representante, razao_social, id_tipo_comissao, id_entidade) VALUES
  (40, 'Agente Sem Tipo', NULL, 41), (44, 'Agente Com Tipo', 1, 45);
INSERT INTO velta_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, codigo_forma_pagamento, descricao) VALUES
  (1, 1, 'À vista');
INSERT INTO velta_ven.incoterms (id_incoterms, codigo_incoterms, descricao) VALUES (1, 'FOB', 'Free On Board');
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (1, 1001, 'Picanha'), (2, 1002, 'Alcatra'), (3, 1003, 'Fraldinha');

INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma, importador, codigo_importador, codigo_moeda,
                                pais_destino, porto_destino, id_forma_pagamento_exportacao, id_incoterms, pre_pagamento,
                                situacao, situacao_aprovacao, regularizado) VALUES
  (10, 1, 'PF-10', NULL, 10, 2, 1, 1, 1, 1, 'F', 'V', 'A', 'S'),
  (11, 1, 'PF-11', 'Importador do texto', 10, 2, 1, 1, 1, 1, NULL, 'V', NULL, 'S'),
  (12, 1, 'PF-12', NULL, 10, 2, 1, 1, 1, 1, NULL, 'V', 'A', NULL),
  (13, 1, 'PF-13', NULL, 10, 2, 1, 1, 1, 1, NULL, 'V', 'P', 'S'),
  (20, 2, 'PF-10', NULL, 10, 2, 1, 1, 1, 1, NULL, 'V', 'A', 'S');
INSERT INTO velta_ven.proforma_item (id_proforma_item, id_proforma, sequencial_produto, descricao_produto, peso_liquido, valor) VALUES
  (1, 10, 1, 'Picanha da proforma', 2.5, 7000), (2, 10, 2, 'Alcatra da proforma', 1.2, 5000),
  (3, 11, 3, 'Fraldinha da proforma', 3, 4000), (4, 12, 1, 'Picanha', 1, 1000), (5, 13, 1, 'Picanha', 1, 1000),
  (6, 20, 3, 'Fraldinha da filial', 9, 9000);
INSERT INTO velta_ven.proforma_linha_producao (id_proforma_linha_producao, id_proforma, codigo_empresa) VALUES
  (1, 10, 1), (2, 11, 1), (3, 11, 3), (4, 12, 1), (5, 13, 1), (6, 20, 2);

INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, tipo, tipo_comissao,
                                   tipo_consignatario, codigo_cliente, pais_destino, id_destino_abate, codigo_moeda,
                                   data_criacao) VALUES
  (100, 1, 'Uma produtora', 'C', 'ED', 'G', 'N', 10, 1, 5, 2, '2024-02-01'),
  (200, 1, 'Com invoice', 'C', 'ED', 'G', 'N', 10, 1, 5, 2, '2024-02-02'),
  (300, 1, 'Com etiquetas', 'C', 'ED', 'G', 'N', 10, 1, 5, 2, '2024-02-03'),
  (400, 1, 'Duas produtoras', 'C', 'ED', 'G', 'N', 10, 1, 5, 2, '2024-02-04'),
  (600, 1, 'Sem nada', 'C', 'IE', 'G', 'N', 10, 1, 5, 2, '2024-02-06');
INSERT INTO velta_ven.ordem_venda_linha_producao (id_ordem_venda_linha_producao, id_ordem_venda, codigo_empresa) VALUES
  (1, 100, 1), (2, 200, 1), (3, 300, 1), (4, 400, 1), (5, 400, 3);
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade) VALUES
  (1, 100, 1, 60), (2, 100, 1, 40), (3, 100, 2, 50), (4, 400, 1, 100);
INSERT INTO velta_ven.item_distribuicao_producao (id_item_distribuicao_producao, id_ordem_venda, sequencial_produto,
                                                  codigo_empresa, quantidade) VALUES
  (1, 400, 1, 1, 30), (2, 400, 1, 3, 20);
INSERT INTO velta_ven.invoice (id_invoice, id_ordem_venda, numero_invoice) VALUES (50, 200, 'INV-50');
INSERT INTO velta_pcp.lote_entrada (id_lote_entrada, id_ordem_venda, sequencial_produto) VALUES (1, 300, 1), (2, 300, 1);
SET session_replication_role = origin;
SELECT setval('velta_ven.sq_ordem_venda', 1000);
SELECT setval('velta_ven.sq_ordem_venda_item', 1000);
SELECT setval('velta_ven.sq_ordem_venda_linha_producao', 1000);
SELECT setval('velta_ven.sq_item_distribuicao_producao', 1000);
