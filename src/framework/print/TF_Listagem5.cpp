/*
 * Turns the shown columns of a grid into a report with one caption and one data text per column,
 * and offers that report to the list screens. The constructor prepares the two bands,
 * CriaRelatorio() fills them and attaches a cursor over the grid's model, and the installed
 * callback runs these steps for each request before it previews. The detail rows reach the report
 * through one cursor name, which the layout and setCursor() must share.
 */
#include "framework/print/TF_Listagem5.h"

#include "framework/grid/GridModel.h"
#include "framework/print/ModelCursor.h"
#include "framework/report/ReportBuilder.h"
#include "framework/screens/ListHooks.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

using namespace velta::framework::grid;
using namespace velta::framework::screens;

namespace velta::framework::print {
using namespace velta::framework::report;
using namespace velta::framework::report::build;

namespace {

constexpr char CursorName[] = "Listagem";
constexpr double CaptionHeight = 6;
constexpr double RowHeight = 4.5;
// Space kept free at the right end of each column, so that a right-aligned number does not
// run into the next column's text.
constexpr double ColumnGap = 1.5;

// A column as the grid shows it: width in pixels, hidden or not.
struct ShownColumn
{
    int width = 0;
    bool hidden = false;
};

ShownColumn shownColumn(const QAbstractItemView *grid, const velta::framework::grid::GridModel &model, int column)
{
    // A table view is asked for its current widths and hidden columns; another kind of view falls
    // back on what the model holds for the column.
    if (const auto *table = qobject_cast<const QTableView *>(grid))
        return {table->columnWidth(column), table->isColumnHidden(column)};
    return {model.column(column).width(), !model.isColumnVisible(column)};
}

bool isNumericField(const velta::framework::grid::GridModel &model, int column)
{
    // A column whose name matches no dataset field counts as not numeric.
    const velta::data::Field field = model.dataset()->findField(model.fieldName(column));
    return field.isValid() && field.type() == velta::data::FieldType::Number;
}

} // namespace

TF_Listagem5::TF_Listagem5()
{
    ReportLayout &layout = Relatorio.layout();
    layout.name = QStringLiteral("F_Listagem5");
    layout.body.cursor = QString::fromLatin1(CursorName);
    // The rule lies at 6 - 0.5 = 5.5 mm, just where the captions end (top 0.5, height 5). Its
    // width is that of the portrait page, so pageWidened() has to stretch it later.
    layout.body.columnHeader = band(CaptionHeight, {hline(CaptionHeight - 0.5, 0, bandWidth()).named(QStringLiteral("QRShapeCabecalho"))})
                                   .named(QString::fromLatin1(ColumnHeaderBand));
    layout.body.detail = band(RowHeight).named(QString::fromLatin1(DetailBand));
}

TF_Listagem5::~TF_Listagem5() = default;

void TF_Listagem5::pageWidened(double dx)
{
    TF_Relatorio_Default5::pageWidened(dx);
    // The element is looked up by name and used unchecked, so the name must stay the one given in
    // the constructor.
    Relatorio.layout().element(QStringLiteral("QRShapeCabecalho"))->rect.adjust(0, 0, dx, 0);
}

bool TF_Listagem5::CriaRelatorio(QAbstractItemView *grid)
{
    auto *model = grid ? qobject_cast<velta::framework::grid::GridModel *>(grid->model()) : nullptr;
    // Checked before the layout is touched: no grid, a model of another class, or a model without
    // a dataset.
    if (!model || !model->dataset())
        return false;

    ReportLayout &layout = Relatorio.layout();
    // Pixels to millimetres through the inch: at 96 dpi a column of 100 pixels becomes about 26.5
    // mm.
    const double mmPerPixel = 25.4 / grid->logicalDpiX();
    double left = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const ShownColumn shown = shownColumn(grid, *model, c);
        if (shown.hidden)
            continue;
        const double width = shown.width * mmPerPixel;
        // Columns already placed keep their position when the page turns; only the limit tested
        // below grows.
        if (left + width > bandWidth() && !isLandscape())
            setLandscape();
        // The loop goes on without advancing `left`, so a narrower column further right may still
        // take the free space.
        if (left + width > bandWidth())
            continue;  // does not fit even in landscape

        const QString fieldName = model->fieldName(c);
        const QString caption = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // A column narrower than the gap gets a text of width 0, not a negative one.
        const double textWidth = std::max(0.0, width - ColumnGap);
        Element captionLabel = label(caption, {left, 0.5, textWidth, 5}).named(QStringLiteral("QRLabel_") + fieldName).bold();
        Element dataText = field(fieldName, {left, 0, textWidth, RowHeight}).named(QStringLiteral("QRDBText_") + fieldName);
        if (isNumericField(*model, c)) {
            captionLabel.right();
            dataText.right();
        }
        layout.body.columnHeader.elements.push_back(std::move(captionLabel));
        layout.body.detail.elements.push_back(std::move(dataText));
        m_listed.append(fieldName);
        left += width;
    }
    // The listing owns the cursor and the report gets a plain pointer, so the cursor must live as
    // long as the report reads from it.
    m_cursor = std::make_unique<velta::framework::print::ModelCursor>(model);
    Relatorio.setCursor(QString::fromLatin1(CursorName), m_cursor.get());
    return true;
}

void installListingPrinter()
{
    velta::framework::screens::setListingPrinter([](const velta::framework::screens::ListingRequest &request) {
        // The listing lives on the stack, which is enough because the preview is modal.
        TF_Listagem5 listing;
        if (!listing.CriaRelatorio(request.grid))
            return;
        listing.setTitle(request.title);
        listing.Preview(request.owner);
    });
}

void removeListingPrinter()
{
    velta::framework::screens::setListingPrinter({});
}
} // namespace velta::framework::print
