#pragma once
// The statements of an export order's product lines: the lines with their descriptions and
// totals, their writer, the product template copied into a new line, the checks before a
// line is stored and the line's label file.

namespace velta::screens::order_lines::sql {

// The lines of one order, by product code. VALOR_TOTAL is quantity × unit price;
// TOTAL_ADIANTAMENTO is the advance of the order's payment form over all lines (the same on
// every row, empty without a form or a percentage).
inline constexpr const char *Q_Produto = R"SQL(SELECT /*PRG# 7313*/ ovi.id_ordem_venda_item, ovi.id_ordem_venda,
       ovi.sequencial_produto, ovi.tipo_unidade, ovi.quantidade, ovi.valor_unitario,
       ovi.valor_unitario_fob, ovi.valor_frete, ovi.resumido, ovi.nome, ovi.descricao_produto,
       ovi.embalagem_primaria, ovi.embalagem_secundaria, ovi.etiqueta_interna,
       ovi.etiqueta_externa, ovi.testeira, ovi.sif_dipoa, ovi.quantidade_pecas, ovi.tara,
       ovi.validade, ovi.padrao_limpeza, ovi.previsao_inicio_producao, ovi.previsao_embarque,
       ovi.peso_padrao, ovi.layout_testeira, ovi.layout_interna, ovi.id_imagem_etiqueta,
       ovi.id_ficha_tecnica, ovi.nome_arquivo_etiqueta,
       p.codigo_produto, p.descricao AS desc_produto,
       lt.descricao AS descricao_layout_testeira, li.descricao AS descricao_layout_interna,
       ie.descricao AS desc_imagem_etiqueta,
       ft.codigo_ficha_tecnica, ft.descricao AS desc_ficha_tecnica,
       ovi.quantidade * ovi.valor_unitario AS valor_total,
       CASE ovi.tipo_unidade WHEN 'P' THEN 'Peso' ELSE 'Unidade' END AS descricao_tipo_unidade,
       COALESCE(NULLIF(ovi.nome_arquivo_etiqueta, ''), '<nenhum>') AS arquivo,
       NULLIF(fp.percentual_adiantamento, 0) AS percentual_adiantamento,
       round(SUM(ovi.quantidade * ovi.valor_unitario) OVER ()
             * NULLIF(fp.percentual_adiantamento, 0) / 100, 2) AS total_adiantamento
  FROM velta_ven.ordem_venda_item ovi
  JOIN velta_ven.produto p ON p.sequencial_produto = ovi.sequencial_produto
  JOIN velta_ven.ordem_venda ov ON ov.id_ordem_venda = ovi.id_ordem_venda
  LEFT JOIN velta_ven.forma_pagamento_exportacao fp
         ON fp.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao
  LEFT JOIN velta_ven.layout_exp lt ON lt.id_layout_exp = ovi.layout_testeira
  LEFT JOIN velta_ven.layout_exp li ON li.id_layout_exp = ovi.layout_interna
  LEFT JOIN velta_ven.imagem_etiqueta ie ON ie.id_imagem_etiqueta = ovi.id_imagem_etiqueta
  LEFT JOIN velta_pcp.ficha_tecnica ft ON ft.id_ficha_tecnica = ovi.id_ficha_tecnica
 WHERE ovi.id_ordem_venda = :id_ordem_venda::bigint
 ORDER BY p.codigo_produto, ovi.id_ordem_venda_item)SQL";

// The writer of the lines: every column but the label file's content, which only the
// statement Q_GravaArquivoEtiqueta writes.
inline constexpr const char *Upd_ProdutoInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.ordem_venda_item
       (id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade, quantidade,
        valor_unitario, valor_unitario_fob, valor_frete, resumido, nome, descricao_produto,
        embalagem_primaria, embalagem_secundaria, etiqueta_interna, etiqueta_externa, testeira,
        sif_dipoa, quantidade_pecas, tara, validade, padrao_limpeza, previsao_inicio_producao,
        previsao_embarque, peso_padrao, layout_testeira, layout_interna, id_imagem_etiqueta,
        id_ficha_tecnica, nome_arquivo_etiqueta)
VALUES (:ID_ORDEM_VENDA_ITEM, :ID_ORDEM_VENDA, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE, :QUANTIDADE,
        :VALOR_UNITARIO, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :RESUMIDO, :NOME, :DESCRICAO_PRODUTO,
        :EMBALAGEM_PRIMARIA, :EMBALAGEM_SECUNDARIA, :ETIQUETA_INTERNA, :ETIQUETA_EXTERNA, :TESTEIRA,
        :SIF_DIPOA, :QUANTIDADE_PECAS, :TARA, :VALIDADE, :PADRAO_LIMPEZA, :PREVISAO_INICIO_PRODUCAO,
        :PREVISAO_EMBARQUE, :PESO_PADRAO, :LAYOUT_TESTEIRA, :LAYOUT_INTERNA, :ID_IMAGEM_ETIQUETA,
        :ID_FICHA_TECNICA, :NOME_ARQUIVO_ETIQUETA))SQL";

inline constexpr const char *Upd_ProdutoModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.ordem_venda_item
   SET id_ordem_venda_item = :ID_ORDEM_VENDA_ITEM, id_ordem_venda = :ID_ORDEM_VENDA,
       sequencial_produto = :SEQUENCIAL_PRODUTO, tipo_unidade = :TIPO_UNIDADE,
       quantidade = :QUANTIDADE, valor_unitario = :VALOR_UNITARIO,
       valor_unitario_fob = :VALOR_UNITARIO_FOB, valor_frete = :VALOR_FRETE,
       resumido = :RESUMIDO, nome = :NOME, descricao_produto = :DESCRICAO_PRODUTO,
       embalagem_primaria = :EMBALAGEM_PRIMARIA, embalagem_secundaria = :EMBALAGEM_SECUNDARIA,
       etiqueta_interna = :ETIQUETA_INTERNA, etiqueta_externa = :ETIQUETA_EXTERNA,
       testeira = :TESTEIRA, sif_dipoa = :SIF_DIPOA, quantidade_pecas = :QUANTIDADE_PECAS,
       tara = :TARA, validade = :VALIDADE, padrao_limpeza = :PADRAO_LIMPEZA,
       previsao_inicio_producao = :PREVISAO_INICIO_PRODUCAO,
       previsao_embarque = :PREVISAO_EMBARQUE, peso_padrao = :PESO_PADRAO,
       layout_testeira = :LAYOUT_TESTEIRA, layout_interna = :LAYOUT_INTERNA,
       id_imagem_etiqueta = :ID_IMAGEM_ETIQUETA, id_ficha_tecnica = :ID_FICHA_TECNICA,
       nome_arquivo_etiqueta = :NOME_ARQUIVO_ETIQUETA
 WHERE id_ordem_venda_item = :OLD_ID_ORDEM_VENDA_ITEM)SQL";

inline constexpr const char *Upd_ProdutoDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.ordem_venda_item
 WHERE id_ordem_venda_item = :OLD_ID_ORDEM_VENDA_ITEM)SQL";

// The export template of a product, by product code, with the descriptions of its sheet,
// layouts and image.
inline constexpr const char *qryTemplateExp = R"SQL(SELECT /*PRG# 7313*/ t.descricao_produto, t.embalagem_primaria,
       t.embalagem_secundaria, t.etiqueta_interna, t.etiqueta_externa, t.testeira, t.sif_dipoa,
       t.quantidade_pecas, t.tara, t.validade, t.padrao_limpeza, t.previsao_inicio_producao,
       t.peso_padrao, t.previsao_embarque, t.id_ficha_tecnica, ft.codigo_ficha_tecnica,
       ft.descricao AS desc_ficha_tecnica, t.layout_testeira,
       lt.descricao AS descricao_layout_testeira, t.layout_interna,
       li.descricao AS descricao_layout_interna, t.id_imagem_etiqueta,
       ie.descricao AS desc_imagem_etiqueta, t.nome_arquivo_etiqueta,
       COALESCE(NULLIF(t.nome_arquivo_etiqueta, ''), '<nenhum>') AS arquivo
  FROM velta_ven.produto p
  JOIN velta_ven.produto_template_exportacao t ON t.sequencial_produto = p.sequencial_produto
  LEFT JOIN velta_pcp.ficha_tecnica ft ON ft.id_ficha_tecnica = t.id_ficha_tecnica
  LEFT JOIN velta_ven.layout_exp lt ON lt.id_layout_exp = t.layout_testeira
  LEFT JOIN velta_ven.layout_exp li ON li.id_layout_exp = t.layout_interna
  LEFT JOIN velta_ven.imagem_etiqueta ie ON ie.id_imagem_etiqueta = t.id_imagem_etiqueta
 WHERE p.codigo_produto = :codigo_produto::bigint)SQL";

// What the checks before a line is stored read, in one round trip: the product of the code
// (key and description),
// the image's kind, the technical sheet of the code, and (for a stored line whose quantity
// changed) the produced lots of its stored product for the order, in weight and in count.
inline constexpr const char *Q_ChecaProduto = R"SQL(SELECT /*PRG# 7313*/
       pr.sequencial_produto, pr.descricao AS desc_produto,
       (SELECT count(*) FROM velta_ven.imagem_etiqueta ie
         WHERE ie.id_imagem_etiqueta = :id_imagem_etiqueta::bigint AND ie.tipo = 'PR') AS imagem_produto,
       ft.id_ficha_tecnica, ft.tipo AS tipo_ficha_tecnica,
       prod.peso_produzido, prod.lotes_produzidos
  FROM (SELECT 1) um
  LEFT JOIN velta_ven.produto pr ON pr.codigo_produto = :codigo_produto::bigint
  LEFT JOIN velta_pcp.ficha_tecnica ft ON ft.codigo_ficha_tecnica = :codigo_ficha_tecnica::text
  LEFT JOIN LATERAL (
        SELECT COALESCE(SUM(le.peso), 0) AS peso_produzido, count(le.id_lote_entrada) AS lotes_produzidos
          FROM velta_pcp.lote_entrada le
         WHERE :verifica_producao::integer = 1
           AND le.sequencial_produto = (SELECT p.sequencial_produto FROM velta_ven.produto p
                                         WHERE p.codigo_produto = :codigo_produto_gravado::bigint)
           AND EXISTS (SELECT 1 FROM velta_pcp.item_tabela_pcp itp
                        WHERE itp.id_tabela_pcp = le.id_tabela_pcp
                          AND itp.sequencial_produto = le.sequencial_produto
                          AND itp.id_ordem_venda = :id_ordem_venda::bigint)) prod ON true)SQL";

// The advance percentage of the order's payment form (null without one or without advance).
inline constexpr const char *Q_PercentualAdiantamento = R"SQL(SELECT /*PRG# 7313*/ NULLIF(fp.percentual_adiantamento, 0)
  FROM velta_ven.ordem_venda ov
  JOIN velta_ven.forma_pagamento_exportacao fp
    ON fp.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao
 WHERE ov.id_ordem_venda = :id_ordem_venda::bigint)SQL";

// The distinct summary names of the order's lines.
inline constexpr const char *Q_Nome = R"SQL(SELECT /*PRG# 7313*/ DISTINCT nome
  FROM velta_ven.ordem_venda_item
 WHERE id_ordem_venda = :id_ordem_venda::bigint AND nome IS NOT NULL
 ORDER BY nome)SQL";

// The label file's content of a line; the template's content copied into a line.
inline constexpr const char *Q_GravaArquivoEtiqueta = R"SQL(UPDATE /*PRG# 7313*/ VELTA_VEN.ORDEM_VENDA_ITEM
   SET ARQUIVO_ETIQUETA = :ARQUIVO
 WHERE ID_ORDEM_VENDA_ITEM = :ID_ORDEM_VENDA_ITEM)SQL";

inline constexpr const char *Q_ArquivoTemplate = R"SQL(SELECT /*PRG# 7313*/ t.arquivo_etiqueta
  FROM velta_ven.produto p
  JOIN velta_ven.produto_template_exportacao t ON t.sequencial_produto = p.sequencial_produto
 WHERE p.codigo_produto = :codigo_produto::bigint)SQL";

inline constexpr const char *Q_ArquivoEtiqueta = R"SQL(SELECT /*PRG# 7313*/ nome_arquivo_etiqueta, arquivo_etiqueta
  FROM velta_ven.ordem_venda_item
 WHERE id_ordem_venda_item = :id_ordem_venda_item::bigint)SQL";

inline constexpr const char *Q_ArquivoImagem = R"SQL(SELECT /*PRG# 7313*/ descricao_arquivo_imagem_jpg, arquivo_imagem_jpg
  FROM velta_ven.imagem_etiqueta
 WHERE id_imagem_etiqueta = :id_imagem_etiqueta::bigint)SQL";

// The searches of the line: products, label layouts, print images, finished-product sheets.
inline constexpr const char *PesquisaProduto = R"SQL(SELECT codigo_produto AS "Código", descricao AS "Descrição"
  FROM velta_ven.produto)SQL";
inline constexpr const char *PesquisaLayout = R"SQL(SELECT id_layout_exp AS "Código", descricao AS "Descrição"
  FROM velta_ven.layout_exp)SQL";
inline constexpr const char *PesquisaImagem = R"SQL(SELECT id_imagem_etiqueta AS "Código", descricao AS "Descrição"
  FROM velta_ven.imagem_etiqueta)SQL";
inline constexpr const char *PesquisaFichaTecnica = R"SQL(SELECT descricao AS "Descrição", codigo_ficha_tecnica AS "Código"
  FROM velta_pcp.ficha_tecnica
 WHERE tipo = 'P')SQL";

} // namespace velta::screens::order_lines::sql
