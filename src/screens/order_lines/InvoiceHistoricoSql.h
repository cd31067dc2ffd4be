#pragma once
// The statements of an invoice's history (InvoiceHistorico): the rows with their situation's
// description, their writer, the situation look-up and search, and the invoice's situation
// as the database keeps it.

namespace velta::screens::order_lines::sql {

// The history of one invoice, by event date (then by key, so that rows of one date keep
// the order the database's trigger reads them in).
inline constexpr const char *Q_Historico = R"SQL(SELECT /*PRG# 7313*/ h.id_ordem_venda_historico, h.id_invoice,
       h.descricao, h.data, h.id_situacao_invoice, s.descricao AS descricao_situacao,
       h.data_criacao, h.usuario_criacao, h.data_alteracao, h.usuario_alteracao
  FROM velta_ven.ordem_venda_historico h
  LEFT JOIN velta_ven.situacao_invoice s ON s.id_situacao_invoice = h.id_situacao_invoice
 WHERE h.id_invoice = :id_invoice::bigint
 ORDER BY h.data, h.id_ordem_venda_historico)SQL";

// The writer: the situation's description is the look-up's, never written.
inline constexpr const char *Upd_HistoricoInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.ordem_venda_historico
       (id_ordem_venda_historico, id_invoice, descricao, data, id_situacao_invoice,
        data_criacao, usuario_criacao, data_alteracao, usuario_alteracao)
VALUES (:ID_ORDEM_VENDA_HISTORICO, :ID_INVOICE, :DESCRICAO, :DATA, :ID_SITUACAO_INVOICE,
        :DATA_CRIACAO, :USUARIO_CRIACAO, :DATA_ALTERACAO, :USUARIO_ALTERACAO))SQL";

inline constexpr const char *Upd_HistoricoModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.ordem_venda_historico
   SET descricao = :DESCRICAO, data = :DATA, id_situacao_invoice = :ID_SITUACAO_INVOICE,
       data_alteracao = :DATA_ALTERACAO, usuario_alteracao = :USUARIO_ALTERACAO
 WHERE id_ordem_venda_historico = :OLD_ID_ORDEM_VENDA_HISTORICO)SQL";

inline constexpr const char *Upd_HistoricoDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.ordem_venda_historico
 WHERE id_ordem_venda_historico = :OLD_ID_ORDEM_VENDA_HISTORICO)SQL";

// The description of a situation code (no row: no such situation).
inline constexpr const char *Q_DescricaoSituacao = R"SQL(SELECT /*PRG# 7313*/ descricao
  FROM velta_ven.situacao_invoice
 WHERE id_situacao_invoice = :codigo::bigint)SQL";

// The search of the situation field.
inline constexpr const char *PesquisaSituacao = R"SQL(SELECT /*PRG# 7313*/ id_situacao_invoice "Código",
       descricao "Descrição"
  FROM velta_ven.situacao_invoice
 ORDER BY descricao)SQL";

// The invoice's situation as the database keeps it from the history (empty when the
// invoice has no history row); no row when the invoice is not stored.
inline constexpr const char *Q_SituacaoInvoice = R"SQL(SELECT /*PRG# 7313*/ i.id_situacao_invoice,
       s.descricao AS descricao_situacao
  FROM velta_ven.invoice i
  LEFT JOIN velta_ven.situacao_invoice s ON s.id_situacao_invoice = i.id_situacao_invoice
 WHERE i.id_invoice = :id_invoice::bigint)SQL";

} // namespace velta::screens::order_lines::sql
