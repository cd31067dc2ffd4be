// The "Venda" tab of the export order detail on a small fixture, the order in edit state and
// never saved: the country and market rules, the party checks, the buyer default, the agent
// warning, the commission, currency and proforma locks, F3, the port and language rules, the
// bank texts, the consultation, and a picture of the tab.
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "framework/core/ControlAccess.h"
#include "framework/core/LeaveChecks.h"
#include "framework/editors/TDBCheckBox.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TDBMemo.h"
#include "framework/editors/TDBNumEdit.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/editors/VendaYearEdit.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "ScreenFixture.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/export_order/VendaPanel.h"
#include "TestDatabase.h"
#include "translations/Language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace velta::entry;
using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::search;
using namespace velta::screens::export_order;

using namespace velta;
using namespace velta::test;

namespace {

class VendaPanelTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        startModule(VELTA_VENDA_FIXTURE);
        list = std::make_unique<TF_OrdemVendaExportacao>();
        detail = F_OrdemVendaExportacaoDetalhe;
    }
    void TearDown() override
    {
        if (list->MainTable.isActive())
            list->MainTable.cancelUpdates();
        detail->hide();
        list.reset();
        ScreenFixture::TearDown();
    }

    // The order in edit state, shown in the detail as its record (the show steps run) with
    // the "Venda" tab in front and the window active.
    VendaPanel &editOrder(double order)
    {
        list->openOrders(1.0, order, QStringLiteral("C"), QStringLiteral("AB"));
        data::Dataset &t = list->MainTable;
        EXPECT_EQ(t.recordCount(), 1) << order;
        t.edit();
        detail->MainTable = &t;
        detail->resize(1200, 820);
        detail->show();
        detail->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(detail));
        dialogs.clear();
        return *detail->tsVenda;
    }

    data::Dataset &record() { return list->MainTable; }
    QString field(const char *name) { return record().field(QString::fromLatin1(name)).asString(); }
    void set(const char *name, const QVariant &value) { record().field(QString::fromLatin1(name)).setValue(value); }

    // Types into the field (empty text: clears it) and leaves it with Tab, as the user does.
    static void typeAndLeave(QLineEdit *edit, const QString &text)
    {
        FocaControle(edit);
        QApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus()) << edit->objectName().toStdString();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Runs the steps in the next modal dialog, if one is shown; tells whether one was.
    static void inNextModal(bool *shown, std::function<void(QWidget &)> steps = {})
    {
        *shown = false;
        QTimer::singleShot(0, [shown, steps = std::move(steps)] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            *shown = true;
            modal->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            if (steps)
                steps(*modal);
            if (modal->isVisible())
                modal->close();
        });
    }

    // In the search dialog: searches the text in the preselected column and takes the one hit.
    static std::function<void(QWidget &)> pick(const QString &text)
    {
        return [text](QWidget &modal) {
            auto *search = qobject_cast<TF_PesquisaGlobal5 *>(&modal);
            ASSERT_NE(search, nullptr);
            search->Word_Search->setText(text);
            QTest::keyClick(search->Word_Search, Qt::Key_Return);
        };
    }

    std::unique_ptr<TF_OrdemVendaExportacao> list;
    TF_OrdemVendaExportacaoDetalhe *detail = nullptr;
};

} // namespace

// The country rule: one active market is set and locked, the first of two is proposed and
// editable, none (or no country) clears it; an unknown country is refused back to empty.
// The "Contra Marca" tab follows the market's flag.
TEST_F(VendaPanelTest, CountryRuleSetsAndLocksTheMarket)
{
    VendaPanel &p = editOrder(100);
    struct Case { const char *pais; const char *mercado; const char *descricao; bool locked; bool contraMarca; const char *message; };
    const Case cases[] = {
        {"156", "5", "China Continental", true, false, nullptr},
        {"249", "6", "EUA Leste", false, true, nullptr},
        {"23", "", "", false, false, nullptr},
        {"156", "5", "China Continental", true, false, nullptr},
        {"", "", "", false, false, nullptr},
        {"999", "", "", false, false, "País não cadastrado no Sistema"},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        typeAndLeave(p.Pais.code, QString::fromLatin1(c.pais));
        EXPECT_EQ(field("ID_DESTINO_ABATE"), QString::fromLatin1(c.mercado)) << c.pais;
        EXPECT_EQ(field("DESCRICAO_DESTINO_ABATE"), QString::fromUtf8(c.descricao)) << c.pais;
        EXPECT_EQ(p.DestinoAbate.code->isReadOnly(), c.locked) << c.pais;
        EXPECT_EQ(p.DestinoAbate.button->isEnabled(), !c.locked) << c.pais;
        EXPECT_EQ(detail->isTabShown(detail->tsContraMarca), c.contraMarca) << c.pais;
        EXPECT_EQ(dialogs.texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << c.pais;
    }
    EXPECT_EQ(field("CODIGO_PAIS"), QString()); // the unknown code is cleared
    EXPECT_EQ(field("DESCRICAO_PAIS"), QString());

    // At show the enabling follows the country without changing the market.
    set("CODIGO_PAIS", 156.0);
    set("ID_DESTINO_ABATE", 8.0);
    p.applyMarketEnabling();
    EXPECT_TRUE(p.DestinoAbate.code->isReadOnly());
    EXPECT_EQ(field("ID_DESTINO_ABATE"), QStringLiteral("8"));
}

// The market rule: a market of another country is refused and emptied, a market without a
// country asks for one, a market of the country takes its description and counter-mark maxima.
TEST_F(VendaPanelTest, MarketRule)
{
    VendaPanel &p = editOrder(100);
    typeAndLeave(p.Pais.code, QStringLiteral("249"));
    dialogs.clear();
    typeAndLeave(p.DestinoAbate.code, QStringLiteral("5")); // China's market
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Destino não cadastrado ou inativo!")});
    EXPECT_TRUE(p.DestinoAbate.code->hasFocus());
    EXPECT_EQ(field("ID_DESTINO_ABATE"), QString());
    EXPECT_EQ(field("DESCRICAO_DESTINO_ABATE"), QString());
    EXPECT_EQ(field("EXIGE_CONTROLE_CONTRA_MARCA"), QString());

    dialogs.clear();
    typeAndLeave(p.DestinoAbate.code, QStringLiteral("6"));
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(field("DESCRICAO_DESTINO_ABATE"), QStringLiteral("EUA Leste"));
    EXPECT_EQ(field("QUANTIDADE_MAXIMA_VOLUME"), QStringLiteral("1200"));
    EXPECT_EQ(field("QUANTIDADE_MAXIMA_PESO"), QStringLiteral("27000"));
    EXPECT_TRUE(detail->isTabShown(detail->tsContraMarca));

    typeAndLeave(p.DestinoAbate.code, QStringLiteral("7"));
    EXPECT_EQ(field("DESCRICAO_DESTINO_ABATE"), QStringLiteral("EUA Oeste"));
    EXPECT_EQ(field("QUANTIDADE_MAXIMA_VOLUME"), QStringLiteral("1200")); // kept: the flag is 0
    EXPECT_FALSE(detail->isTabShown(detail->tsContraMarca));

    set("CODIGO_PAIS", QVariant());
    dialogs.clear();
    typeAndLeave(p.DestinoAbate.code, QStringLiteral("7"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Informe o País")});
    EXPECT_TRUE(p.DestinoAbate.code->hasFocus());
}

// Every party whose entity is inactive is refused with its own message (trailing blank
// included) and keeps the focus; the active one is accepted and shows its name.
TEST_F(VendaPanelTest, InactivePartiesAreRefused)
{
    VendaPanel &p = editOrder(100);
    struct Case { VendaPanel::Lookup VendaPanel::*lookup; const char *inactive; const char *message; const char *active;
                  const char *nameField; const char *name; };
    const QString tail = QStringLiteral(" encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const Case cases[] = {
        {&VendaPanel::Importador, "11", "Atenção! Esse Importador", "10", "RAZAO_SOCIAL_CLIENTE", "Importador Ativo"},
        {&VendaPanel::Consignatario, "11", "Atenção! Esse Consignatário", "10", "RAZAO_SOCIAL_CONSIGNATARIO", "Importador Ativo"},
        {&VendaPanel::Notificado, "11", "Atenção! Esse Notificador", "12", "RAZAO_SOCIAL_NOTIFICADO", "Cliente Sem Entidade"},
        {&VendaPanel::Despachante, "31", "Atenção! Esse Despachante", "30", "RAZAO_SOCIAL_DESPACHANTE", "Despachante Ativo"},
        {&VendaPanel::Agente, "42", "Atenção! Esse Agente", "44", "RAZAO_SOCIAL_AGENTE", "Agente Com Tipo"},
        {&VendaPanel::Comprador, "21", "Atenção! Esse Comprador", "20", "NOME_COMPRADOR", "Comprador Vinte"},
    };
    for (const Case &c : cases) {
        const VendaPanel::Lookup &l = p.*c.lookup;
        const std::string name = l.code->objectName().toStdString();
        dialogs.clear();
        typeAndLeave(l.code, QString::fromLatin1(c.inactive));
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.message) + tail}) << name;
        EXPECT_EQ(dialogs.last().kind, MessageKind::Error) << name;
        EXPECT_TRUE(l.code->hasFocus()) << name;

        dialogs.clear();
        typeAndLeave(l.code, QString::fromLatin1(c.active));
        EXPECT_TRUE(dialogs.texts().isEmpty()) << name;
        EXPECT_FALSE(l.code->hasFocus()) << name;
        EXPECT_EQ(field(c.nameField), QString::fromUtf8(c.name)) << name;
    }
    // A code not on file clears the name and is accepted.
    typeAndLeave(p.Despachante.code, QStringLiteral("77"));
    EXPECT_EQ(field("RAZAO_SOCIAL_DESPACHANTE"), QString());
    EXPECT_FALSE(p.Despachante.code->hasFocus());
}

// A search button checks the field being left before it searches; a party chosen in the
// search runs the leave check at once, and when that refuses, leaving the field afterwards
// checks it again instead of letting the inactive party through.
TEST_F(VendaPanelTest, SearchButtonsAndLeaveChecks)
{
    VendaPanel &p = editOrder(100);
    const auto press = [this](QWidget *button) {
        QTest::mouseClick(detail->windowHandle(), Qt::LeftButton, {}, button->mapTo(detail, button->rect().center()));
    };
    FocaControle(p.Idioma.code);
    QApplication::processEvents();
    QTest::keyClicks(p.Idioma.code, QStringLiteral("9"));
    bool shown = false;
    inNextModal(&shown);
    press(p.Pais.button);
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Idioma não cadastrado no Sistema!")});
    EXPECT_TRUE(p.Idioma.code->hasFocus());

    const QString message = QStringLiteral("Atenção! Esse Consignatário encontra-se inativado no Sistema. "
                                           "Verificar o Cadastro de Entidades! ");
    FocaControle(p.Consignatario.code);
    QApplication::processEvents();
    dialogs.clear();
    inNextModal(&shown, pick(QStringLiteral("inativo")));
    press(p.Consignatario.button);
    EXPECT_TRUE(shown);
    EXPECT_EQ(field("CODIGO_CONSIGNATARIO"), QStringLiteral("11"));
    EXPECT_EQ(dialogs.texts(), QStringList{message});
    detail->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(detail));
    ASSERT_TRUE(p.Consignatario.code->hasFocus());
    dialogs.clear();
    QTest::keyClick(p.Consignatario.code, Qt::Key_Tab);
    EXPECT_EQ(dialogs.texts(), QStringList{message});
    EXPECT_TRUE(p.Consignatario.code->hasFocus());
}

// The company requires a buyer: an importer fills an empty buyer with its entity and name,
// and leaves a buyer already entered alone.
TEST_F(VendaPanelTest, BuyerDefaultsToTheImporter)
{
    VendaPanel &p = editOrder(100);
    typeAndLeave(p.Importador.code, QStringLiteral("10"));
    EXPECT_EQ(field("CODIGO_COMPRADOR"), QStringLiteral("10"));
    EXPECT_EQ(field("NOME_COMPRADOR"), QStringLiteral("Importador Ativo"));

    typeAndLeave(p.Comprador.code, QStringLiteral("20"));
    typeAndLeave(p.Importador.code, QStringLiteral("12"));
    EXPECT_EQ(field("CODIGO_COMPRADOR"), QStringLiteral("20"));
    EXPECT_EQ(field("NOME_COMPRADOR"), QStringLiteral("Comprador Vinte"));
}

// An agent without a commission type is warned about (but accepted) unless the commission
// type is "S".
TEST_F(VendaPanelTest, AgentWithoutCommissionTypeIsWarned)
{
    VendaPanel &p = editOrder(100);
    typeAndLeave(p.Agente.code, QStringLiteral("40"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Agente não possui \"Tipo de Comissão\" informada no seu cadastro.\n"
                                                  "Somente agentes com Tipo de Comissão serão aceitos!"));
    EXPECT_EQ(dialogs.last().caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_FALSE(p.Agente.code->hasFocus());
    EXPECT_EQ(field("RAZAO_SOCIAL_AGENTE"), QStringLiteral("Agente Sem Tipo"));

    set("TIPO_COMISSAO", QStringLiteral("S"));
    dialogs.clear();
    typeAndLeave(p.Agente.code, QStringLiteral("40"));
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// An order with an invoice locks the commission fields (menu colour) and entering the group
// explains why; without an invoice they are editable and entering says nothing.
TEST_F(VendaPanelTest, CommissionLockedByInvoice)
{
    VendaPanel &p = editOrder(200);
    p.applyCommissionLock(true);
    EXPECT_TRUE(p.Agente.code->isReadOnly());
    EXPECT_FALSE(p.Agente.button->isEnabled());
    EXPECT_TRUE(p.edtPercentualComissao->isReadOnly());
    EXPECT_TRUE(p.mmDadosBanco->isReadOnly());
    EXPECT_FALSE(p.rgTipoComissao->isEnabled());
    EXPECT_EQ(p.Agente.code->palette().color(QPalette::Base), QApplication::palette("QMenu").color(QPalette::Window));

    const QString explanation = QStringLiteral("Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!\n"
                                               "Altere a comissão dentro do detalhe invoice!");
    p.showFirstSubTab();
    p.Importador.code->setFocus();
    dialogs.clear();
    p.Agente.code->setFocus();
    EXPECT_EQ(dialogs.texts(), QStringList{explanation});
    dialogs.clear();
    p.edtPercentualComissao->setFocus(); // moving inside the group says nothing more
    EXPECT_TRUE(dialogs.texts().isEmpty());

    p.applyCommissionLock(false);
    EXPECT_FALSE(p.Agente.code->isReadOnly());
    EXPECT_TRUE(p.rgTipoComissao->isEnabled());
    p.Importador.code->setFocus();
    p.Agente.code->setFocus();
    EXPECT_TRUE(dialogs.texts().isEmpty());
}

// The currency is locked only by a container released for shipment and invoiced ("F"); the
// proforma lock that runs after it does not unlock it.
TEST_F(VendaPanelTest, CurrencyLockedByReleasedInvoicedContainer)
{
    struct Case { double order; bool locked; };
    for (const Case c : {Case{200, true}, Case{300, false}, Case{100, false}}) {
        VendaPanel &p = editOrder(c.order);
        p.applyCurrencyLock();
        p.applyProformaLock();
        EXPECT_EQ(p.Moeda.code->isEnabled(), !c.locked) << c.order;
        EXPECT_EQ(p.Moeda.button->isEnabled(), !c.locked && c.order != 200) << c.order;
        record().cancel();
    }
}

// Under the proforma lock the importer's and the port's search buttons are disabled and F3
// opens nothing; F3 in a field whose button is enabled searches and fills the field.
TEST_F(VendaPanelTest, F3ClicksOnlyAnEnabledSearchButton)
{
    VendaPanel &p = editOrder(200);
    p.applyProformaLock();
    ASSERT_FALSE(p.Importador.button->isEnabled());
    EXPECT_TRUE(p.Importador.code->isReadOnly());
    EXPECT_FALSE(p.B_EnderecoImportador->isEnabled());
    ASSERT_FALSE(p.Porto.button->isEnabled());
    for (QLineEdit *edit : {static_cast<QLineEdit *>(p.Importador.code), static_cast<QLineEdit *>(p.Porto.code)}) {
        FocaControle(edit);
        QApplication::processEvents();
        bool shown = true;
        inNextModal(&shown);
        QTest::keyClick(edit, Qt::Key_F3);
        QApplication::processEvents();
        EXPECT_FALSE(shown) << edit->objectName().toStdString();
    }

    FocaControle(p.Idioma.code);
    QApplication::processEvents();
    bool shown = false;
    inNextModal(&shown, pick(QStringLiteral("ingl")));
    QTest::keyClick(p.Idioma.code, Qt::Key_F3);
    EXPECT_TRUE(shown);
    EXPECT_EQ(field("ID_IDIOMA"), QStringLiteral("2"));
    EXPECT_EQ(field("DESCRICAO_IDIOMA"), QStringLiteral("Inglês"));
    // The field keeps the focus of the detail's window.
    EXPECT_EQ(detail->focusWidget(), p.Idioma.code) << (detail->focusWidget() ? detail->focusWidget()->objectName().toStdString() : "none");

    // Without a proforma the importer is free again.
    set("ID_PROFORMA", QVariant());
    p.applyProformaLock();
    EXPECT_TRUE(p.Importador.button->isEnabled());
    EXPECT_FALSE(p.Pais.code->isReadOnly());
}

// Port rules: empty is accepted with or without a country, a port needs a country and must
// be one of its ports.
TEST_F(VendaPanelTest, PortRules)
{
    VendaPanel &p = editOrder(100);
    struct Case { QVariant pais; const char *porto; const char *message; const char *descricao; };
    const Case cases[] = {
        {QVariant(), "", nullptr, ""},
        {QVariant(), "1", "Informe o País de Origem!", ""},
        {156.0, "2", "Porto não cadastrado no Sistema ou não corresponte ao país informado!", ""},
        {156.0, "1", nullptr, "Xangai"},
        {156.0, "", nullptr, ""},
    };
    for (const Case &c : cases) {
        set("CODIGO_PAIS", c.pais);
        dialogs.clear();
        typeAndLeave(p.Porto.code, QString::fromLatin1(c.porto));
        const std::string label = c.pais.toString().toStdString() + "/" + c.porto;
        EXPECT_EQ(dialogs.texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList()) << label;
        EXPECT_EQ(p.Porto.code->hasFocus(), c.message != nullptr) << label;
        if (!c.message) {
            EXPECT_EQ(field("DESCRICAO_PORTO"), QString::fromUtf8(c.descricao)) << label;
        }
    }
    // The port's search also needs the country.
    set("CODIGO_PAIS", QVariant());
    dialogs.clear();
    bool shown = false;
    inNextModal(&shown);
    p.Porto.button->click();
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Informe o País de Origem!")});
}

// Language rule: a known code shows its description, an unknown one is refused and cleared,
// an empty one clears the description.
TEST_F(VendaPanelTest, LanguageRule)
{
    VendaPanel &p = editOrder(100);
    typeAndLeave(p.Idioma.code, QStringLiteral("2"));
    EXPECT_EQ(field("DESCRICAO_IDIOMA"), QStringLiteral("Inglês"));
    EXPECT_TRUE(dialogs.texts().isEmpty());

    typeAndLeave(p.Idioma.code, QStringLiteral("9"));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Idioma não cadastrado no Sistema!")});
    EXPECT_TRUE(p.Idioma.code->hasFocus());
    EXPECT_EQ(field("ID_IDIOMA"), QString());
    EXPECT_EQ(field("DESCRICAO_IDIOMA"), QString());

    typeAndLeave(p.Idioma.code, QStringLiteral("1"));
    typeAndLeave(p.Idioma.code, QString());
    EXPECT_EQ(field("DESCRICAO_IDIOMA"), QString());
    EXPECT_FALSE(p.Idioma.code->hasFocus());
}

// The plain look-ups fill their descriptions; the currency announces its symbol; the
// payment term enables "Pré-Pagamento" only with an advance and without a proforma.
TEST_F(VendaPanelTest, DescriptionsAndPrepayment)
{
    VendaPanel &p = editOrder(100);
    QStringList symbols;
    QObject::connect(&p, &VendaPanel::currencySymbolChanged, [&symbols](const QString &s) { symbols << s; });
    typeAndLeave(p.Moeda.code, QStringLiteral("1"));
    EXPECT_EQ(field("DESCRICAO_MOEDA"), QStringLiteral("Real"));
    EXPECT_EQ(field("CIFRA_MOEDA"), QStringLiteral("R$"));
    EXPECT_EQ(symbols, QStringList{QStringLiteral("R$")});
    typeAndLeave(p.Incoterms.code, QStringLiteral("FOB"));
    EXPECT_EQ(field("DESCRICAO_INCOTERMS"), QStringLiteral("Free On Board"));

    struct Case { const char *forma; QVariant proforma; const char *descricao; bool enabled; };
    const Case cases[] = {
        {"1", QVariant(), "Antecipado 30%", true},
        {"2", QVariant(), "À vista", false},
        {"", QVariant(), "", false},
        {"1", 1.0, "Antecipado 30%", false},
    };
    for (const Case &c : cases) {
        set("ID_PROFORMA", c.proforma);
        typeAndLeave(p.FormaPagamento.code, QString::fromLatin1(c.forma));
        EXPECT_EQ(field("DESCRICAO_FORMA_PAGAMENTO"), QString::fromUtf8(c.descricao)) << c.forma;
        EXPECT_EQ(p.rgPrePagamento->isEnabled(), c.enabled) << c.forma;
    }
}

// The shipment year steps from empty to 2003 and back to empty (null); the week is chosen
// from the list's 52 weeks; "Possui Exigências" stores 1 and 0.
TEST_F(VendaPanelTest, ShipmentDatesAndRequirementsFlag)
{
    list->fillWeeks();
    VendaPanel &p = editOrder(100);
    FocaControle(p.edtShipAnoInicio);
    QApplication::processEvents();
    QTest::keyClick(p.edtShipAnoInicio, Qt::Key_Up);
    EXPECT_EQ(field("SHIP_ANO_INICIO"), QStringLiteral("2003"));
    QTest::keyClick(p.edtShipAnoInicio, Qt::Key_Down);
    EXPECT_EQ(field("SHIP_ANO_INICIO"), QString());
    set("SHIP_ANO_FINAL", 2100.0);
    EXPECT_EQ(p.edtShipAnoFinal->year(), QVariant(2100));
    // A typed year is written before a save takes the record, the focus staying.
    p.edtShipAnoInicio->selectAll();
    QTest::keyClicks(p.edtShipAnoInicio, QStringLiteral("2010"));
    EXPECT_TRUE(runPendingLeaveCheck(detail));
    EXPECT_EQ(field("SHIP_ANO_INICIO"), QStringLiteral("2010"));
    EXPECT_TRUE(p.edtShipAnoInicio->hasFocus());

    FocaControle(p.cbShipSemanaInicio);
    QApplication::processEvents();
    QTest::keyClick(p.cbShipSemanaInicio, Qt::Key_Down);
    EXPECT_EQ(field("SHIP_SEMANA_INICIO"), QStringLiteral("1"));
    EXPECT_EQ(p.cbShipSemanaInicio->currentText(), QStringLiteral("Week 01"));

    p.ckExigencia->click();
    EXPECT_EQ(field("EXIGENCIA"), QStringLiteral("1"));
    p.ckExigencia->click();
    EXPECT_EQ(field("EXIGENCIA"), QStringLiteral("0"));
}

// "Tipo Exportação" lists the logistics export types, shows the record's type ("08" for an
// empty one) and writes the type chosen; it is hidden without the integration.
TEST_F(VendaPanelTest, ExportTypeLookup)
{
    VendaPanel &p = editOrder(100);
    p.openExportTypes();
    p.setIntegrationVisible(true);
    EXPECT_TRUE(p.cbTipoExportacao->isVisible());
    EXPECT_EQ(p.cbTipoExportacao->count(), 2);
    EXPECT_EQ(p.cbTipoExportacao->currentText(), QStringLiteral("Outras exportações"));
    FocaControle(p.cbTipoExportacao);
    QApplication::processEvents();
    QTest::keyClick(p.cbTipoExportacao, Qt::Key_Up);
    EXPECT_EQ(field("TIPO_EXPORTACAO_OSGT"), QStringLiteral("01"));
    p.setIntegrationVisible(false);
    EXPECT_FALSE(p.cbTipoExportacao->isVisible());
    EXPECT_FALSE(p.lbTipoExportacao->isVisible());
}

// The bank texts: the beneficiary's needs a bank and takes that bank's full text; the
// co-responsible bank offers the customer's banks already used.
TEST_F(VendaPanelTest, BankTexts)
{
    VendaPanel &p = editOrder(100);
    bool shown = false;
    inNextModal(&shown);
    p.B_BancoBrasil->click();
    QApplication::processEvents();
    EXPECT_FALSE(shown);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Informe o Banco."));
    EXPECT_EQ(dialogs.last().caption, QStringLiteral(".:: Advertência ::."));

    typeAndLeave(p.Banco.code, QStringLiteral("2"));
    EXPECT_EQ(field("NOME_BANCO"), QStringLiteral("Banco Dois"));
    // Only bank 2's text is listed: OK on the first row takes it.
    int rows = -1;
    inNextModal(&shown, [&rows](QWidget &modal) {
        auto &search = static_cast<TF_PesquisaGlobal5 &>(modal);
        rows = search.Query.recordCount();
        search.B_OK->click();
    });
    p.B_BancoBrasil->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(field("BANCO_BRASIL"), QStringLiteral("Instruções do Banco Dois: conta 456"));

    inNextModal(&shown, pick(QStringLiteral("conta 123")));
    p.B_BancoExterior->click();
    EXPECT_EQ(field("BANCO_EXTERIOR"), QStringLiteral("Instruções do Banco Um: conta 123"));

    inNextModal(&shown, pick(QStringLiteral("já usado")));
    p.B_BancoCoResponsavel->click();
    EXPECT_EQ(field("BANCO_CO_RESPONSAVEL"), QStringLiteral("Banco do cliente já usado"));
}

// In a consultation the locks switch nothing on and the leave checks write nothing (order
// 300 would take its importer as buyer).
TEST_F(VendaPanelTest, ConsultationEnablesAndWritesNothing)
{
    list->openOrders(1.0, 300, QStringLiteral("C"), QStringLiteral("AB"));
    bool shown = false;
    inNextModal(&shown, [this](QWidget &) {
        VendaPanel &p = *detail->tsVenda;
        p.applyCommissionLock(false);
        p.applyCurrencyLock();
        p.applyProformaLock();
        p.applyMarketEnabling();
        p.applyPrepaymentEnabling();
        for (const VendaPanel::Lookup *l : {&p.Pais, &p.Moeda, &p.Importador, &p.Agente, &p.DestinoAbate}) {
            EXPECT_TRUE(l->code->isReadOnly() || !l->code->isEnabled()) << l->code->objectName().toStdString();
            EXPECT_FALSE(l->button->isEnabled()) << l->code->objectName().toStdString();
        }
        EXPECT_FALSE(p.rgTipoComissao->isEnabled());
        EXPECT_TRUE(p.edtPaisExit());
        EXPECT_TRUE(p.edtImportadorExit());
        EXPECT_EQ(list->MainTable.state(), data::DatasetState::Browse);
        EXPECT_TRUE(list->MainTable.field(QStringLiteral("CODIGO_COMPRADOR")).isNull());
    });
    detail->Consulta();
    EXPECT_TRUE(shown);
}

// Catches, in a consultation of an order whose commission and currency are locked, locked
// boxes in two shades (some grey, some white), disabled buttons that keep their full-colour
// icons, and a long customer name shown from its end. Pictures of the "Venda" sub-tabs on
// request: venda_consulta_<n>.png.
TEST_F(VendaPanelTest, ConsultationShowsOneLockedLook)
{
    const QString longName = QStringLiteral("Shanghai Lianhe Food Trading Co., Ltd.");
    db.execSuperuser("UPDATE velta_fin.cliente SET razao_social = '" + longName.toStdString()
                     + "' WHERE codigo_cliente = 10");
    list->openOrders(1.0, 200, QStringLiteral("C"), QStringLiteral("AB"));
    bool shown = false;
    inNextModal(&shown, [this, &longName](QWidget &) {
        detail->PageControl->setCurrentWidget(detail->tsVenda);
        VendaPanel &p = *detail->tsVenda;
        p.showFirstSubTab();
        QApplication::processEvents();

        QHash<QRgb, QStringList> shades;  // background of the locked boxes -> their names
        const auto locked = [&](QWidget *box, bool readOnly) {
            if (readOnly || !box->isEnabled())
                shades[box->palette().color(QPalette::Base).rgb()].append(box->objectName());
        };
        for (QLineEdit *box : detail->findChildren<QLineEdit *>())
            locked(box, box->isReadOnly());
        for (QPlainTextEdit *box : detail->findChildren<QPlainTextEdit *>())
            locked(box, box->isReadOnly());
        for (QTextEdit *box : detail->findChildren<QTextEdit *>())
            locked(box, box->isReadOnly());
        ASSERT_FALSE(shades.isEmpty());
        EXPECT_EQ(shades.size(), 1) << [&] {
            std::string all;
            for (auto it = shades.cbegin(); it != shades.cend(); ++it)
                all += QColor(it.key()).name().toStdString() + ": " + it.value().join(u' ').toStdString() + "\n";
            return all;
        }();

        int disabledWithIcon = 0;
        for (QAbstractButton *button : detail->findChildren<QAbstractButton *>()) {
            if (button->isEnabled() || button->icon().isNull())
                continue;
            ++disabledWithIcon;
            const QIcon icon = button->icon();
            EXPECT_NE(icon.pixmap(button->iconSize(), QIcon::Disabled).toImage(),
                      icon.pixmap(button->iconSize(), QIcon::Normal).toImage())
                << button->objectName().toStdString();
        }
        EXPECT_GT(disabledWithIcon, 0);

        ASSERT_EQ(p.Importador.name->text(), longName);
        EXPECT_EQ(p.Importador.name->cursorPosition(), 0);

        for (int i = 0; i < p.pcVenda->count(); ++i) {
            p.pcVenda->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_TRUE(saveScreenshot(detail, QStringLiteral("venda_consulta_%1.png").arg(i)));
        }
    });
    detail->Consulta();
    EXPECT_TRUE(shown);
}

// Catches texts of the tab that stay in the language the detail was built in when the user
// switches: the labels of fields and of look-ups, titles of groups, texts of buttons and
// check boxes, sub-tab titles and radio items; pictures of the sub-tabs on request
// (venda_language_<language>_<sub-tab>.png).
TEST_F(VendaPanelTest, TextsFollowTheLanguage)
{
    VendaPanel &p = editOrder(100);
    const auto labelOf = [&p](QWidget *buddy) {
        for (QLabel *label : p.findChildren<QLabel *>())
            if (label->buddy() == buddy)
                return label->text();
        return QStringLiteral("<no label>");
    };
    const auto texts = [&] {
        return QStringList{labelOf(p.edtReferenciaFrigorifico), p.Pais.label->text(), p.gbComissao->title(),
                           p.B_EnderecoImportador->text(), p.ckExigencia->text(), labelOf(p.edtShipAnoInicio),
                           labelOf(p.edtRequerInspecao), p.rgPrePagamento->title(),
                           p.pcVenda->tabText(0), p.rgTipoComissao->button(1)->text()};
    };
    struct Case
    {
        int language;
        QStringList texts;
    };
    const Case cases[] = {
        {3, {"Packer Reference No.", "Country", "Commission", "Importer Address", "Has Requirements",
             "Shipment Date", "Requires Inspection", "Prepayment", "Negotiation", "Remit"}},
        {2, {"Nº Referencia Frigorífico", "País", "Comisión", "Dirección Importador", "Tiene Exigencias",
             "Fecha Embarque", "Requiere Inspección", "Prepago", "Negociación", "Remitir"}},
        {1, {"No. Referência Frigorífico", "País", "Comissão", "Endereço Importador", "Possui Exigências",
             "Shipments Date", "Requer Inspeção", "Pré-Pagamento", "Negociação", "Remeter"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(selectLanguage(c.language));
        QApplication::processEvents(); // the windows hear of the change through posted events
        EXPECT_EQ(texts(), c.texts);
        for (int i = 0; screenshotsWanted() && i < p.pcVenda->count(); ++i) {
            p.pcVenda->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_TRUE(saveScreenshot(detail, QStringLiteral("venda_language_%1_%2.png").arg(c.language).arg(i)));
        }
    }
}

// Not a check: the tab as the user sees it, on request (venda.png).
TEST_F(VendaPanelTest, Screenshot)
{
    if (!screenshotsWanted())
        GTEST_SKIP() << "VELTA_SCREENSHOT_DIR not set";
    VendaPanel &p = editOrder(100);
    typeAndLeave(p.Pais.code, QStringLiteral("249"));
    typeAndLeave(p.Importador.code, QStringLiteral("10"));
    typeAndLeave(p.Agente.code, QStringLiteral("44"));
    p.showFirstSubTab();
    QApplication::processEvents();
    EXPECT_TRUE(saveScreenshot(detail, QStringLiteral("venda.png")));
}
