#pragma once
// Statements of the technical sheet screen. A run prints the product chosen on the screen
// and the products of key list 1; every list of the sheet is read for all of them at once,
// sorted by product first, and handed to each product's page by DatasetGroupCursor.

namespace velta::screens::documents::sql {

// The products of the run (the parameter and key list 1), as a common table expression.
#define VELTA_FT_ALVO                                                                                  \
    "alvo AS (SELECT p.sequencial_produto, p.id_ficha_tecnica FROM velta_ven.produto p "               \
    "WHERE p.sequencial_produto = :SEQUENCIAL_PRODUTO "                                                \
    "OR p.sequencial_produto IN (SELECT c.numero FROM velta.clausula_in c WHERE c.chave = 1))"

// One row per product of the run, by product code: its registration data, GTIN codes, latest
// revision, who registered it and who approved its material.
inline constexpr const char *Q_ProdutoPrincipal = "WITH " VELTA_FT_ALVO R"SQL(
SELECT p.codigo_produto, p.sequencial_produto, p.sif, p.registro_rotulo, p.descricao, p.descricao_ministerio,
       concat(p.quantidade_minima_pecas, ' à ', p.quantidade_maxima_pecas, ' pças') AS qtde_pecas_caixa,
       p.quantidade_minima_pecas, p.quantidade_maxima_pecas,
       concat(p.peso_peca_minimo, ' kg à ', p.peso_peca_maximo, ' kg') AS classificacao_peso_peca,
       p.limite_peso_minimo, p.limite_peso_maximo, p.dias_validade, p.id_ficha_tecnica, p.peso_bruto,
       concat(p.peso_bruto, ' kg') AS peso_medio_caixa,
       'N/A'::varchar AS contra_marca_cliente, 'N/A'::varchar AS informacoes_adicionais,
       p.tipo_embalagem_primaria, p.caracteristica_produto, p.descritivo_embalagem_primaria,
       p.obs_adic_embalagem_primaria, p.descritivo_emb_secundaria, p.obs_adic_emb_secundaria,
       p.inf_adicionais_ficha, p.temperatura_conservacao,
       (SELECT e.codigo_ean FROM velta_ven.produto_ean e
         WHERE e.codigo_empresa = :CODIGO_EMPRESA AND e.sequencial_produto = p.sequencial_produto AND e.padrao = '13'
         ORDER BY e.id_produto_ean LIMIT 1) AS gtim_13,
       (SELECT e.codigo_ean FROM velta_ven.produto_ean e
         WHERE e.codigo_empresa = :CODIGO_EMPRESA AND e.sequencial_produto = p.sequencial_produto AND e.padrao = '14'
         ORDER BY e.id_produto_ean LIMIT 1) AS gtim_14,
       date_trunc('day', statement_timestamp())::timestamp(0) AS data_emissao,
       lpad(coalesce(r.numero, 0)::text, 3, '0') AS numero_revisao,
       coalesce(r.data, p.data_criacao, p.data_alteracao) AS data_revisao,
       (SELECT max(f.nome) FROM velta_rh.funcionario f
         WHERE upper(trim(f.username)) = upper(trim(p.usuario_criacao))) AS nome_usuario_pd,
       h.id_historico_bloqueio_material,
       CASE WHEN h.situacao_aprovacao = 'A' AND h.tipo = 'D' THEN
         (SELECT max(f.nome) FROM velta_rh.funcionario f
           WHERE upper(trim(f.username)) = upper(trim(h.usuario_aprovacao))) END AS nome_usuario_aprova
  FROM velta_ven.produto p
  LEFT JOIN LATERAL (SELECT max(rv.numero_revisao) AS numero, max(rv.data_revisao) AS data
                       FROM velta_pcp.revisao_ficha_tecnica rv
                      WHERE rv.sequencial_produto = p.sequencial_produto) r ON true
  LEFT JOIN LATERAL (SELECT hb.situacao_aprovacao, hb.tipo, hb.usuario_aprovacao, hb.id_historico_bloqueio_material
                       FROM velta_mat.historico_bloqueio_material hb
                      WHERE hb.codigo_material = p.codigo_material
                      ORDER BY hb.data DESC, hb.id_historico_bloqueio_material DESC LIMIT 1) h ON true
 WHERE p.sequencial_produto IN (SELECT a.sequencial_produto FROM alvo a)
 ORDER BY p.codigo_produto)SQL";

// The official description per language.
inline constexpr const char *Q_DescricaoIdiomas = "WITH " VELTA_FT_ALVO R"SQL(
SELECT pp.sequencial_produto, 'Descrição ' || initcap(i.descricao) AS nome_coluna, pp.descricao_ministerio
  FROM velta_ven.produto_pcp pp
  JOIN velta_pcp.idioma i ON i.id_idioma = pp.id_idioma
 WHERE pp.sequencial_produto IN (SELECT a.sequencial_produto FROM alvo a)
 ORDER BY pp.sequencial_produto, pp.id_idioma)SQL";

// Quality ('Q') or microbiological ('M') standards, by :TIPO_PADRAO.
inline constexpr const char *Q_Padrao = "WITH " VELTA_FT_ALVO R"SQL(
SELECT pd.sequencial_produto, pd.descricao, pd.referencia
  FROM velta_pcp.padrao_produto pd
 WHERE pd.sequencial_produto IN (SELECT a.sequencial_produto FROM alvo a) AND pd.tipo_padrao = :TIPO_PADRAO
 ORDER BY pd.sequencial_produto, pd.id_padrao_produto)SQL";

// Nutrition rows in two columns: with n rows, rows 1 to round(n / 2) on the left, the
// others on the right, side by side from line 1.
inline constexpr const char *Q_InformacaoNutricional = "WITH " VELTA_FT_ALVO R"SQL(,
n AS (SELECT t.sequencial_produto, t.descricao, t.quantidade, t.percentual_diario,
             row_number() OVER (PARTITION BY t.sequencial_produto ORDER BY t.id_tabela_nutricional) AS ordem,
             round(count(*) OVER (PARTITION BY t.sequencial_produto) / 2.0) AS metade
        FROM velta_ven.tabela_nutricional t
       WHERE t.sequencial_produto IN (SELECT a.sequencial_produto FROM alvo a))
SELECT e.sequencial_produto, e.ordem AS linha,
       e.descricao AS descricao_1, e.quantidade AS quantidade_1, e.percentual_diario AS percentual_diario_1,
       d.descricao AS descricao_2, d.quantidade AS quantidade_2, d.percentual_diario AS percentual_diario_2
  FROM n e
  LEFT JOIN n d ON d.sequencial_produto = e.sequencial_produto AND d.ordem = e.ordem + e.metade
 WHERE e.ordem <= e.metade
 ORDER BY e.sequencial_produto, e.ordem)SQL";

// Pictures of the sheet by :TIPO_IMAGEM ('PR', 'EP', 'ES').
inline constexpr const char *Q_Imagens = "WITH " VELTA_FT_ALVO R"SQL(
SELECT im.sequencial_produto, im.arquivo, im.descricao, im.nome_arquivo
  FROM velta_pcp.imagens_ficha_tecnica im
 WHERE im.sequencial_produto IN (SELECT a.sequencial_produto FROM alvo a) AND im.tipo_imagem = :TIPO_IMAGEM
 ORDER BY im.sequencial_produto, im.id_imagens_ficha_tecnica)SQL";

// Packaging materials (:TIPO_EMBALAGEM 'P' primary, 'S' secondary) of the product's sheet
// tree, walked down through the component sheets (a sheet met again is not walked twice).
inline constexpr const char *Q_Embalagem = "WITH RECURSIVE " VELTA_FT_ALVO R"SQL(,
arvore AS (SELECT a.sequencial_produto, i.id_ficha_tecnica_componente, i.codigo_material, i.especie, i.tipo_embalagem,
                  ARRAY[a.id_ficha_tecnica] AS caminho
             FROM alvo a JOIN velta_pcp.ficha_tecnica_item i ON i.id_ficha_tecnica = a.id_ficha_tecnica
           UNION ALL
           SELECT r.sequencial_produto, i.id_ficha_tecnica_componente, i.codigo_material, i.especie, i.tipo_embalagem,
                  r.caminho || r.id_ficha_tecnica_componente
             FROM arvore r JOIN velta_pcp.ficha_tecnica_item i ON i.id_ficha_tecnica = r.id_ficha_tecnica_componente
            WHERE NOT r.id_ficha_tecnica_componente = ANY (r.caminho))
SELECT r.sequencial_produto, m.codigo_material, m.nome
  FROM arvore r JOIN velta_mat.material m ON m.codigo_material = r.codigo_material
 WHERE r.especie = 'E' AND r.tipo_embalagem = :TIPO_EMBALAGEM
 ORDER BY r.sequencial_produto, m.codigo_material)SQL";

// Revision history: "000" / "INCLUSÃO", then each revision number with its texts joined.
inline constexpr const char *Q_Revisao = "WITH " VELTA_FT_ALVO R"SQL(
SELECT a.sequencial_produto, '000' AS numero_revisao, 'INCLUSÃO' AS descritivo, -1 AS ordem
  FROM alvo a
UNION ALL
SELECT rv.sequencial_produto, lpad(rv.numero_revisao::text, 3, '0'),
       replace(replace(string_agg(rv.descricao, ';' ORDER BY rv.id_revisao_ficha_tecnica), ',', ';'), ';;', ';'),
       rv.numero_revisao
  FROM velta_pcp.revisao_ficha_tecnica rv
 WHERE rv.sequencial_produto IN (SELECT a.sequencial_produto FROM alvo a) AND rv.numero_revisao IS NOT NULL
 GROUP BY rv.sequencial_produto, rv.numero_revisao
 ORDER BY 1, 4)SQL";

#undef VELTA_FT_ALVO

// The product's fiscal data.
inline constexpr const char *Q_ProdutoFiscal = R"SQL(SELECT v.*
  FROM velta_ven.v_produto v
 WHERE v.sequencial_produto = :SEQUENCIAL_PRODUTO)SQL";

// The product's fiscal changes awaiting approval.
inline constexpr const char *Q_ProdutoFiscalLog = R"SQL(SELECT l.data_alteracao, l.usuario_alteracao, l.descritivo
  FROM velta_ven.log_produto_fiscal l
 WHERE l.sequencial_produto = :SEQUENCIAL_PRODUTO AND coalesce(l.situacao_aprovacao, 'A') = 'P'
 ORDER BY l.data_alteracao, l.id_log_produto_fiscal)SQL";

// The product typed in the code field.
inline constexpr const char *Q_LocalizaProduto = R"SQL(SELECT sequencial_produto, descricao
  FROM velta_ven.produto
 WHERE codigo_produto = :CODIGO_PRODUTO)SQL";

// The product search.
inline constexpr const char *PesquisaProduto = R"SQL(SELECT codigo_produto AS "Código", descricao AS "Descrição"
  FROM velta_ven.produto
 ORDER BY descricao)SQL";

} // namespace velta::screens::documents::sql
