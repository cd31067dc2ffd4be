#pragma once
// The "Produção" tab of the export order detail: the producing companies of the order and
// the labels produced for it.
//
// The companies' grid lists every company with an active production line; its "Liberado"
// box releases a company for the order or withdraws it. Each change is written at once, in
// a transaction of its own, for an order that is already stored; for a new order the grid
// only holds the changes and the order's save writes them (releasedCompanies()). A
// withdrawal of a company with distributed production asks first and deletes that
// distribution with the production line. Nothing is written in a consultation, and a user
// without the update right is refused.

#include "screens/export_order/DetailTabPanel.h"

#include "data/Dataset.h"

#include <QStringList>
#include <QVariant>

#include <optional>

namespace velta::data {
class DataSource;
} // namespace velta::data
namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid

namespace velta::screens::export_order {
class ProducaoPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit ProducaoPanel(DetailContext &context, QWidget *parent = nullptr);
    ~ProducaoPanel() override;

    // The companies that may produce the order (held in memory: its update object writes
    // nothing; the "Liberado" box writes through the panel).
    velta::data::Dataset Q_OrdemLinhaOP;
    velta::framework::grid::TDBGrid *grdEmpresas = nullptr;

    // For a new order whose grid is loaded: the codes of the companies released in it, in
    // the grid's order (the save writes them). Nothing otherwise.
    std::optional<QVariantList> releasedCompanies() const;
    // The companies of the proforma are shown released, in memory only (the save writes
    // them); a null key changes nothing.
    void showCompaniesOf(const QVariant &idProforma);
    // The order keeps its producing companies after all (the proforma was given back): a
    // stored order's grid is read again.
    void forgetProformaCompanies();
    // The save first posts a change the grid still holds (a write that failed).
    void postPending();
    // The order was saved: an open grid is read again, with the keys the save gave.
    void orderSaved();

    // The "Liberado" column: read only while the companies come from the proforma.
    void applyLiberadoColumn();

    void showOrder() override;
    void applyEnabling() override;
    void closeOrder() override;

protected:
    void loadOnFirstShow() override;

private:
    void openCompanies();
    // The order is in the database (not a new order waiting for its save).
    bool orderStored() const;
    void checkWithdrawal(const velta::data::Field &liberado);
    void writeRelease(velta::data::Dataset &row);

    velta::data::DataSource *DS_OrdemLinhaOP = nullptr;
    const velta::data::UpdateSql UpdateSQL1{};
    // The withdrawal being posted deletes the company's distribution too.
    bool m_dropDistribution = false;
    // Changes of LIBERADO made by the panel itself: shown, not written.
    bool m_inMemory = false;
};
} // namespace velta::screens::export_order
