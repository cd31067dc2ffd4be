#pragma once
// The statements of the "Produção" tab's producing companies: the companies that may produce
// the order, and the writes of one company's release or withdrawal.

namespace velta::screens::export_order::sql {

// Every company with at least one active production line, by code, with the order's
// production-line row of that company when it is released (LIBERADO 1).
inline constexpr const char *Q_OrdemLinhaOP = R"SQL(SELECT /*PRG# 7313*/ lp.id_ordem_venda_linha_producao,
       lp.id_ordem_venda, lp.codigo_empresa, lp.id_linha_producao,
       e.codigo_empresa AS empresa, e.razao_social, e.sif,
       CASE WHEN lp.id_ordem_venda_linha_producao IS NULL THEN 0 ELSE 1 END AS liberado
  FROM velta_fis.empresa e
  LEFT JOIN velta_ven.ordem_venda_linha_producao lp
         ON lp.codigo_empresa = e.codigo_empresa
        AND lp.id_ordem_venda = :id_ordem_venda::bigint
 WHERE EXISTS (SELECT 1 FROM velta_pcp.linha_producao l
                WHERE l.codigo_empresa = e.codigo_empresa AND l.ativa = 1)
 ORDER BY e.codigo_empresa)SQL";

// A company released: its production-line row with a new key.
inline constexpr const char *Q_InsereLinhaOP = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.ordem_venda_linha_producao
       (id_ordem_venda_linha_producao, id_ordem_venda, codigo_empresa)
VALUES (nextval('velta_ven.sq_ordem_venda_linha_producao'), :id_ordem_venda::bigint, :codigo_empresa::bigint)
RETURNING id_ordem_venda_linha_producao)SQL";

// A company withdrawn: its production-line row by key.
inline constexpr const char *Q_ApagaLinhaOP = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.ordem_venda_linha_producao
 WHERE id_ordem_venda_linha_producao = :id_ordem_venda_linha_producao::bigint)SQL";

// The production distributed to one company for the order, counted and deleted.
inline constexpr const char *Q_QtdDistribuicaoEmpresa = R"SQL(SELECT /*PRG# 7313*/ count(*)
  FROM velta_ven.item_distribuicao_producao d
 WHERE d.id_ordem_venda = :id_ordem_venda::bigint
   AND d.codigo_empresa = :codigo_empresa::bigint)SQL";
inline constexpr const char *Q_ApagaDistribuicaoEmpresa = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.item_distribuicao_producao
 WHERE id_ordem_venda = :id_ordem_venda::bigint
   AND codigo_empresa = :codigo_empresa::bigint)SQL";

// The producing companies of a proforma, shown as released when the order takes it over.
inline constexpr const char *Q_EmpresasProforma = R"SQL(SELECT /*PRG# 7313*/ plp.codigo_empresa
  FROM velta_ven.proforma_linha_producao plp
 WHERE plp.id_proforma = :id_proforma::bigint)SQL";

// A new order's producing companies, as released in the grid before it was stored: written
// by its save (the codes an array, in the grid's order).
inline constexpr const char *Q_InsereEmpresasProducao = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.ordem_venda_linha_producao
       (id_ordem_venda_linha_producao, id_ordem_venda, codigo_empresa)
SELECT nextval('velta_ven.sq_ordem_venda_linha_producao'), :id_ordem_venda::bigint, c.codigo
  FROM unnest(:empresas::bigint[]) WITH ORDINALITY AS c(codigo, ordem)
 ORDER BY c.ordem)SQL";

} // namespace velta::screens::export_order::sql
