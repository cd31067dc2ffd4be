#pragma once
// Statements of the export order's logistics integration queue (velta_ven.integracao_osgt).
// The outside logistics system reads the queue and sets each row's status; this module only
// reads rows and adds pending ones ('P'): an inclusion ('I') asked for by "Integrar OSGT", an
// update notice ('U') when an order the outside system took in is saved again. Rows are
// dated with the server's clock in whole seconds; an order's newest row is the one with the
// latest date, the highest key among rows of the same second.

namespace velta::screens::export_order::sql {

// The order's newest queue row of its company: the raw codes of its operation and status.
inline constexpr const char *Q_Integracao_OSGT = R"SQL(SELECT /*PRG# 7313*/ io.id_integracao_osgt,
       io.tipo_transacao AS tipo,
       io.status_integracao AS status
  FROM velta_ven.integracao_osgt io
 WHERE io.chave = :chave::bigint
   AND io.tabela = 'ORDEM_VENDA'
   AND io.codigo_empresa = :codigo_empresa::bigint
 ORDER BY io.data_transacao DESC, io.id_integracao_osgt DESC
 LIMIT 1)SQL";

// Taken before a row is queued, inside the save's transaction: two workstations saving the
// same order queue one after the other, each seeing what the other queued.
inline constexpr const char *Q_TravaOrdemIntegracao = R"SQL(SELECT /*PRG# 7313*/ 1
  FROM velta_ven.ordem_venda
 WHERE id_ordem_venda = :chave::bigint
   FOR NO KEY UPDATE)SQL";

// The inclusion of an order that has no queue row yet (a row already there queues nothing).
inline constexpr const char *Q_InsereInclusaoOsgt = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.integracao_osgt
       (id_integracao_osgt, chave, data_transacao, tabela, tipo_transacao, status_integracao, codigo_empresa, usuario)
SELECT nextval('velta_ven.sq_integracao_osgt'), :chave::bigint, date_trunc('second', localtimestamp), 'ORDEM_VENDA',
       'I', 'P', :codigo_empresa::bigint, session_user
 WHERE NOT EXISTS (SELECT 1
                     FROM velta_ven.integracao_osgt io
                    WHERE io.chave = :chave::bigint
                      AND io.tabela = 'ORDEM_VENDA'
                      AND io.codigo_empresa = :codigo_empresa::bigint)
RETURNING id_integracao_osgt)SQL";

// The update notice: only for an order whose inclusion the outside system has done, and
// not while an update notice of the order (of any company) is still pending.
inline constexpr const char *Q_InsereAtualizacaoOsgt = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.integracao_osgt
       (id_integracao_osgt, chave, data_transacao, tabela, tipo_transacao, status_integracao, codigo_empresa, usuario)
SELECT nextval('velta_ven.sq_integracao_osgt'), :chave::bigint, date_trunc('second', localtimestamp), 'ORDEM_VENDA',
       'U', 'P', :codigo_empresa::bigint, session_user
 WHERE EXISTS (SELECT 1
                 FROM velta_ven.integracao_osgt io
                WHERE io.chave = :chave::bigint
                  AND io.tabela = 'ORDEM_VENDA'
                  AND io.codigo_empresa = :codigo_empresa::bigint
                  AND io.tipo_transacao = 'I'
                  AND io.status_integracao = 'I')
   AND NOT EXISTS (SELECT 1
                     FROM velta_ven.integracao_osgt io
                    WHERE io.chave = :chave::bigint
                      AND io.tabela = 'ORDEM_VENDA'
                      AND io.tipo_transacao = 'U'
                      AND io.status_integracao = 'P')
RETURNING id_integracao_osgt)SQL";

} // namespace velta::screens::export_order::sql
