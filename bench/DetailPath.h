#pragma once
// What the benchmarks of the export order detail share: the detail opened on an order by a
// list that exists, painted, its "Invoices" tab shown and painted, closed (and, from
// StatementReplay.h, the statements it sent and their bare replay).

#include "ScreenBench.h"
#include "StatementReplay.h"
#include "screens/export_order/InvoicesPanel.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"

#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

using velta::screens::export_order::F_OrdemVendaExportacaoDetalhe;
using velta::screens::export_order::TF_OrdemVendaExportacao;
using velta::screens::export_order::TF_OrdemVendaExportacaoDetalhe;

// Once the detail's window has been painted (in its modal run): the "Invoices" tab (the
// other tab with content) shown and painted, the detail closed. The window system shows a
// window some event-loop turns after show(), so the first paint is waited for, as the
// start-up benchmark waits for the query screen's.
//
// The time until the screen has its data, without painting, adds up in dataSeconds: from the
// opening to the detail's first paint event (its show sequence has loaded the order), and the
// change to the "Invoices" tab (its load) without the repaint that follows.
inline double dataSeconds = 0;

class CloseDetailWhenPainted : public QObject
{
public:
    explicit CloseDetailWhenPainted(Clock::time_point opened = Clock::now())
        : m_opened(opened)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched == F_OrdemVendaExportacaoDetalhe) {
            m_painted = true;
            dataSeconds += seconds(m_opened, Clock::now());
            QTimer::singleShot(0, this, [this] {
                TF_OrdemVendaExportacaoDetalhe *detail = F_OrdemVendaExportacaoDetalhe;
                const auto tab = Clock::now();
                detail->PageControl->setCurrentWidget(detail->tsInvoices);
                dataSeconds += seconds(tab, Clock::now());
                // What the change of tab leaves to paint: the tab widget (its bar and the
                // page); the rest of the window was painted and has not changed.
                detail->PageControl->repaint();
                detail->close();
            });
        }
        return false;
    }

private:
    Clock::time_point m_opened;
    bool m_painted = false;
};

// Opens the order in the list's record and shows it in the detail: painted, then the
// "Invoices" tab (the other tab with content) shown and painted, then closed.
inline void showOrder(TF_OrdemVendaExportacao &list, qint64 order, int company = 1)
{
    const auto opened = Clock::now();
    list.MainTable.close();
    list.MainTable.setParam(QStringLiteral("codigo_empresa"), double(company));
    list.MainTable.setParam(QStringLiteral("CHAVE"), double(order));
    list.MainTable.setParam(QStringLiteral("CATEGORIA"), QStringLiteral("C"));
    list.MainTable.setParam(QStringLiteral("Situacao"), QStringLiteral("AB"));
    list.MainTable.open();
    if (list.MainTable.isEmpty()) {
        std::fprintf(stderr, "bench: order %lld not found\n", static_cast<long long>(order));
        std::exit(2);
    }
    CloseDetailWhenPainted closer(opened);
    F_OrdemVendaExportacaoDetalhe->Consulta();
}

} // namespace bench
