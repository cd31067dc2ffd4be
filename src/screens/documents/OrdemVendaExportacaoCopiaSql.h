#pragma once
// The statements of the "Copiar Itens" dialog (TF_OrdemVendaExportacaoCopia). Every value
// is a bound parameter; the source order is offered and listed only when it belongs to the
// company of the order being edited and is not that order itself.

namespace velta::screens::documents::sql {

// The items of the source order, each with its tick (SELECIONADO, 0 when read).
inline constexpr const char *qryOrdemVendas = R"SQL(SELECT /*PRG# 7313*/ p.codigo_produto,
       p.descricao,
       i.id_ordem_venda,
       i.id_ordem_venda_item,
       0 AS selecionado
  FROM velta_ven.ordem_venda_item i
  JOIN velta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.id_ordem_venda = :id_ordem_venda
 ORDER BY i.id_ordem_venda_item)SQL";

// The description of a typed source order, under the same restrictions as the search.
inline constexpr const char *DescricaoOrdemOrigem = R"SQL(SELECT /*PRG# 7313*/ ov.descricao
  FROM velta_ven.ordem_venda ov
 WHERE ov.id_ordem_venda = :id_ordem_venda
   AND ov.codigo_empresa = :codigo_empresa
   AND ov.id_ordem_venda <> :id_ordem_venda_destino)SQL";

// The source order search: the company's other orders, newest first.
inline constexpr const char *PesquisaOrdemOrigem = R"SQL(SELECT /*PRG# 7313*/ ov.id_ordem_venda AS "Código",
       ov.descricao AS "Descrição"
  FROM velta_ven.ordem_venda ov
 WHERE ov.codigo_empresa = :codigo_empresa
   AND ov.id_ordem_venda <> :id_ordem_venda_destino
 ORDER BY ov.id_ordem_venda DESC)SQL";

// Copies the items of key list 1 into the destination order.
inline constexpr const char *CopiarItens =
    "CALL /*PRG# 7313*/ pkg_ordem_venda.copiar_itens_ordem_venda(:p_id_ordem_venda_destino)";

} // namespace velta::screens::documents::sql
