#pragma once
// The "Histórico" tab of the invoice dialog: the invoice's approval and signature dates
// (bound to the invoice record) and its history, a read-only grid whose rows the history
// dialog (TF_OrdemVendaExportacaoDetalheInvoiceHistorico) adds, changes and deletes.
//
// The invoice dialog builds the tab with itself (its consultation and access flags hold
// the tab), the invoice record's data source and the module connection, calls reabre() when
// the tab is entered and aplicaDireitos() once the dialog is shown. After each add, change or
// delete the history is read again, the invoice record takes its situation as the database
// now keeps it (atualizaSituacaoInvoice) and situacaoAtualizada() is emitted.
//
// The history dialog is a window of its own, owned by the tab.

#include "screens/order_lines/InvoiceHistorico.h"

#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QPushButton;

namespace velta::data {
class Connection;
class DataSource;
} // namespace velta::data
namespace velta::framework::editors {
class TDBDateEdit;
} // namespace velta::framework::editors
namespace velta::framework::grid {
class TDBGrid;
} // namespace velta::framework::grid
namespace velta::framework::screens {
class RecordScreen;
} // namespace velta::framework::screens

namespace velta::screens::order_lines {

class TF_OrdemVendaExportacaoDetalheInvoiceHistorico;

class InvoiceHistoricoTab : public QWidget
{
    Q_OBJECT
public:
    // owner: the invoice dialog (consultation, access flags, enabling); invoiceSource: the
    // invoice record (ID_INVOICE, ID_SITUACAO_INVOICE, DESCRICAO_SITUACAO and the two dates).
    InvoiceHistoricoTab(velta::framework::screens::RecordScreen &owner, velta::data::DataSource *invoiceSource,
                        velta::data::Connection &connection, QWidget *parent = nullptr);
    ~InvoiceHistoricoTab() override;

    InvoiceHistorico historico;

    velta::framework::editors::TDBDateEdit *edtDataAprovacao = nullptr;
    velta::framework::editors::TDBDateEdit *edtDataAssinatura = nullptr;
    velta::framework::grid::TDBGrid *grdHistorico = nullptr;
    QPushButton *btnAdicionaHistorico = nullptr;
    QPushButton *btnAlteraHistorico = nullptr;
    QPushButton *btnExcluiHistorico = nullptr;
    // The grid's pop-up menu: each item clicks its button when that button is enabled.
    QMenu *PopupHistorico = nullptr;
    QAction *Adiciona = nullptr;
    QAction *Modifica = nullptr;
    QAction *Exclui = nullptr;
    TF_OrdemVendaExportacaoDetalheInvoiceHistorico *F_DetalheHistorico = nullptr;

    // Stores an invoice still being inserted (the invoice dialog's save, back in edit state);
    // a history row needs a stored invoice. Without it such an invoice gets no history.
    std::function<void()> storeNewInvoice;

    // Reads the invoice's history again (the tab is entered; the invoice changed).
    void reabre();
    // Closes the history (the invoice dialog closes).
    void fecha();
    // The buttons after the dialog's show: with osgtPermiteEditar false (the logistics
    // integration restricts the invoice) no add or delete, and a change opens the history
    // dialog read-only; the owner's consultation and its NO_Insert / NO_Delete flags switch
    // add and delete off (NO_Update: the history dialog opens its changes read-only).
    void aplicaDireitos(bool osgtPermiteEditar);

    void btnAdicionaHistoricoClick();
    void btnAlteraHistoricoClick();
    void btnExcluiHistoricoClick();

    static QString msgInvoiceNaoGravada();

signals:
    // The invoice record took its situation from the database after a history action.
    void situacaoAtualizada();

protected:
    void changeEvent(QEvent *event) override;

private:
    void build();
    void retranslateUi();
    bool invoiceStored();
    void depoisDaAcao();
    QVariant invoiceKey() const;

    velta::framework::screens::RecordScreen &m_owner;
    velta::data::DataSource *m_invoiceSource;
    bool m_osgtPermiteEditar = true;
};

} // namespace velta::screens::order_lines
