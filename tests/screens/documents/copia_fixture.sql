-- Orders for the copy of items. Company 1: order 10 with five items (item 12 carries every
-- column, label file bytes included), order 20 with one item (the order being edited), order
-- 40 (the newest, no items); company 2: order 30 with one item.
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Teste S.A.'), (2, 'Outra S.A.');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1), ('velta_app', 2);
INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES
  (1, 101, 'Picanha'), (2, 102, 'Alcatra'), (3, 103, 'Maminha'), (4, 104, 'Fraldinha'), (5, 105, 'Cupim');
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria) VALUES
  (10, 1, 'Origem cinco itens', 'C'), (20, 1, 'Destino', 'C'), (30, 2, 'Da outra empresa', 'C'),
  (40, 1, 'A mais nova', 'S');
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade, quantidade,
                                        valor_unitario) VALUES
  (11, 10, 1, 'P', 1000, 5.5), (13, 10, 3, 'P', 3000, 7.25), (14, 10, 4, 'U', 40, 12),
  (15, 10, 5, 'P', 5000, 3), (21, 20, 1, 'P', 10, 1), (31, 30, 2, 'P', 30, 3);
INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade, quantidade,
  valor_unitario, valor_unitario_fob, valor_frete, resumido, nome, descricao_produto, embalagem_primaria,
  embalagem_secundaria, etiqueta_interna, etiqueta_externa, testeira, sif_dipoa, quantidade_pecas, tara, validade,
  padrao_limpeza, previsao_inicio_producao, previsao_embarque, peso_padrao, layout_testeira, layout_interna,
  id_imagem_etiqueta, id_ficha_tecnica, nome_arquivo_etiqueta, arquivo_etiqueta) VALUES
  (12, 10, 2, 'U', 2000.125, 6.12345, 5.5, 0.62345, 1, 'Alcatra resumida', 'Alcatra sem osso', 'Saco a vácuo',
   'Caixa 20 kg', 'Etiqueta interna', 'Etiqueta externa', 'Testeira', 'SIF 123', 8, 0.750, '24 meses', 'Padrão A',
   '2026-01-05', '2026-02-10', 20.000, 7, 8, 9, 11, 'etiqueta.prn', '\x00ff10'::bytea);
SELECT setval('velta_ven.sq_ordem_venda_item', 100);
SELECT setval('velta_ven.sq_ordem_venda', 100);
