#pragma once
// The "Pedidos Gerados" tab of the invoice dialog: read only, the domestic shipping orders
// and their items generated for the invoice's containers, in a banded grid (band "Expedido"
// over the shipped quantity and weight).
//
// Grouped by container, load list and order: the rows come in that order (the orders of a
// load list by order date) with the three group columns first, each showing its value only
// on the first row of its group, so that a group reads as a block under its heading.
//
// Loaded the first time the tab is shown for an invoice (carregaSeNecessario); the dialog
// calls limpa() when it opens another invoice.

#include "data/Dataset.h"

#include <QVariant>
#include <QWidget>

namespace velta::data {
class Connection;
class DataSource;
} // namespace velta::data
namespace velta::framework::grid {
class LookupList;
class TDBGrid;
} // namespace velta::framework::grid

namespace velta::screens::order_lines {

class InvoicePedidosGeradosTab : public QWidget
{
    Q_OBJECT
public:
    explicit InvoicePedidosGeradosTab(velta::data::Connection &connection, QWidget *parent = nullptr);
    ~InvoicePedidosGeradosTab() override;

    velta::data::Dataset Q_PedidosGerados;
    velta::data::DataSource *DS_PedidosGerados = nullptr;
    velta::framework::grid::TDBGrid *grdPedidosGerados = nullptr;

    // Opens the orders of the invoice unless they are open for it already.
    void carregaSeNecessario(const QVariant &idInvoice);
    // Closes them; the next carregaSeNecessario reads them again.
    void limpa();

private:
    void build();

    velta::framework::grid::LookupList *m_unidades = nullptr;
    QVariant m_idInvoice; // of the open orders; null while closed
};

} // namespace velta::screens::order_lines
