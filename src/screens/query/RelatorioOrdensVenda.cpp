#include "screens/query/RelatorioOrdensVenda.h"

#include "framework/report/ReportBuilder.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

using namespace velta::framework::report;

namespace velta::screens::query {

namespace {

constexpr const char *Weight = "#,0.000;-#,0.000";
constexpr const char *Whole = "#,0;-#,0";
constexpr double PageWidth = 190;
constexpr double Gutter = 2;        // blank between neighbouring columns
constexpr double HeadingHeight = 8; // two lines of column heading

// A column of a table band: heading, width asked for and alignment.
struct Column
{
    QString heading;
    double width;
    bool right = false;
};

// Where each column starts and how wide it is, once laid out.
struct Placed
{
    double left;
    double width;
    bool right;

    // A text of the column on `top`, kept off the next column by the gutter.
    QRectF box(double top, double height) const { return {left, top, width - Gutter, height}; }
};

// Columns side by side from `left` over `total` mm. A heading wraps onto two lines, so a
// column is at least as wide as the longest word of its heading in the language shown; the
// `flexible` column gives up what the others need.
std::vector<Placed> layOut(const framework::report::ReportLayout &r, const std::vector<Column> &columns, size_t flexible, double left,
                           double total)
{
    std::vector<double> widths;
    for (const Column &c : columns) {
        double longest = 0;
        for (const QString &word : c.heading.split(u' ', Qt::SkipEmptyParts))
            longest = std::max(longest, framework::report::build::textWidth(r, framework::report::build::label(word, {}).bold()));
        widths.push_back(std::max(c.width, longest + Gutter + 0.5));
    }
    double others = 0;
    for (size_t i = 0; i < widths.size(); ++i)
        others += i == flexible ? 0 : widths[i];
    widths[flexible] = std::max(total - others, 10.0);
    std::vector<Placed> placed;
    double x = left;
    for (size_t i = 0; i < columns.size(); ++i) {
        placed.push_back({x, widths[i], columns[i].right});
        x += widths[i];
    }
    return placed;
}

// The column headings of `columns`, bold, bottom-aligned on two lines at `top`.
void addHeadings(framework::report::Band &band, const std::vector<Column> &columns, const std::vector<Placed> &placed, double top)
{
    for (size_t i = 0; i < columns.size(); ++i) {
        const Qt::Alignment horizontal = columns[i].right ? Qt::AlignRight : Qt::AlignLeft;
        band.elements.push_back(framework::report::build::label(columns[i].heading, placed[i].box(top, HeadingHeight))
                                    .bold()
                                    .wrap()
                                    .align(horizontal | Qt::AlignBottom));
    }
}

// Width of the widest caption, bold, and a blank after it: where the values beside start.
double captionWidth(const framework::report::ReportLayout &r, std::initializer_list<QString> captions)
{
    double widest = 0;
    for (const QString &caption : captions)
        widest = std::max(widest, framework::report::build::textWidth(r, framework::report::build::label(caption, {}).bold()));
    return widest + 2;
}

} // namespace

// The texts of the report belong to this context, whatever the language of the layout code.
class RelatorioOrdensVenda
{
    Q_DECLARE_TR_FUNCTIONS(RelatorioOrdensVenda)

public:
    static framework::report::ReportLayout layout(const QByteArray &logo);
};

framework::report::ReportLayout RelatorioOrdensVenda::layout(const QByteArray &logo)
{
    using namespace framework::report::build;
    framework::report::ReportLayout r;
    r.name = QStringLiteral("ppReport2");
    r.title = tr("Relatório de Ordens de Venda");

    const double company = captionWidth(r, {tr("Empresa:")});
    r.pageHeader = band(24, {
        label(tr("Relatório de Ordens de Venda"), {0, 2, 148, 7}).bold().size(13),
        label(tr("Empresa:"), {0, 12, company, 5}).bold(),
        field(QStringLiteral("RAZAO_EMPRESA"), {company, 12, 148 - company, 5}),
        picture(QStringLiteral("logo"), {150, 0, 40, 18}, logo),
        hline(21, 0, PageWidth, 0.4),
    });

    r.body.cursor = QString::fromLatin1(RelatorioCursor);

    // The order's captions and values in two pairs of columns, each caption column as wide
    // as its longest caption.
    const double left = captionWidth(r, {tr("Ordem Venda:"), tr("Descrição:"), tr("País Destino:")});
    const double pair = 96;
    const double right = captionWidth(r, {tr("Ref. Cliente:"), tr("Cliente:")});
    const std::vector<Column> products = {
        {tr("Produto"), 22},
        {tr("Descrição"), 90},
        {tr("Kg Vendido"), 26, true},
        {tr("Kg Produzido"), 26, true},
        {tr("A Produzir"), 26, true},
    };
    const std::vector<Placed> p = layOut(r, products, 1, 0, PageWidth);
    framework::report::Band orderHeader = band(36, {
        label(tr("Ordem Venda:"), {0, 1, left, 5}).bold(),
        field(QStringLiteral("REFERENCIA"), {left, 1, pair - left - Gutter, 5}),
        label(tr("Ref. Cliente:"), {pair, 1, right, 5}).bold(),
        field(QStringLiteral("REF_CLIENTE"), {pair + right, 1, PageWidth - pair - right, 5}),
        label(tr("Descrição:"), {0, 7, left, 5}).bold(),
        field(QStringLiteral("DESCRICAO"), {left, 7, PageWidth - left, 5}),
        label(tr("País Destino:"), {0, 13, left, 5}).bold(),
        field(QStringLiteral("PAIS_DESCRICAO"), {left, 13, pair - left - Gutter, 5}),
        label(tr("Cliente:"), {pair, 13, right, 5}).bold(),
        field(QStringLiteral("RAZAO_SOCIAL"), {pair + right, 13, PageWidth - pair - right, 5}),
        hline(30, 0, PageWidth),
    });
    addHeadings(orderHeader, products, p, 21.5);

    const double total = captionWidth(r, {tr("Total")});
    auto order = group(QStringLiteral("ID_ORDEM_VENDA"), orderHeader,
        band(9, {
            hline(1, p[2].left, PageWidth),
            label(tr("Total"), {0, 2, total, 5}).bold(),
            field(QStringLiteral("REFERENCIA"), {total, 2, p[2].left - total, 5}).bold(),
            sum(QStringLiteral("PROGRAMADO"), p[2].box(2, 5), QString::fromLatin1(Weight), QStringLiteral("ID_ORDEM_VENDA")).bold().right(),
            sum(QStringLiteral("PRODUZIDO"), p[3].box(2, 5), QString::fromLatin1(Weight), QStringLiteral("ID_ORDEM_VENDA")).bold().right(),
            sum(QStringLiteral("A_PRODUZIR"), p[4].box(2, 5), QString::fromLatin1(Weight), QStringLiteral("ID_ORDEM_VENDA")).bold().right(),
        }));
    order.onNewPage();

    auto product = group(QStringLiteral("CODIGO_PRODUTO"),
        band(6, {
            field(QStringLiteral("CODIGO_PRODUTO"), p[0].box(0.5, 5)).bold(),
            field(QStringLiteral("DESCRICAO_PRODUTO"), p[1].box(0.5, 5)).bold(),
            field(QStringLiteral("PROGRAMADO"), p[2].box(0.5, 5), QString::fromLatin1(Weight)).bold().right(),
            field(QStringLiteral("PRODUZIDO"), p[3].box(0.5, 5), QString::fromLatin1(Weight)).bold().right(),
            field(QStringLiteral("A_PRODUZIR"), p[4].box(0.5, 5), QString::fromLatin1(Weight)).bold().right(),
        }));
    product.keptTogether();
    r.body.groups = {order, product};

    // The production orders of the row's order and product, indented under the product.
    constexpr double indent = 8;
    const std::vector<Column> production = {
        {tr("O.P."), 14},
        {tr("Descrição"), 46},
        {tr("Data Produção"), 21},
        {tr("Data Etiqueta"), 21},
        {tr("Cx"), 14, true},
        {tr("Pç"), 14, true},
        {tr("Kg"), 22, true},
        {tr("Situação"), 24},
    };
    const std::vector<Placed> o = layOut(r, production, 1, 0, PageWidth - indent);
    framework::report::SubReport sub = subReport(QString::fromLatin1(SubOrdensProducao), QString::fromLatin1(RelOrdemProducaoCursor), 0, indent);
    sub.section.title = band(14, {
        label(tr("Ordens Produção"), {0, 0.5, o[2].left, 4.5}).italic(),
        label(tr("Produzido"), {o[4].left, 0.5, o[7].left - o[4].left, 4.5}).center(),
    });
    addHeadings(sub.section.title, production, o, 5.5);
    auto op = group(QStringLiteral("ID_TABELA_PCP"));
    op.keptTogether();
    sub.section.groups = {op};
    sub.section.detail = band(4.5, {
        field(QStringLiteral("ID_TABELA_PCP"), o[0].box(0, 4.5)),
        field(QStringLiteral("DESCRICAO"), o[1].box(0, 4.5)),
        field(QStringLiteral("DATA_PRODUCAO"), o[2].box(0, 4.5)),
        field(QStringLiteral("DATA_ETIQUETA"), o[3].box(0, 4.5)),
        field(QStringLiteral("QUANTIDADE_PRODUZIDA_U"), o[4].box(0, 4.5), QString::fromLatin1(Whole)).right(),
        field(QStringLiteral("QUANTIDADE_PRODUZIDA_PC"), o[5].box(0, 4.5), QString::fromLatin1(Whole)).right(),
        field(QStringLiteral("PRODUZIDO"), o[6].box(0, 4.5), QString::fromLatin1(Weight)).right(),
        field(QStringLiteral("DESCRICAO_SITUACAO"), o[7].box(0, 4.5)),
    });
    r.body.detail = band(0).with(sub);
    return r;
}

framework::report::ReportLayout ppReport2Layout(const QByteArray &logo)
{
    return RelatorioOrdensVenda::layout(logo);
}

} // namespace velta::screens::query
