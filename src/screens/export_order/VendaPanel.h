#pragma once
// The "Venda" tab of the export order detail: the header fields of the order with their
// look-ups, leave checks and locks, in the sub-tabs "Negociação", "Condições",
// "Dados Bancários" and "Exigências". Every field is bound to the order record of the
// detail's context; its part of the detail's show (showOrder()) runs the locks and
// enabling rules, applyEnabling() the logistics integration's field.
//
// Look-up fields are TDBLookupField (a code edit, a search button and the name); their
// searches open F_PesquisaGlobal5 in word-search mode. The leave checks (LeaveChecks.h)
// fill the names and refuse the leave where the rules say so; they write nothing while the
// detail is a consultation.
//
// The lock methods only switch controls (never a value), through the context's enabling
// helpers, which never make anything editable or enabled in a consultation. Colours follow
// the framework's one rule: editable boxes the window colour, read-only and disabled ones
// the read-only shade (ReadOnlyLook.h).

#include "data/Dataset.h"
#include "data/DataSource.h"
#include "screens/export_order/DetailTabPanel.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace velta::framework::editors {
class TDBCheckBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBLookupField;
class TDBMemo;
class TDBNumEdit;
class TDBRadioGroup;
} // namespace velta::framework::editors

namespace velta::framework::editors { class VendaYearEdit; }

namespace velta::screens::export_order {
class VendaPanel : public DetailTabPanel
{
    Q_OBJECT
public:
    VendaPanel(DetailContext &context, QWidget *parent = nullptr);
    ~VendaPanel() override;

    // The sales tab's part of the show: the commission lock by the order's invoices, the
    // first sub-tab, the currency lock, the market's enabling, the prepayment's enabling
    // and the proforma lock, in that order.
    void showOrder() override;
    // The "Tipo Exportação" look-up follows the company's logistics integration; a new order
    // being edited gets the export type "01" when it has none.
    void applyEnabling() override;
    // The proforma field and its search button editable (on) or read only.
    void setProformaEditable(bool editable);

    // Commission fields editable only while the order has no invoice.
    void applyCommissionLock(bool hasInvoice);
    // Currency locked while a container of the order's invoices is released with "F".
    void applyCurrencyLock();
    // "Pré-Pagamento" enabled by the payment term and the proforma.
    void applyPrepaymentEnabling();
    // Fields fixed by a linked proforma.
    void applyProformaLock();
    // The market field's enabling from the country, changing no value.
    void applyMarketEnabling();
    // Activates the "Negociação" sub-tab.
    void showFirstSubTab();
    // The "Tipo Exportação" look-up of the logistics integration: shown only when the
    // company uses it; openExportTypes() (re)opens its list.
    void setIntegrationVisible(bool visible);
    void openExportTypes();

    // A code field with its search button and the name it looks up: the parts of field.
    struct Lookup
    {
        velta::framework::editors::TDBLookupField *field = nullptr;
        QLabel *label = nullptr;
        velta::framework::editors::TDBEdit *code = nullptr;
        QToolButton *button = nullptr;
        velta::framework::editors::TDBEdit *name = nullptr; // null when the field shows no name
    };

    QTabWidget *pcVenda = nullptr;
    QWidget *tsNegociacao = nullptr;
    QWidget *tsCondicoes = nullptr;
    QWidget *tsDadosBancarios = nullptr;
    QWidget *tsExigencias = nullptr;

    // Upper panel
    velta::framework::editors::TDBEdit *edtReferenciaFrigorifico = nullptr;
    velta::framework::editors::TDBEdit *edtReferenciaCliente = nullptr;
    Lookup Pais;
    Lookup Moeda;
    Lookup DestinoAbate;
    Lookup Proforma; // the name is the proforma's importer; the search is wired by the proforma link
    Lookup Idioma;
    QLabel *lbTipoExportacao = nullptr;
    velta::framework::editors::TDBLookupComboBox *cbTipoExportacao = nullptr;
    velta::data::Dataset Q_TipoExportacao;
    velta::data::DataSource DS_TipoExportacao;

    // Negociação
    Lookup Importador;
    Lookup Consignatario;
    velta::framework::editors::TDBRadioGroup *rgTipoConsignatario = nullptr;
    Lookup Notificado;
    Lookup Despachante;
    Lookup Comprador;
    velta::framework::editors::TDBMemo *mmShipper = nullptr;
    velta::framework::editors::TDBEdit *edtMarca = nullptr;
    QToolButton *B_EnderecoImportador = nullptr;
    QToolButton *B_EnderecoNotificado = nullptr;
    QToolButton *B_EnderecoConsignatario = nullptr;
    QGroupBox *gbComissao = nullptr;
    Lookup Agente;
    velta::framework::editors::TDBNumEdit *edtPercentualComissao = nullptr;
    velta::framework::editors::TDBRadioGroup *rgTipoComissao = nullptr;
    velta::framework::editors::TDBMemo *mmDadosBanco = nullptr;

    // Condições
    velta::framework::editors::TDBMemo *mmShippingMarks = nullptr;
    Lookup FormaPagamento;
    velta::framework::editors::TDBEdit *edtBrand = nullptr;
    velta::framework::editors::TDBMemo *mmValidity = nullptr;
    velta::framework::editors::TDBMemo *mmTemperature = nullptr;
    velta::framework::editors::TDBMemo *mmPacking = nullptr;
    velta::framework::editors::TDBMemo *mmInsurance = nullptr;
    velta::framework::editors::TDBMemo *mmObservacaoCondicao = nullptr;
    Lookup Porto;
    framework::editors::VendaYearEdit *edtShipAnoInicio = nullptr;
    velta::framework::editors::TDBLookupComboBox *cbShipSemanaInicio = nullptr;
    framework::editors::VendaYearEdit *edtShipAnoFinal = nullptr;
    velta::framework::editors::TDBLookupComboBox *cbShipSemanaFinal = nullptr;
    velta::framework::editors::TDBRadioGroup *rgPrePagamento = nullptr;
    QGroupBox *gbIncoterms = nullptr;
    Lookup Incoterms;
    velta::framework::editors::TDBMemo *mmObservacaoIncoterms = nullptr;

    // Dados Bancários
    Lookup Banco;
    velta::framework::editors::TDBMemo *mmBancoBrasil = nullptr;
    QToolButton *B_BancoBrasil = nullptr;
    velta::framework::editors::TDBMemo *mmBancoExterior = nullptr;
    QToolButton *B_BancoExterior = nullptr;
    velta::framework::editors::TDBMemo *mmBancoCoResponsavel = nullptr;
    QToolButton *B_BancoCoResponsavel = nullptr;

    // Exigências
    velta::framework::editors::TDBCheckBox *ckExigencia = nullptr;
    velta::framework::editors::TDBEdit *edtRequerInspecao = nullptr;
    velta::framework::editors::TDBEdit *edtInspetor = nullptr;
    velta::framework::editors::TDBEdit *edtLicencaImportacao = nullptr;
    velta::framework::editors::TDBEdit *edtOutrasInstrucoes = nullptr;
    velta::framework::editors::TDBMemo *mmObservacaoExigencia = nullptr;
    QToolButton *B_TextoExigencia = nullptr;
    QToolButton *B_AnexoExigencia = nullptr;

    // Leave handlers of the look-up fields: true when the leave is accepted.
    bool edtImportadorExit();
    bool edtConsignatarioExit();
    bool edtNotificadoExit();
    bool edtDespachanteExit();
    bool edtAgenteExit();
    bool edtCompradorExit();
    bool edtPaisExit();
    bool edtMoedaExit();
    bool edtFormaPagamentoExit();
    bool edtIncotermsExit();
    bool edtBancoExit();
    bool edtDestinoAbateExit();
    bool edtPortoExit();
    bool edtIdiomaExit();
    // The proforma link (VendaProforma.cpp): a changed number is checked against its
    // proforma and the proforma's data taken over; the search lists the proformas the order
    // may take and returns the chosen number.
    bool edtProformaExit();
    QVariant pesquisaProforma();
    void takeOverProforma(const QString &numero);

    // The bank texts' search buttons.
    void B_BancoBrasilClick();
    void B_BancoExteriorClick();
    void B_BancoCoResponsavelClick();

signals:
    // The sale currency's symbol after the user changed the currency (the invoice grid's
    // value caption follows it).
    void currencySymbolChanged(const QString &symbol);
    // The order's proforma lock was applied again (at show and after a proforma change).
    void proformaLockApplied();

protected:
    void retranslateUi() override;

private:
    // The banks' texts are kept in columns of 500 characters.
    static constexpr int BankTextLength = 500;

    void build();
    void buildUpperPanel(QWidget *panel);
    void buildNegociacao();
    void buildCondicoes();
    void buildDadosBancarios();
    void buildExigencias();

    Lookup makeLookup(QWidget *parent, const QString &name, const QString &codeField, const QString &nameField);
    // Search button, F3 and leave check of a look-up field; search() returns the chosen
    // code (Null: nothing chosen, nothing happens).
    void wireLookup(Lookup &lookup, std::function<QVariant()> search, std::function<bool()> leave);
    QVariant openSearch(const char *sql, const velta::data::Params &params = {});

    // Editable / enabled switches that honour the consultation: nothing is made editable or
    // enabled while the detail only shows the order. A locked box takes the read-only look
    // of every box (ReadOnlyLook.h).
    void setFieldEditable(QWidget *field, bool editable);
    void setControlEnabled(QWidget *control, bool enabled);
    void setLookupEditable(Lookup &lookup, bool editable);
    void updateCurrencyControls();
    void commissionGroupEntered();

    // A statement on the module connection.
    velta::data::QueryResult run(const char *statement, const velta::data::Params &params) const;
    // The record (the context's order record) and its values.
    velta::data::Dataset &record() const;
    QVariant value(const QString &field) const;
    // A code is entered: not null, not 0, not blank.
    bool hasCode(const QString &field) const;
    // Writes a value the user's action produced; a value equal to the field's is not
    // written again.
    void setField(const QString &field, const QVariant &value);
    bool consultation() const;
    // The statement's row for the code in codeField (:codigo); no row when no code is entered.
    velta::data::QueryResult lookupCode(const QString &codeField, const char *statement) const;
    // Q_Proforma for the order's company, the number and the order.
    velta::data::QueryResult openProforma(const QString &numero) const;
    // Why the found proforma (or none) cannot be linked, in the order of the checks; empty
    // when it can.
    QString proformaRefusal(const velta::data::QueryResult &proforma) const;
    // Production already planned for the order.
    bool productionPlanned() const;
    static bool hasValue(const QVariant &v);
    // The company requires a buyer (OBRIGA_COMPRADOR_ORDEM_VENDA).
    bool buyerRequired() const;

    // The party checks: the name into nameField; a party whose entity is inactive shows
    // the message and refuses the leave.
    bool partyExit(const QString &codeField, const QString &nameField, const char *sql, const QString &inactiveMessage,
                   QVariant *entity = nullptr, QVariant *commissionType = nullptr);
    // The country rule (leaving "País") and the market rule (leaving "Mercado Destino").
    void countryRule();
    bool marketRule();
    int activeMarketCount(std::vector<std::pair<QVariant, QVariant>> *markets) const;
    void setCounterMarkFlag(const QVariant &flag);

    velta::data::DataSource *m_semanas = nullptr;
    bool m_currencyLocked = false;
    bool m_proformaLocked = false;

    QLabel *m_lbReferenciaFrigorifico = nullptr;
    QLabel *m_lbReferenciaCliente = nullptr;
    QLabel *m_lbShipper = nullptr;
    QLabel *m_lbMarca = nullptr;
    QLabel *m_lbPercentual = nullptr;
    QLabel *m_lbDadosBanco = nullptr;
    QLabel *m_lbShippingMarks = nullptr;
    QLabel *m_lbBrand = nullptr;
    QLabel *m_lbValidity = nullptr;
    QLabel *m_lbTemperature = nullptr;
    QLabel *m_lbPacking = nullptr;
    QLabel *m_lbInsurance = nullptr;
    QLabel *m_lbObservacaoCondicao = nullptr;
    QLabel *m_lbShipInicio = nullptr;
    QLabel *m_lbShipFinal = nullptr;
    QLabel *m_lbObservacaoIncoterms = nullptr;
    QLabel *m_lbBancoExterior = nullptr;
    QLabel *m_lbBancoCoResponsavel = nullptr;
    QLabel *m_lbRequerInspecao = nullptr;
    QLabel *m_lbInspetor = nullptr;
    QLabel *m_lbLicencaImportacao = nullptr;
    QLabel *m_lbOutrasInstrucoes = nullptr;
    QLabel *m_lbObservacaoExigencia = nullptr;
};
} // namespace velta::screens::export_order
