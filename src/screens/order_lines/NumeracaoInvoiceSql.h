#pragma once
// Statements of the automatic invoice numbering (NumeracaoInvoice).

namespace velta::screens::order_lines::sql {

// Whether the company numbers its invoices automatically (no row: no).
inline constexpr const char *Q_NumeracaoAutomaticaInvoice = R"SQL(SELECT coalesce(max(numeracao_automatica_invoice), 0)
  FROM velta_ven.parametro_exportacao
 WHERE codigo_empresa = :codigo_empresa::bigint)SQL";

// Takes the next number of the head office of the company (the company itself when it is no
// branch): one atomic step, committed on its own when run outside a transaction. Gives the
// head office, the number taken, its suffix and mask; no row when the head office has no
// export parameters.
inline constexpr const char *Q_ProximoNumeroInvoice = R"SQL(UPDATE velta_ven.parametro_exportacao p
   SET ultimo_numero_invoice = coalesce(p.ultimo_numero_invoice, 0) + 1
 WHERE p.codigo_empresa = coalesce((SELECT f.codigo_empresa FROM velta_fis.filial f
                                     WHERE f.codigo_empresa_filial = :codigo_empresa::bigint),
                                   :codigo_empresa::bigint)
RETURNING p.codigo_empresa, p.ultimo_numero_invoice, NULLIF(p.sufixo_numeracao_invoice, '') AS sufixo,
          NULLIF(p.mascara_numero_invoice, '') AS mascara)SQL";

// Whether an invoice already carries the number, as the mask shapes it or as typed bare.
inline constexpr const char *Q_NumeroInvoiceUsado = R"SQL(SELECT EXISTS (SELECT 1 FROM velta_ven.invoice
                WHERE numero_invoice IN (:numero::text, :numero_simples::text))::int)SQL";

} // namespace velta::screens::order_lines::sql
