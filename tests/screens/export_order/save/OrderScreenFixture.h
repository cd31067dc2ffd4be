#pragma once
// What the tests of the export order's save and of its tabs' writes share: the module on a
// fixture, the list screen whose MainTable holds the order, the detail, and reads of what
// is stored by a session of their own.

#include "framework/core/ExceptionGuard.h"
#include "ScreenFixture.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace velta::test {

class OrderScreenFixture : public ScreenFixture
{
public:
    void startOrderScreens(const char *fixturePath)
    {
        startModule(fixturePath);
        list = std::make_unique<screens::export_order::TF_OrdemVendaExportacao>();
        detail = screens::export_order::F_OrdemVendaExportacaoDetalhe;
    }
    // From now on the error dialog's messages go to errors (until the test ends).
    void collectErrors()
    {
        m_previousSink = framework::core::setErrorSink(
            [this](const framework::core::ErrorReport &report) { errors << report.message; });
        m_collecting = true;
    }
    void TearDown() override
    {
        if (m_collecting)
            framework::core::setErrorSink(m_previousSink);
        if (list->MainTable.isActive())
            list->MainTable.cancelUpdates();
        detail->hide();
        list.reset();
        ScreenFixture::TearDown();
    }

    data::Dataset &record() { return list->MainTable; }
    void set(const char *name, const QVariant &value) { record().field(QString::fromLatin1(name)).setValue(value); }

    // The order in edit state, shown in the detail as its record (the show runs).
    void editOrder(double order, double company = 1)
    {
        list->openOrders(company, order, QStringLiteral("C"), QStringLiteral("AB"));
        ASSERT_EQ(record().recordCount(), 1) << order;
        record().edit();
        showRecord();
    }
    // The record in the detail (the show runs), as its list's Altera shows it.
    void showRecord()
    {
        detail->hide();
        detail->MainTable = &record();
        detail->resize(1200, 820);
        detail->show();
        detail->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(detail));
        dialogs.clear();
    }
    // The tab shown in the detail; showing it asks nothing and fails nothing (entering a
    // tab of lines posts the order: its checks pass).
    void showTab(QWidget *tab)
    {
        detail->PageControl->setCurrentWidget(tab);
        QApplication::processEvents();
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(u'|').toStdString();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
        dialogs.clear();
        errors.clear();
    }
    // The detail's save: true when it went through, false when a check refused it.
    bool save()
    {
        return completes([this] { detail->Grava(); });
    }
    // Runs an action of the screen: false when a refusal (core::Abort) ended it.
    static bool completes(const std::function<void()> &action)
    {
        try {
            action();
            return true;
        } catch (const framework::core::Abort &) {
            return false;
        }
    }
    // A writing action where the record may not be written: the order opened by a user
    // without the update right, then as a consultation; each time the action's control is
    // read and the action run before the detail closes.
    struct LockedRun
    {
        bool controlOff = false;
        bool refused = false; // MissingRight
    };
    std::pair<LockedRun, LockedRun> runLocked(double order, QWidget *control, const std::function<void()> &action)
    {
        db.execSuperuser("INSERT INTO velta.direito_programa (usuario, programa, no_update) VALUES ('velta_app', 7313, 1)");
        execOk(conn.get(), "SELECT pkg_velta.set_programa(7313)");
        list->openOrders(1.0, order, QStringLiteral("C"), QStringLiteral("AB"));
        std::pair<LockedRun, LockedRun> runs;
        auto runIn = [&](LockedRun &run) {
            QTimer::singleShot(0, [&] {
                run.controlOff = !control->isEnabled();
                try {
                    action();
                } catch (const framework::screens::MissingRight &) {
                    run.refused = true;
                }
                detail->close();
            });
        };
        runIn(runs.first);
        detail->AlteraRegistro(record());
        db.execSuperuser("DELETE FROM velta.direito_programa");
        runIn(runs.second);
        detail->Consulta();
        return runs;
    }

    // Read by a session of its own: the module's may be gone.
    std::string stored(const std::string &sql)
    {
        if (!observer)
            observer = db.connectSuperuser();
        return scalar(observer.get(), sql);
    }
    // The rows of a table for the order, as "a|b|c" items in key order.
    std::string rows(const std::string &columns, const std::string &table, int order)
    {
        return stored("SELECT COALESCE(string_agg(concat_ws('|', " + columns + "), ';' ORDER BY 1), '') FROM (SELECT "
                      + columns + " FROM " + table + " WHERE id_ordem_venda = " + std::to_string(order)
                      + " ORDER BY 1) x");
    }

    std::unique_ptr<screens::export_order::TF_OrdemVendaExportacao> list;
    screens::export_order::TF_OrdemVendaExportacaoDetalhe *detail = nullptr;
    PgConnPtr observer;
    QStringList errors;

private:
    framework::core::ErrorSink m_previousSink;
    bool m_collecting = false;
};

} // namespace velta::test
