#pragma once
// The statements of an invoice's bank sendings (velta_ven.invoice_envio_banco): the
// sendings of one invoice and their writer.

namespace velta::screens::order_lines::sql {

// The sendings of one invoice, in the order they were entered.
inline constexpr const char *Q_EnvioBanco = R"SQL(SELECT /*PRG# 7313*/ eb.id_invoice_envio_banco, eb.id_invoice,
       eb.numero_courrier, eb.detalhes
  FROM velta_ven.invoice_envio_banco eb
 WHERE eb.id_invoice = :id_invoice::bigint
 ORDER BY eb.id_invoice_envio_banco)SQL";

inline constexpr const char *Upd_EnvioBancoInsert = R"SQL(INSERT /*PRG# 7313*/ INTO velta_ven.invoice_envio_banco
       (id_invoice_envio_banco, id_invoice, numero_courrier, detalhes)
VALUES (:ID_INVOICE_ENVIO_BANCO, :ID_INVOICE, :NUMERO_COURRIER, :DETALHES))SQL";

// A change writes the courier number and the details only.
inline constexpr const char *Upd_EnvioBancoModify = R"SQL(UPDATE /*PRG# 7313*/ velta_ven.invoice_envio_banco
   SET numero_courrier = :NUMERO_COURRIER, detalhes = :DETALHES
 WHERE id_invoice_envio_banco = :OLD_ID_INVOICE_ENVIO_BANCO)SQL";

inline constexpr const char *Upd_EnvioBancoDelete = R"SQL(DELETE /*PRG# 7313*/ FROM velta_ven.invoice_envio_banco
 WHERE id_invoice_envio_banco = :OLD_ID_INVOICE_ENVIO_BANCO)SQL";

} // namespace velta::screens::order_lines::sql
