#pragma once
// The "Invoices" tab of the export order detail: the invoices of the order (with their
// containers and container contents below them), the buttons and pop-up menu that add,
// change and delete them, and the shipment closure of the order: the button that closes or
// reopens the shipment and the closing text (FECHAMENTO, "user - date time").
//
// The invoices themselves, with their rules, are order_lines::FaturasOrdem; the invoice
// dialog works on the same dataset. The grid's value columns carry the currency symbols of
// the order, and its transport captions follow the focused invoice's mode.

#include "screens/export_order/DetailTabPanel.h"

#include "screens/order_lines/FaturasOrdem.h"

class QAction;
class QMenu;
class QPushButton;
class QToolButton;

namespace velta::framework::editors {
class TDBText;
} // namespace velta::framework::editors
namespace velta::framework::grid {
class LookupList;
class TDBGrid;
} // namespace velta::framework::grid
namespace velta::screens::order_lines {
class TF_OrdemVendaExportacaoDetalheInvoice;
} // namespace velta::screens::order_lines

namespace velta::screens::export_order {
class InvoicesPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    explicit InvoicesPanel(DetailContext &context, QWidget *parent = nullptr);
    ~InvoicesPanel() override;

    order_lines::FaturasOrdem faturas;
    // The invoices of the order (the show reads them before the panels' part of it).
    velta::data::Dataset &Q_Invoice;
    // (Re)opens Q_Invoice on the order, with the company's utiliza_valor_base_fob.
    void openInvoices();

    velta::framework::grid::TDBGrid *cxGridInvoice = nullptr;
    QToolButton *b_adiciona = nullptr;
    QToolButton *b_modifica = nullptr;
    QToolButton *b_exclui = nullptr;
    QToolButton *b_LiberarExpedicao = nullptr;
    QToolButton *b_MoverContainer = nullptr;
    QToolButton *b_CopiarContainer = nullptr;
    QToolButton *b_LiberarFaturamento = nullptr;
    QMenu *PopupInvoice = nullptr;
    QAction *Adiciona = nullptr;
    QAction *Modifica = nullptr;
    QAction *Exclui = nullptr;
    QAction *LiberarExpedicao = nullptr;
    QAction *MoverContainer = nullptr;
    QAction *CopiarContainer = nullptr;
    QAction *LiberarFaturamento = nullptr;
    QAction *EnviarEmail = nullptr;
    order_lines::TF_OrdemVendaExportacaoDetalheInvoice *F_DetalheInvoice = nullptr;

    // "&Encerrar Expedição" while the shipment is open, "&Desfazer Encerramento Expedição"
    // once it is closed; the detail saves the order and writes the closure.
    QPushButton *B_EncerrarExpedicao = nullptr;
    // FECHAMENTO of the record.
    velta::framework::editors::TDBText *lbFechamento = nullptr;

    // Gives the close-shipment button the caption of the order's closure state.
    void setShipmentClosed(bool closed);
    bool isShipmentClosed() const { return m_closed; }

    // ---- the tab's actions
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    // The invoice dialog over that one invoice of the order (the advanced search's choice),
    // its "Novo" off; the invoices are closed afterwards.
    void editFoundInvoice(const QVariant &idInvoice);

    // The captions of the value columns: "Valor " and the order's currency symbols.
    void applyCurrencyCaptions();
    // The transport captions of the grid for the focused invoice's mode.
    void applyModeCaptions();

    void showOrder() override;
    void applyEnabling() override;
    void closeOrder() override;

protected:
    void loadOnFirstShow() override;
    void retranslateUi() override;

private:
    void build();
    void buildMenu();
    bool integrated() const;
    bool integratedMayEdit() const;

    velta::framework::grid::LookupList *m_modos = nullptr;
    QString m_captionsMode; // the mode the grid's transport captions were set for
    bool m_closed = false;
};
} // namespace velta::screens::export_order
