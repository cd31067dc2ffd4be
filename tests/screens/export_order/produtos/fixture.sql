-- The product lines of export orders. Company 1 sells on the FOB basis with the packing
-- details; company 2 prices the sale directly. Product 1001 has an export template
-- (sheet FT-1, layouts, image, label file); 1002 has none. Sheet FT-M is not a finished
-- product; image 6 is not a product image.
-- Company 1 uses proformas. Order 100 (company 1, without contract, 30 % advance): line 1 of 1001 (1000 × 1.234567; lots of 300 and 200
-- produced for it) and line 2 of 1002 (counted in units, two lots produced; under a
-- counter-mark). Order 200 (company 2, no payment form) has no lines. Order 300 (company 1)
-- came from a proforma and has one line.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES
  (1, 'Frigorífico Teste S.A.', 'Frigoteste'), (2, 'Filial Dois Ltda.', 'Dois');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 0);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'), (2, 'Dólar', 'US$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa, utiliza_valor_base_fob, utiliza_especificacao_produto,
                                            utiliza_proforma) VALUES
  (1, 1, 1, 1), (2, 0, 0, 0);
INSERT INTO velta_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, codigo_forma_pagamento, descricao,
                                                  percentual_adiantamento) VALUES (7, 7, '30% antecipado', 30);
INSERT INTO velta_fis.pais (id_pais, codigo_pais, descricao) VALUES (1, 156, 'China');
INSERT INTO velta_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, ativo, exige_controle_contra_marca) VALUES
  (5, 'China Continental', 'CN', 'D', 1, 0);
INSERT INTO velta_pec.destino_abate_pais (id_destino_abate, id_pais) VALUES (5, 1);
INSERT INTO velta_ven.entidade (id_entidade, razao_social, ativa) VALUES (10, 'Importador Ativo', 1);
INSERT INTO velta_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (10, 'Importador Ativo', 10);
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (1, 1001, 'Picanha'), (2, 1002, 'Alcatra'), (3, 1003, 'Fraldinha');
INSERT INTO velta_pcp.ficha_tecnica (id_ficha_tecnica, codigo_ficha_tecnica, descricao, tipo) VALUES
  (11, 'FT-1', 'Picanha exportação', 'P'), (12, 'FT-M', 'Matéria-prima', 'M');
INSERT INTO velta_ven.layout_exp (id_layout_exp, descricao) VALUES (1, 'Testeira padrão'), (2, 'Interna padrão');
INSERT INTO velta_ven.imagem_etiqueta (id_imagem_etiqueta, descricao, tipo, arquivo_imagem_jpg, descricao_arquivo_imagem_jpg) VALUES
  (5, 'Logo picanha', 'PR', '\x4a5047', '../../picanha.jpg'), (6, 'Logo empresa', 'LG', NULL, NULL);
INSERT INTO velta_ven.produto_template_exportacao (sequencial_produto, descricao_produto, embalagem_primaria,
       embalagem_secundaria, etiqueta_interna, etiqueta_externa, testeira, sif_dipoa, quantidade_pecas, tara, validade,
       padrao_limpeza, peso_padrao, id_ficha_tecnica, layout_testeira, layout_interna, id_imagem_etiqueta,
       nome_arquivo_etiqueta, arquivo_etiqueta) VALUES
  (1, 'FROZEN RUMP CAP', 'VACUUM BAG', 'CARTON 20 KG', 'PRODUCT OF BRAZIL', 'KEEP FROZEN', 'VELTA', 'SIF 1234', 4, 0.75,
   '24 months', 'EXPORT', 20, 11, 1, 2, 5, 'picanha.bmp', '\x424d0102');

INSERT INTO velta_ven.proforma (id_proforma, codigo_empresa, numero_proforma, codigo_importador, codigo_moeda, pais_destino,
                                situacao, situacao_aprovacao, regularizado) VALUES
  (10, 1, 'PF-10', 10, 2, 1, 'V', 'A', 'S');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, tipo, tipo_comissao,
                                   tipo_consignatario, codigo_moeda, id_forma_pagamento_exportacao, id_proforma,
                                   codigo_cliente, pais_destino, id_destino_abate, data_criacao) VALUES
  (100, 1, 'Com adiantamento', 'S', NULL, 'G', 'N', 2, 7, NULL, 10, 1, 5, '2024-02-01'),
  (200, 2, 'Sem forma de pagamento', 'S', NULL, 'G', 'N', 2, NULL, NULL, 10, 1, 5, '2024-02-02'),
  (300, 1, 'Da proforma', 'C', 'ED', 'G', 'N', 2, 7, 10, 10, 1, 5, '2024-02-03');
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade, quantidade,
                                        valor_unitario, valor_unitario_fob, valor_frete, resumido, descricao_produto) VALUES
  (1, 100, 1, 'P', 1000, 1.234567, 1.2, 0.034567, 0, repeat('D', 120)),
  (2, 100, 2, 'U', 10, 0, 0, 0, 0, NULL),
  (3, 300, 1, 'P', 50, 2, 2, 0, 0, NULL);
INSERT INTO velta_ven.ordem_venda_linha_producao (id_ordem_venda_linha_producao, id_ordem_venda, codigo_empresa) VALUES
  (1, 100, 1), (2, 200, 2), (3, 300, 1);
INSERT INTO velta_ven.ordem_venda_contra_marca (id_ordem_venda_contra_marca, id_ordem_venda, contra_marca) VALUES (1, 100, 'CM-1');
INSERT INTO velta_ven.ordem_venda_contra_marca_item (id_ov_contra_marca_item, id_ordem_venda_contra_marca,
                                                     id_ordem_venda_item, quantidade) VALUES (1, 1, 2, 10);
INSERT INTO velta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_ordem_venda) VALUES (1, 1, 100);
INSERT INTO velta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda, sequencial_produto) VALUES
  (1, 1, 100, 1), (2, 1, 100, 2);
INSERT INTO velta_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_tabela_pcp, peso) VALUES
  (1, 1, 1, 300), (2, 1, 1, 200), (3, 2, 1, 5), (4, 2, 1, 5);
SET session_replication_role = origin;
SELECT setval('velta_ven.sq_ordem_venda', 1000);
SELECT setval('velta_ven.sq_ordem_venda_item', 1000);
