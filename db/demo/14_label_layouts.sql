-- Demo data, label layouts and print images of the order lines: two box-front and two inner
-- label layouts, a print image per product family (tipo 'PR') and the company logo (not a
-- product image), and in the export templates the product's technical sheet, its layouts, its
-- family's image and a small label picture (a 2 × 2 bitmap) that a new order line receives.
-- The technical sheets (10_master.sql) come first.

INSERT INTO velta_ven.layout_exp (id_layout_exp, descricao) VALUES
  (1, 'Testeira padrão exportação'),
  (2, 'Testeira China (bilíngue)'),
  (3, 'Etiqueta interna padrão'),
  (4, 'Etiqueta interna Halal');

INSERT INTO velta_ven.imagem_etiqueta (id_imagem_etiqueta, descricao, tipo, arquivo_imagem_jpg,
                                       descricao_arquivo_imagem_jpg)
SELECT f.familia, 'Imagem família ' || f.familia, 'PR',
       decode('424d460000000000000036000000280000000200000002000000010018000000000010000000130b0000130b000000000000000000000000ff0000ff00000000ff0000ff0000', 'hex'),
       'imagem_familia_' || f.familia || '.bmp'
  FROM (SELECT DISTINCT familia FROM demo_work.produto) f;
INSERT INTO velta_ven.imagem_etiqueta (id_imagem_etiqueta, descricao, tipo, arquivo_imagem_jpg,
                                       descricao_arquivo_imagem_jpg) VALUES
  (100, 'Logotipo da empresa', 'LG', NULL, NULL);

UPDATE velta_ven.produto_template_exportacao t
   SET id_ficha_tecnica = p.id_ficha_tecnica,
       layout_testeira = CASE WHEN d.familia = 5 THEN 2 ELSE 1 END,
       layout_interna = 3,
       id_imagem_etiqueta = d.familia,
       nome_arquivo_etiqueta = 'etiqueta_' || p.codigo_produto || '.bmp',
       arquivo_etiqueta = decode('424d460000000000000036000000280000000200000002000000010018000000000010000000130b0000130b000000000000000000000000ff0000ff00000000ff0000ff0000', 'hex')
  FROM velta_ven.produto p
  JOIN demo_work.produto d ON d.sequencial_produto = p.sequencial_produto
 WHERE t.sequencial_produto = p.sequencial_produto;
