-- Four products for the technical sheet: 101 with every part of the sheet, 102 bare (no
-- pictures, nutrition, packaging or texts), 103 and 104 plain. Foreign keys are not checked:
-- the fixture names only what the sheets read.
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Teste S.A.');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1);
INSERT INTO velta_rh.funcionario (codigo_funcionario, nome, username) VALUES (1, 'Ana Elaboradora', 'VELTA_APP'),
  (2, 'Bruno Aprovador', 'aprovador');
INSERT INTO velta_pcp.idioma (id_idioma, descricao) VALUES (2, 'INGLÊS');
INSERT INTO velta_mat.material (codigo_material, nome) VALUES (9001, 'Saco vácuo teste'), (9003, 'Caixa papelão teste'),
  (9101, 'Matéria-prima teste');
INSERT INTO velta_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, data, tipo,
                                                   situacao_aprovacao, usuario_aprovacao) VALUES
  (1, 9101, '2025-01-01', 'D', 'A', 'outro'), (2, 9101, '2025-03-01', 'D', 'A', 'aprovador');
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_ministerio, sif, registro_rotulo,
                               quantidade_minima_pecas, quantidade_maxima_pecas, peso_peca_minimo, peso_peca_maximo,
                               peso_bruto, dias_validade, tipo_embalagem_primaria, caracteristica_produto,
                               descritivo_embalagem_primaria, descritivo_emb_secundaria, temperatura_conservacao,
                               id_ficha_tecnica, codigo_material, usuario_criacao, data_criacao) VALUES
  (1, 101, 'Picanha teste', 'PICANHA BOVINA CONGELADA', '1234', 'SIF-101', 2, 4, 1.250, 1.750, 12.400, 730,
   'Vácuo teste', 'Gordura uniforme teste', 'Saco selado teste', 'Caixa fechada teste', '-18 graus', 1, 9101,
   'velta_app', '2024-05-02'),
  (2, 102, 'Produto sem ficha', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL),
  (3, 103, 'Produto tres', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL),
  (4, 104, 'Produto quatro', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL);
INSERT INTO velta_ven.produto_pcp (sequencial_produto, id_idioma, descricao_ministerio) VALUES (1, 2, 'FROZEN RUMP CAP');
INSERT INTO velta_ven.produto_ean (id_produto_ean, codigo_empresa, sequencial_produto, codigo_ean, padrao) VALUES
  (1, 1, 1, '7890000000101', '13'), (2, 1, 1, '17890000000101', '14'), (3, 2, 1, '7899999999999', '13');
-- Sheet 1: the bag on the sheet itself, the box one level down in sheet 50.
INSERT INTO velta_pcp.ficha_tecnica (id_ficha_tecnica, codigo_ficha_tecnica, descricao, tipo) VALUES
  (1, 'FT-101', 'Ficha 101', 'P'), (50, 'FT-KIT', 'Kit', 'C');
INSERT INTO velta_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_componente,
                                          codigo_material, especie, tipo_embalagem) VALUES
  (1, 1, NULL, 9001, 'E', 'P'), (2, 1, 50, NULL, NULL, NULL), (3, 50, NULL, 9003, 'E', 'S');
INSERT INTO velta_pcp.padrao_produto (id_padrao_produto, sequencial_produto, tipo_padrao, descricao, referencia) VALUES
  (1, 1, 'Q', 'Temperatura interna', 'Norma Q1'), (2, 1, 'M', 'Salmonella', 'Norma M1');
INSERT INTO velta_ven.tabela_nutricional (id_tabela_nutricional, sequencial_produto, descricao, quantidade, percentual_diario) VALUES
  (1, 1, 'Energia', '210 kcal', '11'), (2, 1, 'Carboidratos', '0 g', '0'), (3, 1, 'Proteinas', '21 g', '28'),
  (4, 1, 'Gorduras', '14 g', '25'), (5, 1, 'Saturadas', '6 g', '27'), (6, 1, 'Trans', '0 g', 'NE'),
  (7, 1, 'Sodio', '60 mg', '3');
INSERT INTO velta_pcp.imagens_ficha_tecnica (id_imagens_ficha_tecnica, sequencial_produto, tipo_imagem, arquivo, descricao, nome_arquivo) VALUES
  (1, 1, 'PR', decode('89504e470d0a1a0a0000000d49484452000000780000005008020000005df926de0000014e4944415478daeddcc16d03310c0440d6e2fe5f292a1df8934fdc40603bbed38ad20da1063c5808f08964fdaa481502d0a01568d0a01568d00a3468d0bdeae7fe7dd6013d4ab6b37bed8ddb07bd1afa7edd6ec74f37f1eae07b8aec41f7b5a1a7fbfe577c31e86eb81fa02f00bd04f13bdc7da197234e7217e20c770d525e8ef825f764e8cd889f73cf81de2fc843a35d9433d6e5bac85c234539635d9433d6a0fb415f5cf9a07551ce587f087d59e53fad4f8316e7e3a12e71ce841a741b68f7c629b747897326d4a04183764083060d1a34682700cd7ad43f43a1f651697768d6a3be470b75e88545a8736f86ac43afe0ac35d0ec08adf72ed47ba79b34d74daa3f3ad71fade3df0ccb8e332ca6b2cc196e3a676872d62cf8a6b3e02fad6d371855f67584a0dfe1b6816682b89d4a73c46d095b127deecfb4c9f1aad0bb1668d0a01568d0a0118006ad40b7ad0713c0b2edfc759b210000000049454e44ae426082', 'hex'), 'Foto da peca', 'peca.png'),
  (2, 1, 'EP', decode('89504e470d0a1a0a0000000d49484452000000780000005008020000005df926de000000a74944415478daedd0410d00100040517164924e1c358470e620011bb3797f3fc10b5d570a0840831668d0a0051ab4408306bd564cd973d0a0416f4097dafe1c3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1af43ab4418306add381060d5aa0418346001ab4403fdb00d81a88017b316f490000000049454e44ae426082', 'hex'), 'Foto do saco', 'saco.png');
INSERT INTO velta_pcp.revisao_ficha_tecnica (id_revisao_ficha_tecnica, sequencial_produto, numero_revisao, descricao, data_revisao) VALUES
  (1, 1, 1, 'Primeira, alterada', '2025-02-01'), (2, 1, 1, 'segunda', '2025-02-01'), (3, 1, 2, 'Terceira', '2025-06-30'),
  (4, 1, NULL, 'Sem numero', '2025-07-01');
INSERT INTO velta_ven.produto_fiscal (sequencial_produto, classificacao_fiscal, ncm, grupo_icms, comestivel, tipo_frete,
                                      descricao_faturamento, credito_presumido, aliquota_icms_interno, tipo_efd) VALUES
  (1, '0202 - Carnes bovinas', '02023000', '10 - Origem animal', 1, 'S', 'PICANHA FATURADA', 1234.5, 12, '00 - Revenda');
INSERT INTO velta_ven.log_produto_fiscal (id_log_produto_fiscal, sequencial_produto, situacao_aprovacao, data_alteracao,
                                          usuario_alteracao, descritivo) VALUES
  (1, 1, 'P', '2025-08-01', 'velta_app', 'Mudanca pendente'), (2, 1, NULL, '2025-07-01', 'velta_app', 'Mudanca aprovada'),
  (3, 1, 'A', '2025-07-02', 'velta_app', 'Outra aprovada');
SET session_replication_role = origin;
