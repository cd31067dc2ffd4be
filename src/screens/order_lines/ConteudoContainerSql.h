#pragma once
// The statements of the container contents (velta_ven.container_produto) and their shipping
// criteria (velta_ven.criterio_expedicao_container): the contents of an order's containers
// with their computed totals, their writer keyed by id_container_produto, the look-ups of
// the checks, the sequence suggestion, the key repair, the dispatch invoice's items and the
// criteria with their writer.

namespace velta::screens::order_lines::sql {

// The content lines of the order's containers (one container when id_container is set).
// A released container shows only the lines of its shipping order. The base quantity of a
// line is its stuffed weight (weight line) or stuffed units, else the ordered quantity; the
// totals are rounded to cents. NUMERO_NOTA: the invoice numbers of the container's shipping
// order. TOTAL_SEM_ID: lines of the container still without key.
inline constexpr const char *Q_ContainerProduto = R"SQL(SELECT /*PRG# 7313*/ cp.id_container_produto,
       cp.id_container, cp.codigo_empresa, cp.sequencia_embarque, cp.sequencial_produto, cp.tipo_unidade,
       cp.quantidade, cp.valor, cp.valor_unitario_fob, cp.valor_frete, cp.valor_desconto_transferencia,
       ROUND(cp.quantidade_expedido, 3) AS quantidade_expedido, ROUND(cp.peso_expedido, 3) AS peso_expedido,
       ROUND(cp.peso_bruto_expedido, 3) AS peso_bruto_expedido,
       cp.permite_carregar_producao_dia, cp.desativar_contrato, cp.desativar_tolerancia_expedicao,
       cp.descricao_cliente, cp.numero_re, cp.drawback, cp.local_expedicao,
       cp.sequencial_item_pedido, cp.sequencial_pedido,
       ROUND(b.base * cp.valor, 2) AS valor_total,
       ROUND(b.base * cp.valor_unitario_fob, 2) AS valor_total_fob,
       ROUND(b.base * (cp.valor - COALESCE(cp.valor_desconto_transferencia, 0)), 2) AS valor_total_transferencia,
       ROUND(b.base * (cp.valor_unitario_fob - COALESCE(cp.valor_desconto_transferencia, 0)), 2)
         AS valor_total_fob_transferencia,
       p.codigo_produto, p.descricao AS descricao_produto,
       CASE cp.tipo_unidade WHEN 'P' THEN 'Peso' ELSE 'Unidade' END AS descricao_tipo_unidade,
       CASE WHEN cr.n > 0 THEN 'Sim' ELSE 'Não' END AS criterios,
       c.id_invoice, i.id_ordem_venda, LEFT(nf.numeros, 100) AS numero_nota,
       e.razao_social AS razao_social_empresa,
       CASE cp.local_expedicao WHEN 'L' THEN 'Local' ELSE 'Terceiro' END AS descricao_local_expedicao,
       (SELECT COUNT(*) FROM velta_ven.container_produto s
         WHERE s.id_container = cp.id_container AND s.id_container_produto IS NULL) AS total_sem_id
  FROM velta_ven.container_produto cp
  JOIN velta_ven.container c ON c.id_container = cp.id_container
  JOIN velta_ven.invoice i ON i.id_invoice = c.id_invoice
  JOIN velta_ven.produto p ON p.sequencial_produto = cp.sequencial_produto
  LEFT JOIN velta_fis.empresa e ON e.codigo_empresa = cp.codigo_empresa
 CROSS JOIN LATERAL (SELECT COALESCE(CASE WHEN cp.tipo_unidade = 'P' THEN cp.peso_expedido
                                          ELSE cp.quantidade_expedido END, cp.quantidade) AS base) b
 CROSS JOIN LATERAL (SELECT COUNT(*) AS n FROM velta_ven.criterio_expedicao_container x
                      WHERE x.id_container_produto = cp.id_container_produto) cr
 CROSS JOIN LATERAL (SELECT string_agg(ns.nota_saida::text, ', ' ORDER BY ns.nota_saida) AS numeros
                       FROM velta_mat.nota_saida ns
                      WHERE ns.sequencial_pedido = c.sequencial_pedido) nf
 WHERE i.id_ordem_venda = :id_ordem_venda::bigint
   AND (:id_container::bigint IS NULL OR cp.id_container = :id_container::bigint)
   AND (c.usuario_liberacao_expedicao IS NULL OR cp.sequencial_pedido = c.sequencial_pedido)
 ORDER BY cp.id_container, cp.sequencia_embarque, cp.codigo_empresa)SQL";

// The writer, by the line's key; the shipping order columns are never written here.
inline constexpr const char *Upd_ContainerProdutoInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.container_produto
  (id_container_produto, id_container, codigo_empresa, sequencia_embarque, sequencial_produto, tipo_unidade,
   quantidade, valor, valor_unitario_fob, valor_frete, valor_desconto_transferencia, quantidade_expedido,
   peso_expedido, peso_bruto_expedido, permite_carregar_producao_dia, desativar_contrato,
   desativar_tolerancia_expedicao, descricao_cliente, numero_re, drawback, local_expedicao)
VALUES
  (:ID_CONTAINER_PRODUTO, :ID_CONTAINER, :CODIGO_EMPRESA, :SEQUENCIA_EMBARQUE, :SEQUENCIAL_PRODUTO, :TIPO_UNIDADE,
   :QUANTIDADE, :VALOR, :VALOR_UNITARIO_FOB, :VALOR_FRETE, :VALOR_DESCONTO_TRANSFERENCIA, :QUANTIDADE_EXPEDIDO,
   :PESO_EXPEDIDO, :PESO_BRUTO_EXPEDIDO, :PERMITE_CARREGAR_PRODUCAO_DIA, :DESATIVAR_CONTRATO,
   :DESATIVAR_TOLERANCIA_EXPEDICAO, :DESCRICAO_CLIENTE, :NUMERO_RE, :DRAWBACK, :LOCAL_EXPEDICAO))SQL";

inline constexpr const char *Upd_ContainerProdutoModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.container_produto
   SET id_container = :ID_CONTAINER, codigo_empresa = :CODIGO_EMPRESA,
       sequencia_embarque = COALESCE(:SEQUENCIA_EMBARQUE::integer, 1),
       sequencial_produto = :SEQUENCIAL_PRODUTO, tipo_unidade = :TIPO_UNIDADE, quantidade = :QUANTIDADE,
       valor = :VALOR, valor_unitario_fob = :VALOR_UNITARIO_FOB, valor_frete = :VALOR_FRETE,
       valor_desconto_transferencia = :VALOR_DESCONTO_TRANSFERENCIA, quantidade_expedido = :QUANTIDADE_EXPEDIDO,
       peso_expedido = :PESO_EXPEDIDO, peso_bruto_expedido = :PESO_BRUTO_EXPEDIDO,
       permite_carregar_producao_dia = :PERMITE_CARREGAR_PRODUCAO_DIA, desativar_contrato = :DESATIVAR_CONTRATO,
       desativar_tolerancia_expedicao = :DESATIVAR_TOLERANCIA_EXPEDICAO, descricao_cliente = :DESCRICAO_CLIENTE,
       numero_re = :NUMERO_RE, drawback = :DRAWBACK, local_expedicao = :LOCAL_EXPEDICAO
 WHERE id_container_produto = :OLD_ID_CONTAINER_PRODUTO)SQL";

inline constexpr const char *Upd_ContainerProdutoDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.container_produto
 WHERE id_container_produto = :OLD_ID_CONTAINER_PRODUTO)SQL";

// The product of a code: key, description and its own "load the day's production" switch.
inline constexpr const char *Q_Produto = R"SQL(SELECT /*PRG# 7313*/ sequencial_produto, descricao,
       permite_carregar_producao_dia
  FROM velta_ven.produto
 WHERE codigo_produto = :codigo_produto::bigint)SQL";

// The order's item of a product (the first one), with the product's description in the
// order's language.
inline constexpr const char *Q_ItemOrdemProduto = R"SQL(SELECT /*PRG# 7313*/ p.sequencial_produto, oi.tipo_unidade,
       oi.valor_unitario, oi.valor_unitario_fob, oi.valor_frete, pp.descricao AS descricao_idioma
  FROM velta_ven.ordem_venda_item oi
  JOIN velta_ven.ordem_venda ov ON ov.id_ordem_venda = oi.id_ordem_venda
  JOIN velta_ven.produto p ON p.sequencial_produto = oi.sequencial_produto
  LEFT JOIN velta_ven.produto_pcp pp ON pp.sequencial_produto = p.sequencial_produto AND pp.id_idioma = ov.id_idioma
 WHERE oi.id_ordem_venda = :id_ordem_venda::bigint
   AND p.codigo_produto = :codigo_produto::bigint
 ORDER BY oi.id_ordem_venda_item
 LIMIT 1)SQL";

// Whether an item of the order with the product has exactly the value in the price column
// (valor_unitario or valor_unitario_fob, chosen by :coluna).
inline constexpr const char *Q_ValorDoItem = R"SQL(SELECT /*PRG# 7313*/ COUNT(*) > 0
  FROM velta_ven.ordem_venda_item oi
 WHERE oi.id_ordem_venda = :id_ordem_venda::bigint
   AND oi.sequencial_produto = :sequencial_produto::bigint
   AND ROUND(CASE :coluna::text WHEN 'VALOR_UNITARIO_FOB' THEN oi.valor_unitario_fob ELSE oi.valor_unitario END, 5)
       IS NOT DISTINCT FROM ROUND(:valor::numeric, 5))SQL";

// The sequences of the container's lines by company (the line itself left out).
inline constexpr const char *Q_SequenciasContainer = R"SQL(SELECT /*PRG# 7313*/ cp.codigo_empresa,
       cp.sequencia_embarque, e.razao_social
  FROM velta_ven.container_produto cp
  LEFT JOIN velta_fis.empresa e ON e.codigo_empresa = cp.codigo_empresa
 WHERE cp.id_container = :id_container::bigint
   AND cp.id_container_produto IS DISTINCT FROM :id_container_produto::bigint
 ORDER BY cp.id_container_produto NULLS LAST)SQL";

// The billing company of an invoice.
inline constexpr const char *Q_EmpresaFaturamento = R"SQL(SELECT /*PRG# 7313*/ codigo_empresa_faturamento
  FROM velta_ven.invoice
 WHERE id_invoice = :id_invoice::bigint)SQL";

// Gives every line of the container without a key a key of its own, and the same key to the
// criteria of that container, product and company (the criteria of lines that had a key
// keep theirs).
inline constexpr const char *Exec_ReparaChaves = R"SQL(DO /*PRG# 7313*/ $$
DECLARE
  r record;
  k bigint;
BEGIN
  FOR r IN SELECT ctid, sequencial_produto, codigo_empresa
             FROM velta_ven.container_produto
            WHERE id_container = %1 AND id_container_produto IS NULL
  LOOP
    SELECT nextval('velta_ven.sq_container_produto') INTO k;
    UPDATE velta_ven.container_produto SET id_container_produto = k WHERE ctid = r.ctid;
    UPDATE velta_ven.criterio_expedicao_container
       SET id_container_produto = k
     WHERE id_container = %1 AND sequencial_produto = r.sequencial_produto
       AND codigo_empresa = r.codigo_empresa AND id_container_produto IS NULL;
  END LOOP;
END $$)SQL";

// The items of a dispatch invoice that belong to a storage dispatch of the order (matched
// on the invoice's shipping order), with the order item's prices and the dispatch's item.
inline constexpr const char *Q_ItensNotaRemessa = R"SQL(SELECT /*PRG# 7313*/ ra.codigo_empresa_armazenagem,
       isp.sequencial_produto, p.codigo_produto, p.descricao, isp.tipo_unidade,
       isp.quantidade AS quantidade_nota, isp.peso AS peso_nota, rai.quantidade AS quantidade_remessa,
       oi.valor_unitario, oi.valor_unitario_fob, oi.valor_frete
  FROM velta_ven.item_saida_produto isp
  JOIN velta_mat.nota_saida ns ON ns.sequencial_nota_saida = isp.sequencial_nota_saida
  JOIN velta_ven.remessa_armazenagem ra ON ra.sequencial_pedido = ns.sequencial_pedido
                                       AND ra.id_ordem_venda = :id_ordem_venda::bigint
  JOIN velta_ven.produto p ON p.sequencial_produto = isp.sequencial_produto
  JOIN LATERAL (SELECT * FROM velta_ven.ordem_venda_item o
                 WHERE o.id_ordem_venda = ra.id_ordem_venda AND o.sequencial_produto = isp.sequencial_produto
                 ORDER BY o.id_ordem_venda_item LIMIT 1) oi ON true
  LEFT JOIN LATERAL (SELECT SUM(r.quantidade) AS quantidade FROM velta_ven.remessa_armazenagem_item r
                      WHERE r.id_remessa_armazenagem = ra.id_remessa_armazenagem
                        AND r.sequencial_produto = isp.sequencial_produto) rai ON true
 WHERE isp.sequencial_nota_saida = :sequencial_nota_saida::bigint
 ORDER BY isp.id_item_saida_produto)SQL";

// The shipping criteria of a line.
inline constexpr const char *Q_Criterio = R"SQL(SELECT /*PRG# 7313*/ id_criterio_exp_container, id_container_produto,
       id_container, codigo_empresa, sequencial_produto, data_inicial, data_final, quantidade, usuario_criacao
  FROM velta_ven.criterio_expedicao_container
 WHERE id_container_produto = :id_container_produto::bigint
 ORDER BY data_inicial, id_criterio_exp_container)SQL";

inline constexpr const char *Upd_CriterioInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.criterio_expedicao_container
  (id_criterio_exp_container, id_container_produto, id_container, codigo_empresa, sequencial_produto,
   data_inicial, data_final, quantidade, usuario_criacao)
VALUES
  (:ID_CRITERIO_EXP_CONTAINER, :ID_CONTAINER_PRODUTO, :ID_CONTAINER, :CODIGO_EMPRESA, :SEQUENCIAL_PRODUTO,
   :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO))SQL";

inline constexpr const char *Upd_CriterioModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.criterio_expedicao_container
   SET data_inicial = :DATA_INICIAL, data_final = :DATA_FINAL, quantidade = :QUANTIDADE
 WHERE id_criterio_exp_container = :OLD_ID_CRITERIO_EXP_CONTAINER)SQL";

inline constexpr const char *Upd_CriterioDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.criterio_expedicao_container
 WHERE id_criterio_exp_container = :OLD_ID_CRITERIO_EXP_CONTAINER)SQL";

// The other lines of a container for the "Alterar" list: ALTERAR is 1 when the line holds
// a criterion with the dates and quantity given.
inline constexpr const char *Q_ProdutosCriterio = R"SQL(SELECT /*PRG# 7313*/ cp.id_container_produto,
       cp.codigo_empresa, cp.sequencial_produto, p.codigo_produto, p.descricao AS descricao_produto,
       CASE WHEN EXISTS (SELECT 1 FROM velta_ven.criterio_expedicao_container x
                          WHERE x.id_container_produto = cp.id_container_produto
                            AND x.data_inicial = :data_inicial::timestamp AND x.data_final = :data_final::timestamp
                            AND x.quantidade = :quantidade::numeric) THEN 1 ELSE 0 END AS alterar
  FROM velta_ven.container_produto cp
  JOIN velta_ven.produto p ON p.sequencial_produto = cp.sequencial_produto
 WHERE cp.id_container = :id_container::bigint
 ORDER BY cp.sequencia_embarque, cp.codigo_empresa, p.codigo_produto)SQL";

// How many criteria a line has; the sum of its criteria but one.
inline constexpr const char *Q_ContaCriterios = R"SQL(SELECT /*PRG# 7313*/ COUNT(*)
  FROM velta_ven.criterio_expedicao_container
 WHERE id_container_produto = :id_container_produto::bigint)SQL";

inline constexpr const char *Q_SomaCriterios = R"SQL(SELECT /*PRG# 7313*/ COALESCE(SUM(quantidade), 0)
  FROM velta_ven.criterio_expedicao_container
 WHERE id_container_produto = :id_container_produto::bigint
   AND id_criterio_exp_container IS DISTINCT FROM :id_criterio_exp_container::bigint)SQL";

// The copy of a criterion to another line, and its removal.
inline constexpr const char *Exec_CopiaCriterio = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.criterio_expedicao_container
  (id_criterio_exp_container, id_container_produto, id_container, codigo_empresa, sequencial_produto,
   data_inicial, data_final, quantidade, usuario_criacao)
SELECT nextval('velta_ven.sq_criterio_exp_container'), cp.id_container_produto, cp.id_container,
       cp.codigo_empresa, cp.sequencial_produto, :data_inicial::timestamp, :data_final::timestamp,
       :quantidade::numeric, session_user
  FROM velta_ven.container_produto cp
 WHERE cp.id_container_produto = :id_container_produto::bigint)SQL";

inline constexpr const char *Exec_RemoveCriterio = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.criterio_expedicao_container
 WHERE id_container_produto = :id_container_produto::bigint
   AND data_inicial = :data_inicial::timestamp AND data_final = :data_final::timestamp
   AND quantidade = :quantidade::numeric)SQL";

// Search lists: companies; products that are items of the order; the order's prices of a
// product (%1: valor_unitario or valor_unitario_fob).
inline constexpr const char *PesquisaEmpresa = R"SQL(SELECT codigo_empresa AS "Código", razao_social AS "Razão Social"
  FROM velta_fis.empresa
 ORDER BY razao_social)SQL";

inline constexpr const char *PesquisaProdutoOrdem = R"SQL(SELECT DISTINCT p.codigo_produto AS "Código", p.descricao AS "Descrição"
  FROM velta_ven.ordem_venda_item oi
  JOIN velta_ven.produto p ON p.sequencial_produto = oi.sequencial_produto
 WHERE oi.id_ordem_venda = :id_ordem_venda::bigint
 ORDER BY 2)SQL";

inline constexpr const char *PesquisaValor = R"SQL(SELECT oi.%1 AS "Valor Unitário", p.codigo_produto AS "Código", p.descricao AS "Descrição"
  FROM velta_ven.ordem_venda_item oi
  JOIN velta_ven.produto p ON p.sequencial_produto = oi.sequencial_produto
 WHERE oi.id_ordem_venda = :id_ordem_venda::bigint AND p.codigo_produto = :codigo_produto::bigint
 ORDER BY 1)SQL";

} // namespace velta::screens::order_lines::sql
