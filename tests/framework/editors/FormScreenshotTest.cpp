// A small form with a banded grid (footer sums, a red row, a check-box column) and one of
// each editor, painted offscreen. The picture goes to $VELTA_SCREENSHOT when it is set.
#include "GridTestSupport.h"

#include "framework/editors/TDBCheckBox.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TDBMemo.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/editors/TDBText.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/BandedHeaderView.h"
#include "framework/grid/LookupList.h"
#include "framework/grid/TDBGrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QVBoxLayout>

using namespace velta::framework::editors;
using namespace velta::framework::grid;

using namespace velta::data;

namespace {

// Builds a window around one orders dataset, shows it and inspects its painted pixels. The grid
// and the editors share a single data source, so they work on the same dataset, while a second
// dataset supplies the choices of the look-up box. Everything is bound first, then the orders are
// opened, the window is shown and a picture is grabbed. The checks at the end read that picture
// for the row colour and ask the live widgets about footer and band strip.
class FormScreenshotTest : public velta::test::GridDbTest
{
protected:
    Dataset tiposDs{&conn};
    DataSource tiposSource{&tiposDs};
    Dataset ds{&conn};
    DataSource source{&ds};
};

// Catches a form whose grid paints no band strip, no footer or no red row, when drawn the
// way the user sees it.
TEST_F(FormScreenshotTest, PaintsTheGridAndEditors)
{
    sql("CREATE TABLE tipo_unidade (codigo text PRIMARY KEY, descricao text)");
    sql("INSERT INTO tipo_unidade VALUES ('P', 'Peso'), ('U', 'Unidade')");
    tiposDs.setSql(QStringLiteral("SELECT codigo, descricao FROM tipo_unidade ORDER BY codigo"));
    tiposDs.open();
    // The VALOR column below sets no display format of its own, unlike QUANTIDADE, so this one is
    // given on the field.
    ds.fieldDef(QStringLiteral("VALOR")).displayFormat = QStringLiteral(",0.00");

    // The window is local and takes ownership of the widgets put in its layouts, so they are
    // destroyed before the fixture's sources they point to.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Grade e editores"));
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new TDBGrid(&source);
    GridModel *model = grid->gridModel();
    model->addColumn(GridColumn(QStringLiteral("REFERENCIA"), QStringLiteral("Ordem Venda")).setReadOnly());
    model->addColumn(GridColumn(QStringLiteral("SITUACAO"), QStringLiteral("Situação")));
    model->addColumn(GridColumn(QStringLiteral("QUANTIDADE"), QStringLiteral("Kg Vendido"))
                         .setDisplayFormat(QStringLiteral(",0.000")).setFooterSum(QStringLiteral("#,##0.00")));
    model->addColumn(GridColumn(QStringLiteral("VALOR"), QStringLiteral("Valor")).setFooterSum(QStringLiteral("#,##0.00")));
    model->addColumn(GridColumn(QStringLiteral("IMPRIMIR"), QStringLiteral("Imprimir")).setCheckBox().setWidth(70));
    model->addBand(QString(), {QStringLiteral("REFERENCIA"), QStringLiteral("SITUACAO")});
    model->addBand(QStringLiteral("Produção"), {QStringLiteral("QUANTIDADE"), QStringLiteral("VALOR")});
    model->addBand(QStringLiteral("Expedição"), {QStringLiteral("IMPRIMIR")});
    // The rule reads the raw field value, not the displayed text. An "Ativa" row gets red; the
    // invalid QColor() leaves other rows uncoloured.
    model->setRowColor([model](int row) {
        return model->rawValue(row, QStringLiteral("SITUACAO")).toString() == u"Ativa" ? QColor(Qt::red) : QColor();
    });
    layout->addWidget(grid, 1);

    auto *editors = new QGroupBox(QStringLiteral("Editores"));
    auto *form = new QFormLayout(editors);
    form->addRow(QStringLiteral("Ordem"), new TDBEdit(&source, QStringLiteral("REFERENCIA")));
    auto *quantidade = new TDBNumEdit(&source, QStringLiteral("QUANTIDADE"));
    quantidade->setDecimals(3);
    form->addRow(QStringLiteral("Quantidade"), quantidade);
    form->addRow(QStringLiteral("Data"), new TDBDateEdit(&source, QStringLiteral("DATA_CRIACAO")));
    form->addRow(QStringLiteral("Tipo"), new TDBLookupComboBox(&source, QStringLiteral("TIPO"), &tiposSource,
                                                               QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")));
    // Bound to TIPO like the combo box above; its values P and U match the codes in tipo_unidade.
    auto *tipo = new TDBRadioGroup(&source, QStringLiteral("TIPO"), QStringLiteral("Tipo Unidade"));
    tipo->addItem(QStringLiteral("Peso"), QStringLiteral("P"));
    tipo->addItem(QStringLiteral("Unidade"), QStringLiteral("U"));
    tipo->setColumns(2);
    form->addRow(tipo);
    form->addRow(new TDBCheckBox(&source, QStringLiteral("IMPRIMIR"), QStringLiteral("Imprimir")));
    auto *memo = new TDBMemo(&source, QStringLiteral("SITUACAO"));
    memo->setFixedHeight(48);
    form->addRow(QStringLiteral("Situação"), memo);
    form->addRow(QStringLiteral("Valor"), new TDBText(&source, QStringLiteral("VALOR")));
    layout->addWidget(editors);

    openOrders(ds);
    ds.moveTo(1);
    window.resize(760, 620);
    showActive(&window);
    grid->setFocus();
    // Lets pending layout and paint events run, so that the geometry read below matches the
    // picture.
    QCoreApplication::processEvents();

    const QImage picture = window.grab().toImage();
    // Unset and empty both skip the save. The image format follows the path's suffix.
    if (const QByteArray path = qgetenv("VELTA_SCREENSHOT"); !path.isEmpty())
        picture.save(QString::fromLocal8Bit(path));

    const auto hasRed = [&](int row) {
        // visualRect answers in viewport coordinates, the picture is in window ones: with the
        // viewport at (12, 80), a cell at (0, 0) is searched from (12, 80).
        const QRect cell = grid->visualRect(model->index(row, 0)).translated(grid->viewport()->mapTo(&window, QPoint()));
        // QRect's bottom() and right() are the last pixels inside, hence <=.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // One pixel is enough. Pure red (255, 0, 0) passes; white (255, 255, 255) fails on
                // green.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(hasRed(0));
    // Guards against a rule that paints every row red.
    EXPECT_FALSE(hasRed(2));
    // isVisible() also needs every parent shown, so this relies on showActive above.
    EXPECT_TRUE(grid->footer()->isVisible());
    EXPECT_GT(grid->bandedHeader()->bandHeight(), 0);
}

} // namespace
