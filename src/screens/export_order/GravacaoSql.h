#pragma once
// Statements of the export order's save and of its proforma link. The save's writes all
// run inside the save's one transaction: none of them commits.

#include <QString>

namespace velta::screens::export_order::sql {

// The proforma p may be linked to the order :id_ordem_venda: no other order links it
// (neither by its ID_PROFORMA nor by ordem_venda_proforma), and its situation is "V" or,
// with the company's web process, "O" (otherwise "F"). One condition, in parentheses.
inline constexpr const char *ProformaLivre = R"SQL((NOT EXISTS (SELECT 1 FROM velta_ven.ordem_venda ov
                WHERE ov.id_proforma = p.id_proforma AND ov.id_ordem_venda <> :id_ordem_venda::bigint)
     AND NOT EXISTS (SELECT 1 FROM velta_ven.ordem_venda_proforma ovp
                WHERE ovp.id_proforma = p.id_proforma AND ovp.id_ordem_venda <> :id_ordem_venda::bigint)
     AND (p.situacao = 'V'
          OR p.situacao = (SELECT CASE WHEN pe.utiliza_processo_web_proforma = 1 THEN 'O' ELSE 'F' END
                             FROM velta_ven.parametro_exportacao pe
                            WHERE pe.codigo_empresa = p.codigo_empresa))))SQL";

// Statements built around that condition (each built once).
inline QString withProformaLivre(const char *before, const char *after = "")
{
    return QString::fromUtf8(before) + QString::fromUtf8(ProformaLivre) + QString::fromUtf8(after);
}

// Everything the checks before the save need, in one round trip: the keys of the typed
// codes, the preferred exchange contract, the counts and flags the checks test, and the
// proforma of the number. A party is inactive when its entity exists with ATIVA 0; the
// importer is blocked when its latest block history row (greatest date, then greatest key)
// has TIPO "B". The preferred contract belongs to the order's company or to a branch of its
// head office, and to the preferred bank when one is given. id_proforma_empresas names the
// proforma whose producing companies the save will copy (empty: the order's own rows
// count); qtd_empresas_grade, when given, is the number of companies a new order's grid
// holds for the save, and counts instead. The proforma is looked up as the link looks it up: the order's company, not
// linked to another order, of an acceptable situation.
inline constexpr const char *Q_ChecaGravacaoAntes = R"SQL(SELECT /*PROG# 7314*/
       (SELECT p.id_pais FROM velta_fis.pais p WHERE p.codigo_pais = :codigo_pais::bigint) AS pais_destino,
       (SELECT f.id_forma_pagamento_exportacao FROM velta_ven.forma_pagamento_exportacao f
         WHERE f.codigo_forma_pagamento = :codigo_forma_pagamento::bigint) AS id_forma_pagamento_exportacao,
       (SELECT i.id_incoterms FROM velta_ven.incoterms i
         WHERE i.codigo_incoterms = :codigo_incoterms::text) AS id_incoterms,
       (SELECT cc.id_contrato_cambio FROM velta_fin.contrato_cambio cc
         WHERE cc.numero_contrato = :numero_contrato::text
           AND (cc.codigo_empresa = :codigo_empresa::bigint
                OR cc.codigo_empresa IN (SELECT f.codigo_empresa_filial FROM velta_fis.filial f
                                          WHERE f.codigo_empresa = COALESCE(
                                                  (SELECT m.codigo_empresa FROM velta_fis.filial m
                                                    WHERE m.codigo_empresa_filial = :codigo_empresa::bigint),
                                                  :codigo_empresa::bigint)))
           AND (:codigo_banco_preferencia::bigint IS NULL OR cc.codigo_banco = :codigo_banco_preferencia::bigint)
         ORDER BY cc.id_contrato_cambio
         LIMIT 1) AS id_contrato_cambio,
       (SELECT count(*) FROM velta_ven.invoice i WHERE i.id_ordem_venda = :id_ordem_venda::bigint) AS qtd_invoice,
       CASE WHEN :qtd_empresas_grade::bigint IS NOT NULL THEN :qtd_empresas_grade::bigint
            WHEN :id_proforma_empresas::bigint IS NULL
            THEN (SELECT count(*) FROM velta_ven.ordem_venda_linha_producao lp
                   WHERE lp.id_ordem_venda = :id_ordem_venda::bigint)
            ELSE (SELECT count(*) FROM velta_ven.proforma_linha_producao plp
                   WHERE plp.id_proforma = :id_proforma_empresas::bigint) END AS qtd_empresa_producao,
       (SELECT count(*) FROM velta_fin.representante r
         WHERE r.codigo_representante = :codigo_agente::bigint) AS agente_cadastrado,
       (SELECT r.id_tipo_comissao FROM velta_fin.representante r
         WHERE r.codigo_representante = :codigo_agente::bigint) AS agente_tipo_comissao,
       (SELECT count(*) FROM velta_pcp.lote_entrada le WHERE le.id_ordem_venda = :id_ordem_venda::bigint) AS qtd_etiquetas,
       COALESCE((SELECT pp.habilitado_ue FROM velta_pec.parametros pp
                  WHERE pp.codigo_empresa = :codigo_empresa::bigint), 0) AS habilitado_ue,
       EXISTS (SELECT 1 FROM velta_fin.cliente c JOIN velta_ven.entidade e ON e.id_entidade = c.id_entidade
                WHERE c.codigo_cliente = :codigo_cliente::bigint AND e.ativa = 0) AS inativo_importador,
       EXISTS (SELECT 1 FROM velta_fin.cliente c JOIN velta_ven.entidade e ON e.id_entidade = c.id_entidade
                WHERE c.codigo_cliente = :codigo_notificado::bigint AND e.ativa = 0) AS inativo_notificado,
       EXISTS (SELECT 1 FROM velta_fin.cliente c JOIN velta_ven.entidade e ON e.id_entidade = c.id_entidade
                WHERE c.codigo_cliente = :codigo_consignatario::bigint AND e.ativa = 0) AS inativo_consignatario,
       EXISTS (SELECT 1 FROM velta_mat.fornecedor f JOIN velta_ven.entidade e ON e.id_entidade = f.id_entidade
                WHERE f.codigo_fornecedor = :codigo_despachante::bigint AND e.ativa = 0) AS inativo_despachante,
       EXISTS (SELECT 1 FROM velta_fin.representante r JOIN velta_ven.entidade e ON e.id_entidade = r.id_entidade
                WHERE r.codigo_representante = :codigo_agente::bigint AND e.ativa = 0) AS inativo_agente,
       COALESCE((SELECT h.tipo = 'B' FROM velta_fin.historico_bloqueio_cliente h
                  WHERE h.codigo_cliente = :codigo_cliente::bigint
                  ORDER BY h.data DESC, h.id_historico_bloqueio DESC
                  LIMIT 1), false) AS importador_bloqueado,
       (SELECT count(*) FROM velta_pcp.item_tabela_pcp ip
         WHERE ip.id_ordem_venda = :id_ordem_venda::bigint) AS qtd_ordem_producao,
       (SELECT p.id_proforma FROM velta_ven.proforma p
         WHERE p.codigo_empresa = :codigo_empresa::bigint
           AND p.numero_proforma = :numero_proforma::text
           AND )SQL";
inline constexpr const char *Q_ChecaGravacaoDepois = R"SQL() AS id_proforma)SQL";
inline const QString &Q_ChecaGravacao()
{
    static const QString text = withProformaLivre(Q_ChecaGravacaoAntes, Q_ChecaGravacaoDepois);
    return text;
}

// Production distribution of an order with exactly one producing company: per product of
// the order's items, the company's distribution row takes the product's total quantity
// (inserted when missing), and is deleted when that total is 0. With no or several
// producing companies nothing changes.
inline constexpr const char *Q_AtualizaDistribuicao = R"SQL(WITH /*PROG# 7314*/ empresa AS (
  SELECT min(lp.codigo_empresa) AS codigo_empresa
    FROM velta_ven.ordem_venda_linha_producao lp
   WHERE lp.id_ordem_venda = :id_ordem_venda::bigint
  HAVING count(*) = 1
), total AS (
  SELECT it.sequencial_produto, COALESCE(SUM(it.quantidade), 0) AS quantidade
    FROM velta_ven.ordem_venda_item it
   WHERE it.id_ordem_venda = :id_ordem_venda::bigint
     AND it.sequencial_produto IS NOT NULL
   GROUP BY it.sequencial_produto
), apagados AS (
  DELETE FROM velta_ven.item_distribuicao_producao d
   USING total t, empresa e
   WHERE d.id_ordem_venda = :id_ordem_venda::bigint
     AND d.codigo_empresa = e.codigo_empresa
     AND d.sequencial_produto = t.sequencial_produto
     AND t.quantidade = 0
  RETURNING d.id_item_distribuicao_producao
)
INSERT INTO velta_ven.item_distribuicao_producao AS d
       (id_item_distribuicao_producao, id_ordem_venda, sequencial_produto, codigo_empresa, quantidade)
SELECT nextval('velta_ven.sq_item_distribuicao_producao'), :id_ordem_venda::bigint, t.sequencial_produto,
       e.codigo_empresa, t.quantidade
  FROM total t
 CROSS JOIN empresa e
 WHERE t.quantidade <> 0
ON CONFLICT (id_ordem_venda, sequencial_produto, codigo_empresa)
DO UPDATE SET quantidade = EXCLUDED.quantidade
 WHERE d.quantidade IS DISTINCT FROM EXCLUDED.quantidade)SQL";

// The quantity of the order's items still to distribute among the producing companies.
inline constexpr const char *Q_VerificaDistribuicao = R"SQL(SELECT /*PROG# 7314*/
       COALESCE((SELECT SUM(it.quantidade) FROM velta_ven.ordem_venda_item it
                  WHERE it.id_ordem_venda = :id_ordem_venda::bigint), 0)
     - COALESCE((SELECT SUM(d.quantidade) FROM velta_ven.item_distribuicao_producao d
                  WHERE d.id_ordem_venda = :id_ordem_venda::bigint), 0) AS quantidade_distribuir)SQL";

// The order's items after a proforma change: the items whose product belongs to the previous
// proforma go, and every product of the new proforma that the order does not keep comes in
// once (its first item), weights in kilograms and values per kilogram.
inline constexpr const char *Q_InseriProdutosProforma = R"SQL(WITH /*PROG# 7314*/ anterior AS (
  SELECT DISTINCT pi.sequencial_produto
    FROM velta_ven.proforma p
    JOIN velta_ven.proforma_item pi ON pi.id_proforma = p.id_proforma
   WHERE p.codigo_empresa = :codigo_empresa::bigint
     AND p.numero_proforma = :numero_proforma_anterior::text
     AND pi.sequencial_produto IS NOT NULL
), apagados AS (
  DELETE FROM velta_ven.ordem_venda_item it
   WHERE it.id_ordem_venda = :id_ordem_venda::bigint
     AND it.sequencial_produto IN (SELECT a.sequencial_produto FROM anterior a)
  RETURNING it.id_ordem_venda_item
), novos AS (
  SELECT DISTINCT ON (pi.sequencial_produto) pi.sequencial_produto, pi.peso_liquido, pi.valor, pi.descricao_produto,
         pi.id_proforma_item
    FROM velta_ven.proforma p
    JOIN velta_ven.proforma_item pi ON pi.id_proforma = p.id_proforma
   WHERE p.codigo_empresa = :codigo_empresa::bigint
     AND p.numero_proforma = :numero_proforma::text
     AND pi.sequencial_produto IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM velta_ven.ordem_venda_item it
                      WHERE it.id_ordem_venda = :id_ordem_venda::bigint
                        AND it.sequencial_produto = pi.sequencial_produto
                        AND it.sequencial_produto NOT IN (SELECT a.sequencial_produto FROM anterior a))
   ORDER BY pi.sequencial_produto, pi.id_proforma_item
)
INSERT INTO velta_ven.ordem_venda_item
       (id_ordem_venda_item, id_ordem_venda, sequencial_produto, tipo_unidade, quantidade, valor_unitario,
        valor_unitario_fob, valor_frete, resumido, nome, id_ficha_tecnica)
SELECT nextval('velta_ven.sq_ordem_venda_item'), :id_ordem_venda::bigint, n.sequencial_produto, 'P',
       n.peso_liquido * 1000, n.valor / 1000, n.valor / 1000, 0, 0, n.descricao_produto, pr.id_ficha_tecnica
  FROM (SELECT * FROM novos ORDER BY id_proforma_item) n
  LEFT JOIN velta_ven.produto pr ON pr.sequencial_produto = n.sequencial_produto)SQL";

// The order's producing companies replaced by the proforma's (an empty production line each).
inline constexpr const char *Q_ApagaEmpresaProducao = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.ordem_venda_linha_producao
 WHERE id_ordem_venda = :id_ordem_venda::bigint)SQL";
inline constexpr const char *Q_AtualizaEmpresaProducaoProforma = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.ordem_venda_linha_producao
       (id_ordem_venda_linha_producao, id_ordem_venda, codigo_empresa, id_linha_producao)
SELECT nextval('velta_ven.sq_ordem_venda_linha_producao'), :id_ordem_venda::bigint, plp.codigo_empresa, NULL
  FROM velta_ven.proforma_linha_producao plp
 WHERE plp.id_proforma = :id_proforma::bigint
 ORDER BY plp.id_proforma_linha_producao)SQL";

// Production already planned for the order (a production order item refers to it).
inline constexpr const char *Q_VerificaOrdemProducao = R"SQL(SELECT /*PRG# 7313*/ count(*) AS quantidade
  FROM velta_pcp.item_tabela_pcp ip
 WHERE ip.id_ordem_venda = :id_ordem_venda::bigint)SQL";

// The proforma of the company and number that no other order links (neither by its
// ID_PROFORMA nor by ordem_venda_proforma), of situation "V" or, with the company's web
// process, "O" (otherwise "F"); empty situations, approvals and regularisations read "A",
// "A" and "N", an empty prepayment "P".
inline constexpr const char *Q_ProformaAntes = R"SQL(SELECT /*PRG# 7313*/ p.id_proforma, p.numero_proforma,
       COALESCE(NULLIF(p.importador, ''), e.razao_social) AS importador_proforma,
       p.codigo_importador, p.codigo_empresa, p.codigo_moeda, p.porto_destino,
       COALESCE(NULLIF(p.pre_pagamento, ''), 'P') AS pre_pagamento,
       COALESCE(NULLIF(p.situacao, ''), 'A') AS situacao,
       COALESCE(NULLIF(p.situacao_aprovacao, ''), 'A') AS situacao_aprovacao,
       COALESCE(NULLIF(p.regularizado, ''), 'N') AS regularizado,
       pa.codigo_pais, fp.codigo_forma_pagamento, inc.codigo_incoterms,
       (SELECT count(*) FROM velta_ven.proforma_item pi WHERE pi.id_proforma = p.id_proforma) AS qtde_itens,
       (SELECT count(*) FROM velta_ven.proforma_item pi
         WHERE pi.id_proforma = p.id_proforma AND pi.sequencial_produto IS NULL) AS qtde_itens_sem_produto,
       (SELECT count(*) FROM velta_ven.proforma_linha_producao plp
         WHERE plp.id_proforma = p.id_proforma) AS qtde_empresas_producao
  FROM velta_ven.proforma p
  LEFT JOIN velta_ven.entidade e ON e.id_entidade = p.codigo_importador
  LEFT JOIN velta_fis.pais pa ON pa.id_pais = p.pais_destino
  LEFT JOIN velta_ven.forma_pagamento_exportacao fp ON fp.id_forma_pagamento_exportacao = p.id_forma_pagamento_exportacao
  LEFT JOIN velta_ven.incoterms inc ON inc.id_incoterms = p.id_incoterms
 WHERE p.codigo_empresa = :CODIGO_EMPRESA::bigint
   AND p.numero_proforma = :NUMERO_PROFORMA::text
   AND )SQL";
inline const QString &Q_Proforma()
{
    static const QString text = withProformaLivre(Q_ProformaAntes);
    return text;
}

// The proformas the order may take: the order's company, linked to no other order (the
// order's current proforma stays listed), of an acceptable situation, approved (empty reads
// approved) and regularised.
inline constexpr const char *PesquisaProformaAntes = R"SQL(SELECT /*PRG# 7313*/ p.id_proforma AS "Código",
       p.numero_proforma AS "Proforma",
       COALESCE(NULLIF(p.importador, ''), e.razao_social) AS "Importador"
  FROM velta_ven.proforma p
  LEFT JOIN velta_ven.entidade e ON e.id_entidade = p.codigo_importador
 WHERE p.codigo_empresa = :codigo_empresa::bigint
   AND (p.id_proforma = :id_proforma::bigint OR )SQL";
inline constexpr const char *PesquisaProformaDepois = R"SQL()
   AND COALESCE(NULLIF(p.situacao_aprovacao, ''), 'A') = 'A'
   AND p.regularizado = 'S')SQL";
inline const QString &PesquisaProforma()
{
    static const QString text = withProformaLivre(PesquisaProformaAntes, PesquisaProformaDepois);
    return text;
}

// The shipment of the order closed (server time, database user) or reopened.
inline constexpr const char *Q_EncerraExpedicao = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.ordem_venda
   SET data_conclusao_expedicao = date_trunc('second', statement_timestamp()::timestamp),
       usuario_conclusao_expedicao = SESSION_USER,
       situacao_conclusao_expedicao = 1
 WHERE id_ordem_venda = :id_ordem_venda::bigint
RETURNING concat(usuario_conclusao_expedicao, ' - ',
                 to_char(data_conclusao_expedicao, 'DD/MM/YYYY HH24:MI:SS')) AS fechamento)SQL";
inline constexpr const char *Q_ReabreExpedicao = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.ordem_venda
   SET data_conclusao_expedicao = NULL,
       usuario_conclusao_expedicao = NULL,
       situacao_conclusao_expedicao = 0
 WHERE id_ordem_venda = :id_ordem_venda::bigint)SQL";

// The symbol of the national currency (CONFIG_VELTA's MOEDA_NACIONAL), for a new order.
inline constexpr const char *Q_CifraMoedaNacional = R"SQL(SELECT /*PROG# 7314*/ i.cifra
  FROM velta.config_velta cv
  JOIN velta_fin.indice i ON i.codigo_indice = cv.moeda_nacional
 WHERE cv.id_config_velta = 1)SQL";

} // namespace velta::screens::export_order::sql
