/*
 * Shows the orders generated for one invoice in a read-only banded grid. The constructor prepares
 * the query, its data source and the unit list, then build() turns the column table into grid
 * columns and two bands. No rows are read at construction: carregaSeNecessario() binds the invoice
 * key and opens the query, and limpa() closes it and forgets the key. The grouping is done in the
 * statement, so the grid code only places and aligns the group columns.
 */
#include "screens/order_lines/InvoicePedidosGeradosTab.h"

#include "data/DataSource.h"
#include "framework/core/TranslatedText.h"
#include "framework/grid/GridColumn.h"
#include "framework/grid/LookupList.h"
#include "framework/grid/TDBGrid.h"
#include "screens/order_lines/InvoicePedidosGeradosSql.h"

#include <QVBoxLayout>

using namespace velta::framework::core;

namespace velta::screens::order_lines {

using framework::grid::GridColumn;

namespace {

// The translation context is the full class name from the meta-object. It must stay equal to the
// context spelled out in the QT_TRANSLATE_NOOP entries below, or the captions would not be found
// in the translations.
const char *tabContext()
{
    return InvoicePedidosGeradosTab::staticMetaObject.className();
}

// One row of the column table. build() walks the table in order, so the order of the rows is the
// order of the columns on screen.
struct PedidoColumn
{
    // Must match a column or alias of the statement, here in upper case; the GRUPO_ prefix and the
    // _EXPEDIDA / _EXPEDIDO endings also steer the alignment and the band in build().
    const char *field;
    // Kept as untranslated source text; the grid column receives it together with the context.
    const char *caption;
    int width;
    const char *format; // numbers and dates; null: the field's own
};
// The group columns first, then the order's and the item's; the last two under "Expedido".
const PedidoColumn PedidoColumns[] = {
    {"GRUPO_CONTAINER", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Container"), 110, nullptr},
    {"GRUPO_ROMANEIO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Romaneio"), 70, "0"},
    {"GRUPO_PEDIDO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Pedido"), 70, "0"},
    {"NOTA_SAIDA", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Nota Fiscal"), 90, nullptr},
    {"DATA_PEDIDO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Data Pedido"), 80, "dd/mm/yyyy"},
    {"RAZAO_SOCIAL_EMPRESA", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Empresa"), 150, nullptr},
    {"RAZAO_SOCIAL_CLIENTE", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Cliente"), 150, nullptr},
    {"RAZAO_SOCIAL_AGENTE", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Agente"), 130, nullptr},
    {"CODIGO_PRODUTO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Produto"), 60, "0"},
    {"DESC_PRODUTO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Descrição"), 200, nullptr},
    {"TIPO_UNIDADE_MEDIDA", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Unidade"), 65, nullptr},
    {"QUANTIDADE", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Quantidade"), 85, ",0.000"},
    {"PESO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Peso"), 85, ",0.000"},
    {"QUANTIDADE_EXPEDIDA", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Quantidade"), 85, ",0.000"},
    {"PESO_EXPEDIDO", QT_TRANSLATE_NOOP("velta::screens::order_lines::InvoicePedidosGeradosTab", "Peso"), 85, ",0.000"},
};

} // namespace

InvoicePedidosGeradosTab::InvoicePedidosGeradosTab(data::Connection &connection, QWidget *parent)
    : QWidget(parent)
    , Q_PedidosGerados(&connection)
{
    setObjectName(QStringLiteral("InvoicePedidosGeradosTab"));
    Q_PedidosGerados.setSql(QString::fromUtf8(sql::Q_PedidosGerados));
    Q_PedidosGerados.setReadOnly(true);
    // The data source and the unit list have to exist before build(), which hands both to the
    // grid.
    DS_PedidosGerados = new data::DataSource(&Q_PedidosGerados);
    m_unidades = new framework::grid::LookupList({{QStringLiteral("U"), tr("Unidade")}, {QStringLiteral("P"), tr("Peso")}});
    build();
}

InvoicePedidosGeradosTab::~InvoicePedidosGeradosTab()
{
    // The grid is bound to the data source and the unit list: it goes first.
    delete grdPedidosGerados;
    // Deleted here because it refers to Q_PedidosGerados, a member that is destroyed only after
    // this body has run.
    delete DS_PedidosGerados;
    delete m_unidades;
}

// Runs once, from the constructor. One pass over the table makes the columns and collects the
// field names of the first band; the bands are added after the model has its columns.
void InvoicePedidosGeradosTab::build()
{
    auto *layout = new QVBoxLayout(this);
    grdPedidosGerados = new framework::grid::TDBGrid(DS_PedidosGerados, this);
    grdPedidosGerados->setObjectName(QStringLiteral("grdPedidosGerados"));
    std::vector<GridColumn> columns;
    QStringList orderFields;
    for (const PedidoColumn &c : PedidoColumns) {
        GridColumn column(QString::fromLatin1(c.field), tabContext(), c.caption);
        column.setWidth(c.width).setReadOnly();
        if (c.format)
            column.setDisplayFormat(QString::fromLatin1(c.format));
        // A group's heading reads from the left, as the container's number does.
        if (column.fieldName().startsWith(QLatin1String("GRUPO_")))
            column.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The field holds a code, and the list shows its text: "U" appears as "Unidade" and "P" as
        // "Peso".
        if (column.fieldName() == QLatin1String("TIPO_UNIDADE_MEDIDA"))
            column.setLookup(m_unidades);
        // QUANTIDADE_EXPEDIDA and PESO_EXPEDIDO are left out here because they go into the second
        // band; the other 13 of the 15 columns go into the first. A new shipped column needs one
        // of these endings and an entry in the second band's list.
        if (!column.fieldName().endsWith(QLatin1String("_EXPEDIDA")) && !column.fieldName().endsWith(QLatin1String("_EXPEDIDO")))
            orderFields << column.fieldName();
        columns.push_back(column);
    }
    auto *model = grdPedidosGerados->gridModel();
    model->setColumns(std::move(columns));
    model->addBand(QString(), orderFields);
    const int expedido = model->addBand(QString(), {QStringLiteral("QUANTIDADE_EXPEDIDA"), QStringLiteral("PESO_EXPEDIDO")});
    // The band is created without a caption and gets it through this callback, which keeps the
    // band's index to address it.
    followLanguage(grdPedidosGerados, "bandExpedido", tabContext(), QT_TR_NOOP("Expedido"),
                   [model, expedido](const QString &caption) { model->setBandCaption(expedido, caption); });
    grdPedidosGerados->setReadOnly(true);
    grdPedidosGerados->setFitHeadings(true);
    layout->addWidget(grdPedidosGerados);
}

// Called when the tab is shown, so returning to the tab for the same invoice costs no query.
void InvoicePedidosGeradosTab::carregaSeNecessario(const QVariant &idInvoice)
{
    // Both tests are needed: the key alone could still name an invoice whose query was closed or
    // failed to open.
    if (Q_PedidosGerados.isActive() && m_idInvoice == idInvoice)
        return;
    Q_PedidosGerados.close();
    Q_PedidosGerados.setParam(QStringLiteral("id_invoice"), idInvoice);
    Q_PedidosGerados.open();
    // Recorded only after open() has returned, so an exception there does not mark the new invoice
    // as loaded.
    m_idInvoice = idInvoice;
}

// Clearing the key along with the rows makes the next load run even for the same invoice.
void InvoicePedidosGeradosTab::limpa()
{
    Q_PedidosGerados.close();
    m_idInvoice.clear();
}

} // namespace velta::screens::order_lines
