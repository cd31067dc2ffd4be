#pragma once
// The "Envio de Documentos" tab of the invoice dialog: the invoice's bank sendings
// (velta_ven.invoice_envio_banco) in a grid ("No. Courrier", "Detalhes") with its new-item
// row, an add and a delete button.
//
// Every post and every delete is written at once, one statement in a transaction of its own
// (the dataset writes without a cache); a refused write leaves the row in its state with the
// user's values. A new sending takes its key from velta_ven.sq_invoice_envio_banco and the
// invoice's key given to reabre().
//
// The invoice dialog owns the tab: it reopens the sendings each time the tab is entered
// (reabre), hands its save (gravaInvoice), routes its "Adiciona" and "Exclui" entries to
// adiciona() and exclui() while the tab is current, and applies the rights and the
// logistics integration's permission (aplicaDireitos). Enabling goes through the dialog's
// record screen, so a consultation switches nothing on.

#include "data/Dataset.h"

#include <QVariant>
#include <QWidget>

#include <functional>

class QPushButton;

namespace velta::data {
class Connection;
class DataSource;
} // namespace velta::data
namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid
namespace velta::framework::screens {
class RecordScreen;
} // namespace velta::framework::screens

namespace velta::screens::order_lines {

class InvoiceEnvioBancoTab : public QWidget
{
    Q_OBJECT
public:
    InvoiceEnvioBancoTab(velta::framework::screens::RecordScreen &owner, velta::data::Connection &connection,
                         QWidget *parent = nullptr);
    ~InvoiceEnvioBancoTab() override;

    velta::data::Dataset Q_EnvioBanco;
    velta::data::DataSource *DS_EnvioBanco = nullptr;
    velta::framework::grid::TDBGrid *grdEnvioBanco = nullptr;
    QPushButton *btnAdicionaEnvio = nullptr;
    QPushButton *btnExcluiEnvio = nullptr;

    // The invoice dialog's save of the invoice being edited, which puts it back into edit
    // state; false when the save was refused. Without it an invoice being edited is not saved.
    std::function<bool()> gravaInvoice;

    // Opens the sendings of the invoice / closes them. A row still being edited is posted
    // first (written at once); when that is refused the error propagates and the sendings
    // stay open with the user's values.
    void reabre(const QVariant &idInvoice);
    void fecha();
    // The add and delete buttons' actions; nothing while their button is disabled.
    // Add: an invoice being edited (or inserted) is saved first and stays in edit state
    // (a refused save: nothing more); then the grid takes the focus on its first column with
    // a new row. Delete: after "Deseja excluir registro?" is answered Yes, the focused row.
    void adiciona();
    void exclui();
    // The columns are editable and the buttons enabled only when the integration is off or
    // permits editing the invoice (osgtPermiteEditar true), the record is not locked
    // (consultation, an opening without the update right) and the user has the right:
    // update for the cells, insert (with update: a new row is typed into the cells) for the
    // add button and the new-item row, delete for the delete button.
    void aplicaDireitos(bool osgtPermiteEditar);

private:
    void build();
    void postPending();
    void newRecord(velta::data::Dataset &envio);

    velta::framework::screens::RecordScreen &m_owner;
    velta::data::Connection &m_connection;
    velta::data::UpdateSql m_update;
    QVariant m_idInvoice;
};

} // namespace velta::screens::order_lines
