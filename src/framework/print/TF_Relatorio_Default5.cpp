/*
 * Builds the page that column listings share and keeps its elements in step when the page turns or
 * the title changes. The layout is made first, with empty texts, and the constructor then fills in
 * the translated ones. Later changes find their elements by name and use the result unchecked, so
 * a renamed element must be renamed in each place that looks it up. setLandscape() calls the
 * virtual pageWidened(), through which derived listings stretch what they have added.
 */
#include "framework/print/TF_Relatorio_Default5.h"

#include "data/SharedRoutines.h"
#include "framework/report/ReportBuilder.h"
#include "framework/report/U_Preview.h"

#include <exception>
#include <utility>

namespace velta::framework::print {
using namespace velta::framework::report;
using namespace velta::framework::report::build;

namespace {

// The footer's items that keep to the page's right edge.
const char *const rightFooterItems[] = {"QRLabelEmissao", "QRSysDataEmissao", "QRLabelPagina", "QRSysDataPagina"};

// Runs while Relatorio is being initialised, so it takes the width from its own layout and not
// from bandWidth().
ReportLayout defaultLayout()
{
    ReportLayout layout;
    layout.name = QStringLiteral("F_Relatorio_Default5");
    layout.page.size = QPageSize::A4;
    layout.page.orientation = QPageLayout::Portrait;
    layout.page.margins = QMarginsF(10, 10, 10, 10);
    // A4 is 210 mm wide; less two margins of 10 this leaves 190 mm.
    const double width = layout.page.contentMm().width();

    // The title starts 5 mm after the logo and runs to the right edge: 190 - 45 = 145 mm.
    layout.body.title = band(20, {picture(QString::fromLatin1(TF_Relatorio_Default5::Logo), {0, 0, 40, 16}),
                                  label(QString(), {45, 4, width - 45, 8}).named(QString::fromLatin1(TF_Relatorio_Default5::TitleLabel)).bold().size(12)})
                            .named(QString::fromLatin1(TF_Relatorio_Default5::TitleBand));
    // The right-hand items are measured back from the right edge: at 190 mm the issue label spans
    // 118 to 132, its date 132 to 152, the page label 160 to 174 and its number 174 to 190.
    layout.pageFooter = band(8, {hline(1, 0, width).named(QStringLiteral("QRShapeRodape")),
                                 label(QString(), {0, 2, 80, 5}).named(QStringLiteral("QRLabelSistema")),
                                 label(QString(), {width - 72, 2, 14, 5}).named(QStringLiteral("QRLabelEmissao")),
                                 system(SystemValue::Date, {width - 58, 2, 20, 5}).named(QStringLiteral("QRSysDataEmissao")),
                                 label(QString(), {width - 30, 2, 14, 5}).named(QStringLiteral("QRLabelPagina")),
                                 system(SystemValue::PageNumber, {width - 16, 2, 16, 5}).named(QStringLiteral("QRSysDataPagina"))})
                            .named(QString::fromLatin1(TF_Relatorio_Default5::PageFooterBand));
    return layout;
}

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5()
    : Relatorio(defaultLayout())
{
    ReportLayout &layout = Relatorio.layout();
    setTitle(tr("Título do Relatório"));
    layout.element(QStringLiteral("QRLabelSistema"))->text()->text = tr(" VELTA - Sistemas Corporativos");
    layout.element(QStringLiteral("QRLabelEmissao"))->text()->text = tr("Emissão:");
    layout.element(QStringLiteral("QRLabelPagina"))->text()->text = tr("Página:");
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

void TF_Relatorio_Default5::setTitle(const QString &title)
{
    // The title is kept twice, in the label and in the layout; title() reads the layout's, so both
    // are set together.
    Relatorio.layout().element(QString::fromLatin1(TitleLabel))->text()->text = title;
    Relatorio.layout().title = title;
}

QString TF_Relatorio_Default5::title() const
{
    return Relatorio.layout().title;
}

bool TF_Relatorio_Default5::isLandscape() const
{
    return Relatorio.layout().page.orientation == QPageLayout::Landscape;
}

double TF_Relatorio_Default5::bandWidth() const
{
    return Relatorio.layout().page.contentMm().width();
}

void TF_Relatorio_Default5::setLandscape()
{
    if (isLandscape())
        return;
    // Has to be read before the orientation changes, as bandWidth() is worked out from the page as
    // it stands. With the default margins the width goes from 190 to 277 mm, so dx is 87.
    const double before = bandWidth();
    Relatorio.layout().page.orientation = QPageLayout::Landscape;
    const double dx = bandWidth() - before;
    for (const char *name : rightFooterItems)
        Relatorio.layout().element(QString::fromLatin1(name))->rect.translate(dx, 0);
    pageWidened(dx);
}

void TF_Relatorio_Default5::pageWidened(double dx)
{
    ReportLayout &layout = Relatorio.layout();
    // Only the right edge moves; the left one stays where it was.
    layout.element(QStringLiteral("QRShapeRodape"))->rect.adjust(0, 0, dx, 0);
    layout.element(QString::fromLatin1(TitleLabel))->rect.adjust(0, 0, dx, 0);
}

void TF_Relatorio_Default5::loadLogo()
{
    // The flag is set before the attempt, so a failed load is not tried again by the next
    // Preview().
    if (std::exchange(m_logoLoaded, true))
        return;
    try {
        Relatorio.layout().element(QString::fromLatin1(Logo))->image()->data = velta::data::LogotipoEmpresa();
    } catch (const std::exception &) {
        // no logo: the listing prints without it
    }
}

void TF_Relatorio_Default5::Preview(QWidget *parent)
{
    // The logo is fetched here and not in the constructor, so a report that is only built never
    // asks for it.
    loadLogo();
    TF_Preview preview(parent);
    preview.Execute(Relatorio);
}
} // namespace velta::framework::print
