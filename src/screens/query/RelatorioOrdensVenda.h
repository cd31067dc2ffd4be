#pragma once
// The production follow-up report of the sales order query screen: per marked order (each
// on a new page) its products with what was sold and produced, and under each product the
// production orders of that order that produced it.

#include "framework/report/ReportLayout.h"

#include <QByteArray>

namespace velta::screens::query {

// Cursors the layout reads.
inline constexpr const char *RelatorioCursor = "Q_Relatorio";
inline constexpr const char *RelOrdemProducaoCursor = "Q_RelOrdemProducao";
// The sub-report whose cursor is re-opened for each row of Q_Relatorio.
inline constexpr const char *SubOrdensProducao = "ppSubReportOrdensProducao";

// logo: the company's picture (empty: no picture).
framework::report::ReportLayout ppReport2Layout(const QByteArray &logo);

} // namespace velta::screens::query
