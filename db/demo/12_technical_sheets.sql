-- Demo data, technical sheets: packaging materials and the sheet tree (the primary bag on
-- each product's sheet, a shared secondary packaging kit as a component sheet), quality and
-- microbiological standards, nutrition tables, pictures (small PNGs), GTIN codes, revisions,
-- fiscal data and a pending fiscal change. Product 26 (chicken hearts) keeps a bare sheet: no
-- pictures, no nutrition, no packaging texts.

INSERT INTO velta_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES
  (9001, 'Saco plástico a vácuo 40 x 60 cm', 'UN', 'A'),
  (9002, 'Pacote termoformado 1 kg', 'UN', 'A'),
  (9003, 'Caixa de papelão ondulado 27 kg', 'UN', 'A'),
  (9004, 'Fita adesiva 48 mm', 'RL', 'A'),
  (9005, 'Etiqueta térmica 100 x 150 mm', 'UN', 'A'),
  (9101, 'Contrafilé bovino (matéria-prima)', 'KG', 'A');

INSERT INTO velta_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, data, tipo,
                                                   situacao_aprovacao, usuario_aprovacao) VALUES
  (1, 9101, demo_work.hoje() - interval '400 days', 'B', 'A', 'velta_app2'),
  (2, 9101, demo_work.hoje() - interval '300 days', 'D', 'A', 'velta_app2');
UPDATE velta_ven.produto SET codigo_material = 9101 WHERE sequencial_produto = 1;

-- The secondary packaging kit: box, tape and label.
INSERT INTO velta_pcp.ficha_tecnica (id_ficha_tecnica, codigo_ficha_tecnica, descricao, tipo) VALUES
  (1000, 'FT-KIT-CX27', 'Kit embalagem secundária caixa 27 kg', 'C');
INSERT INTO velta_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_componente,
                                          codigo_material, especie, tipo_embalagem, quantidade) VALUES
  (100001, 1000, NULL, 9003, 'E', 'S', 1),
  (100002, 1000, NULL, 9004, 'E', 'S', 0.5),
  (100003, 1000, NULL, 9005, 'E', 'S', 1);
INSERT INTO velta_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_componente,
                                          codigo_material, especie, tipo_embalagem, quantidade)
SELECT 10 * p.sequencial_produto + k.n, p.id_ficha_tecnica,
       CASE k.n WHEN 2 THEN 1000 END,
       CASE k.n WHEN 1 THEN CASE WHEN p.codigo_produto >= 500000 THEN 9002 ELSE 9001 END END,
       CASE k.n WHEN 1 THEN 'E' END, CASE k.n WHEN 1 THEN 'P' END, 1
  FROM velta_ven.produto p CROSS JOIN (VALUES (1), (2)) k (n)
 WHERE p.sequencial_produto <> 26;

UPDATE velta_ven.produto
   SET descritivo_embalagem_primaria = tipo_embalagem_primaria || ', transparente, selado a vácuo, '
                                       || 'com etiqueta interna de identificação.',
       descritivo_emb_secundaria = 'Caixa de papelão ondulado, fechada com fita adesiva, etiqueta externa '
                                   || 'com o código GTIN-14 e a data de produção.',
       inf_adicionais_ficha = 'Manter congelado.'
 WHERE sequencial_produto <> 26;
UPDATE velta_ven.produto SET caracteristica_produto = NULL WHERE sequencial_produto = 26;
UPDATE velta_ven.produto
   SET caracteristica_produto = caracteristica_produto || E'\n'
       || 'Peças limpas, sem aponevrose aparente, cobertura de gordura uniforme de 3 a 6 mm, '
       || 'cor vermelho-cereja característica, sem coágulos, hematomas ou corpos estranhos; '
       || 'resfriamento por 24 horas antes da desossa e congelamento em túnel a -35 °C.'
 WHERE sequencial_produto BETWEEN 1 AND 10;

INSERT INTO velta_pcp.padrao_produto (id_padrao_produto, sequencial_produto, tipo_padrao, descricao, referencia)
SELECT 10 * p.sequencial_produto + s.n, p.sequencial_produto, s.tipo, s.descricao, s.referencia
  FROM velta_ven.produto p
 CROSS JOIN (VALUES (1, 'Q', 'Temperatura interna', '-18 °C ou inferior'),
                    (2, 'Q', 'pH', '5,4 a 6,2'),
                    (3, 'Q', 'Cor e odor', 'Característicos'),
                    (4, 'M', 'Salmonella sp.', 'Ausência em 25 g'),
                    (5, 'M', 'Escherichia coli', 'Máximo 10³ UFC/g'),
                    (6, 'M', 'Contagem de aeróbios mesófilos', 'Máximo 10⁶ UFC/g')) s (n, tipo, descricao, referencia);

INSERT INTO velta_ven.tabela_nutricional (id_tabela_nutricional, sequencial_produto, descricao, quantidade, percentual_diario)
SELECT 10 * p.sequencial_produto + n.n, p.sequencial_produto, n.descricao, n.quantidade, n.vd
  FROM velta_ven.produto p
 CROSS JOIN (VALUES (1, 'Valor energético', '210 kcal = 882 kJ', '11'),
                    (2, 'Carboidratos', '0 g', '0'),
                    (3, 'Proteínas', '21 g', '28'),
                    (4, 'Gorduras totais', '14 g', '25'),
                    (5, 'Gorduras saturadas', '6,0 g', '27'),
                    (6, 'Gorduras trans', '0,5 g', '**'),
                    (7, 'Sódio', '60 mg', '3')) n (n, descricao, quantidade, vd)
 WHERE p.sequencial_produto <> 26;

INSERT INTO velta_pcp.imagens_ficha_tecnica (id_imagens_ficha_tecnica, sequencial_produto, tipo_imagem, arquivo,
                                             descricao, nome_arquivo)
SELECT 10 * p.sequencial_produto + i.n, p.sequencial_produto, i.tipo, decode(i.png, 'hex'), i.descricao, i.nome
  FROM velta_ven.produto p
 CROSS JOIN (VALUES (1, 'PR', 'Peça inteira, vista superior', 'produto.png', '89504e470d0a1a0a0000000d49484452000000780000005008020000005df926de0000014e4944415478daeddcc16d03310c0440d6e2fe5f292a1df8934fdc40603bbed38ad20da1063c5808f08964fdaa481502d0a01568d0a01568d00a3468d0bdeae7fe7dd6013d4ab6b37bed8ddb07bd1afa7edd6ec74f37f1eae07b8aec41f7b5a1a7fbfe577c31e86eb81fa02f00bd04f13bdc7da197234e7217e20c770d525e8ef825f764e8cd889f73cf81de2fc843a35d9433d6e5bac85c234539635d9433d6a0fb415f5cf9a07551ce587f087d59e53fad4f8316e7e3a12e71ce841a741b68f7c629b747897326d4a04183764083060d1a34682700cd7ad43f43a1f651697768d6a3be470b75e88545a8736f86ac43afe0ac35d0ec08adf72ed47ba79b34d74daa3f3ad71fade3df0ccb8e332ca6b2cc196e3a676872d62cf8a6b3e02fad6d371855f67584a0dfe1b6816682b89d4a73c46d095b127deecfb4c9f1aad0bb1668d0a01568d0a0118006ad40b7ad0713c0b2edfc759b210000000049454e44ae426082'),
                    (2, 'EP', 'Peça embalada a vácuo', 'embalagem_primaria.PNG', '89504e470d0a1a0a0000000d49484452000000780000005008020000005df926de000000a74944415478daedd0410d00100040517164924e1c358470e620011bb3797f3fc10b5d570a0840831668d0a0051ab4408306bd564cd973d0a0416f4097dafe1c3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1af43ab4418306add381060d5aa0418346001ab4403fdb00d81a88017b316f490000000049454e44ae426082'),
                    (3, 'ES', 'Caixa fechada e etiquetada', 'caixa.png', '89504e470d0a1a0a0000000d49484452000000780000005008020000005df926de000000a94944415478daeddc410d00200c044184a18937729083126c800278360d99cd09684640cb5648050168d0020d1ab440831668d0a0051ab4408306fd6eb49a616bf6db925c081a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a3468d0a04183060d1a7418b4fcbd032dd0a0410b34688106fd7707375939b5b0c144d00000000049454e44ae426082')) i (n, tipo, descricao, nome, png)
 WHERE p.sequencial_produto <> 26;

INSERT INTO velta_ven.produto_ean (id_produto_ean, codigo_empresa, sequencial_produto, codigo_ean, padrao)
SELECT 2 * p.sequencial_produto + e.n, 1, p.sequencial_produto,
       CASE e.n WHEN 0 THEN '789' || lpad(p.codigo_produto::text, 10, '0') ELSE '1789' || lpad(p.codigo_produto::text, 10, '0') END,
       CASE e.n WHEN 0 THEN '13' ELSE '14' END
  FROM velta_ven.produto p CROSS JOIN (VALUES (0), (1)) e (n);

INSERT INTO velta_pcp.revisao_ficha_tecnica (id_revisao_ficha_tecnica, sequencial_produto, numero_revisao, descricao, data_revisao)
SELECT 10 * p.sequencial_produto + r.n, p.sequencial_produto, r.numero, r.descricao,
       demo_work.hoje() - r.dias * interval '1 day'
  FROM velta_ven.produto p
 CROSS JOIN (VALUES (1, 1, 'Inclusão das fotos da embalagem', 500),
                    (2, 1, 'correção da temperatura de conservação,', 500),
                    (3, 2, 'Atualização da tabela nutricional', 120)) r (n, numero, descricao, dias)
 WHERE p.sequencial_produto <= 10;

INSERT INTO velta_ven.produto_fiscal (sequencial_produto, classificacao_fiscal, ncm, grupo_icms, comestivel, principal,
                                      utiliza_pagamento_icms, descricao_faturamento, descricao_ministerio, tipo_frete,
                                      nbm, credito_presumido, tipo_efd, genero_efd, classificacao_efd, aliquota_icms_interno)
SELECT p.sequencial_produto,
       CASE WHEN p.codigo_produto < 300000 THEN '0202 - Carnes de animais da espécie bovina, congeladas'
            ELSE '0207 - Carnes e miudezas comestíveis de aves, congeladas' END,
       CASE WHEN p.codigo_produto < 300000 THEN '02023000' ELSE '02071400' END,
       '10 - Produtos de origem animal', 1, 1, 0, upper(p.descricao), p.descricao_ministerio, 'C',
       CASE WHEN p.codigo_produto < 300000 THEN '0202.30.00' ELSE '0207.14.00' END, 2.5,
       '00 - Mercadoria para revenda', '02 - Carnes e miudezas', '01 - Produto acabado', 12
  FROM velta_ven.produto p;

INSERT INTO velta_ven.log_produto_fiscal (id_log_produto_fiscal, sequencial_produto, situacao_aprovacao, data_alteracao,
                                          usuario_alteracao, descritivo) VALUES
  (1, 1, 'A', demo_work.hoje() - interval '60 days', 'velta_app', 'Inclusão do NCM'),
  (2, 1, 'P', demo_work.hoje() - interval '2 days', 'velta_app', 'Alíquota ICMS interno de 12 para 7');
