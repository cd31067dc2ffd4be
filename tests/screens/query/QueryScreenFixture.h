#pragma once
// The query screen's tests: a fresh database with the screen's fixture, the module loaded,
// and the screen as the user first sees it.

#include "framework/report/Report.h"
#include "framework/report/ReportOutput.h"
#include "ScreenFixture.h"
#include "screens/query/U_ConsultaOrdensVenda.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace velta::test {

class QueryScreenFixture : public ScreenFixture
{
protected:
    void SetUp() override
    {
        startModule(VELTA_QUERY_FIXTURE);
    }
    void TearDown() override
    {
        screen.reset();
        ScreenFixture::TearDown();
    }

    // The screen as the user first sees it: company 1, open orders with contract.
    screens::query::TF_ConsultaOrdensVenda &open()
    {
        screen = std::make_unique<screens::query::TF_ConsultaOrdensVenda>();
        screen->show();
        QApplication::processEvents();
        return *screen;
    }

    // The report's PDF text, through pdftotext.
    QString reportText(framework::report::Report &report)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        framework::report::exportPdf(report, pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    std::unique_ptr<screens::query::TF_ConsultaOrdensVenda> screen;
};

} // namespace velta::test
