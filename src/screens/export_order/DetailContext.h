#pragma once
// What a tab panel of the export order detail may use of the detail, and nothing more: the
// order record, the company's parameters, the module connection, the consultation with the
// enabling helpers that honour it (RecordScreen.h), the tabs' visibility, the working
// folder and the complement dialog. The detail implements it.

#include "screens/export_order/U_OrdemVendaExportacaoComplemento.h"

class QAction;
class QString;
class QVariant;
class QWidget;

namespace velta::data {
class Connection;
class DataSource;
class Dataset;
} // namespace velta::data

// The tabs of the detail, in their order.
namespace velta::screens::export_order {
enum class DetailTab {
    Venda,
    Produtos,
    ContraMarca,
    Producao,
    OrdemCompra,
    Invoices,
    Financeiro,
    Documentos,
    DocumentosAnexos,
    OrdensPagamento,
    Count
};

class DetailContext
{
public:
    // ---- the order record: the list screen's MainTable, and the data source that binds it
    virtual velta::data::Dataset &record() const = 0;
    virtual velta::data::DataSource *recordSource() const = 0;
    // The weeks of the year, for the shipment week look-ups.
    virtual velta::data::DataSource *shipmentWeeks() const = 0;

    // ---- the company's parameters, open from the show on
    virtual const velta::data::Dataset &parametroExportacao() const = 0;
    virtual const velta::data::Dataset &parametroMatriz() const = 0;
    // Whether the export parameter name holds value (false while the parameters are not open).
    virtual bool parameterIs(const QString &name, int value) const = 0;
    // The head office of the order's company (EmpresaMatriz).
    virtual int empresaMatriz() const = 0;
    // The company uses proformas (UTILIZA_PROFORMA 1) and the category is "C".
    virtual bool proformaRequired() const = 0;
    // Whether the order has invoices (read by the show before the panels' part of it).
    virtual bool hasInvoices() const = 0;

    // The module connection; null while the data module does not exist.
    virtual velta::data::Connection *connection() const = 0;

    // ---- consultation and enabling: nothing is switched on while the record is locked
    virtual bool isConsultation() const = 0;
    virtual void enableControl(QWidget *control, bool on) = 0;
    virtual void enableAction(QAction *action, bool on) = 0;
    virtual void setEditable(QWidget *control, bool on) = 0;
    virtual bool isRecordWritable() const = 0;
    virtual bool isNewRecord() const = 0;
    // For writes that act at once: throws MissingRight (shown by the error dialog) when the
    // user may not change the order.
    virtual void requireUpdateRight() const = 0;

    // Shows or hides a tab (its page stays in the detail).
    virtual void setTabShown(DetailTab tab, bool shown) = 0;
    // The folder for files written for opening: the user's private working folder.
    virtual const QString &workingFolder() const = 0;
    // Opens the complement dialog on one address, modally.
    virtual void showComplemento(TF_OrdemVendaExportacaoComplemento::Endereco which) = 0;

    // ---- the proforma link and the writing actions
    // The proforma number at show, or the last accepted change of it.
    virtual QString proformaAccepted() const = 0;
    virtual void setProformaAccepted(const QString &numero) = 0;
    // The save replaces the order's producing companies by the proforma's (a null key: nothing).
    virtual void takeProducingCompaniesFrom(const QVariant &idProforma) = 0;
    // The tab loads again the next time it is shown.
    virtual void reloadTab(DetailTab tab) = 0;
    // The shipment closed, or reopened when it is closed: saves the order first.
    virtual void closeOrReopenShipment() = 0;
    // An order still being inserted is saved (its checks apply; a refusal throws) and put back
    // into edit state, so that rows referring to it can be written.
    virtual void storeNewOrder() = 0;
    // The order, when it is being edited or inserted, is saved (its checks apply; a refusal
    // throws) and put back into edit state.
    virtual void saveOrderIfEditing() = 0;
    // The "Venda" tab shown with the importer field focused (when it is enabled).
    virtual void showImporter() = 0;

protected:
    ~DetailContext() = default;
};
} // namespace velta::screens::export_order
