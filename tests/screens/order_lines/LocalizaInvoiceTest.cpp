// The invoice search ("Localizar Invoice") and the list's advanced search that opens what
// it found: the keys each origin carries for each screen to open, the search as one types,
// the list's company and situation, the derived columns, the remembered choice (in a
// settings folder of the test's own), and the detail the list opens for each choice.
#include "framework/core/DialogService.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "ModalAction.h"
#include "ScreenFixture.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/InvoicesPanel.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "screens/order_lines/U_OrdemVendaLocalizaInvoice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace velta;
using namespace velta::framework::core;
using namespace velta::screens::export_order;
using namespace velta::screens::order_lines;
using namespace velta::test;

namespace {

using Search = TF_OrdemVendaLocalizaInvoice;

class LocalizaInvoiceTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        // The preference goes to this test's folder, never to the user's.
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        startModule(VELTA_LOCALIZA_FIXTURE);
    }
    void TearDown() override
    {
        search.reset();
        list.reset();
        ScreenFixture::TearDown();
    }

    Search &open(int origem, double company = 1, const QString &situacao = QStringLiteral("AB"))
    {
        search = std::make_unique<Search>(company, situacao);
        search->cbOrigem->setCurrentIndex(origem);
        search->cbOrigemExit();
        return *search;
    }

    QString stored() const
    {
        QSettings settings(QStringLiteral("Brumelox"), QStringLiteral("Preferencias"));
        return settings.value(Search::preferenceGroup() + QLatin1Char('/') + Search::preferenceKey()).toString();
    }

    QTemporaryDir settingsDir;
    std::unique_ptr<Search> search;
    std::unique_ptr<TF_OrdemVendaExportacao> list;
};

QString value(data::Dataset &d, const char *field)
{
    return d.field(QString::fromUtf8(field)).asString();
}

} // namespace

// Each origin with each screen to open: a row carries the order's key everywhere, the
// invoice's from the invoices on, the container's only from the containers; a missing key
// refuses with its message and leaves the dialog open.
TEST_F(LocalizaInvoiceTest, EachOriginWithEachScreenToOpen)
{
    const QString container = QStringLiteral(
        "Não foi encontrado a referência para o Container com a \"Origem\" escolhida.\n"
        "Dê preferência a \"Origem\" Container!");
    const QString invoice = QStringLiteral(
        "Não foi encontrado a referência para a Invoice com a \"Origem\" escolhida.\n"
        "Dê preferência a \"Origem\" Invoice!");
    struct Case { int origem; int tela; QString refusal; };
    const std::vector<Case> cases = {
        {Search::OrdemVenda, Search::OrdemVenda, {}},
        {Search::OrdemVenda, Search::Invoice, invoice},
        {Search::OrdemVenda, Search::Container, container},
        {Search::Invoice, Search::OrdemVenda, {}},
        {Search::Invoice, Search::Invoice, {}},
        {Search::Invoice, Search::Container, container},
        {Search::Container, Search::OrdemVenda, {}},
        {Search::Container, Search::Invoice, {}},
        {Search::Container, Search::Container, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.origem << " -> " << c.tela);
        dialogs.clear();
        Search &s = open(c.origem);
        ASSERT_FALSE(s.Q_Pesquisa.isEmpty());
        s.cbAbrirTela->setCurrentIndex(c.tela);
        s.show();
        s.B_Confirma->click();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(s.answer(), DialogResult::Yes);
            EXPECT_FALSE(s.isVisible());
            EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
        } else {
            EXPECT_TRUE(s.isVisible());
            ASSERT_EQ(dialogs.texts(), QStringList{c.refusal});
            EXPECT_EQ(dialogs.last().caption, QStringLiteral(".:: Advertência ::."));
        }
    }
    // An empty result closes with No; the exit answers Cancel.
    Search &empty = open(Search::Container, 2);
    ASSERT_TRUE(empty.Q_Pesquisa.isEmpty());
    empty.show();
    empty.B_Confirma->click();
    EXPECT_EQ(empty.answer(), DialogResult::No);
    Search &left = open(Search::OrdemVenda);
    left.show();
    left.B_Sair->click();
    EXPECT_EQ(left.answer(), DialogResult::Cancel);
}

// Typing in "Conteúdo" moves to the first row of the chosen field that starts with it,
// ignoring case; a value that matches nothing, or a number field given text, stays put;
// a blank field or content asks for them.
TEST_F(LocalizaInvoiceTest, TypingFindsTheFirstPartialMatch)
{
    Search &s = open(Search::Invoice);
    EXPECT_EQ(column(s.Q_Pesquisa, "N° Invoice"),
              (QStringList{"INV-Alfa", "inv-beta", "INV-Gama", "INV-Delta"}));
    s.cbCampo->setCurrentText(QStringLiteral("N° Invoice"));
    struct Step { const char *typed; const char *invoice; };
    for (const Step &step : {Step{"INV-B", "inv-beta"}, Step{"inv-", "INV-Alfa"}, Step{"inV-g", "INV-Gama"},
                             Step{"zz", "INV-Gama"}, Step{"iNv-d", "INV-Delta"}}) {
        s.edtConteudo->setText(QString::fromUtf8(step.typed));
        EXPECT_EQ(value(s.Q_Pesquisa, "N° Invoice"), QString::fromUtf8(step.invoice)) << step.typed;
    }
    s.cbCampo->setCurrentText(QStringLiteral("N° OV"));
    s.edtConteudo->setText(QStringLiteral("200"));
    EXPECT_EQ(value(s.Q_Pesquisa, "ID_INVOICE"), QStringLiteral("52"));
    s.edtConteudo->setText(QStringLiteral("abc"));
    EXPECT_EQ(value(s.Q_Pesquisa, "ID_INVOICE"), QStringLiteral("52"));
    EXPECT_TRUE(dialogs.texts().isEmpty());

    s.edtConteudo->clear();
    EXPECT_TRUE(dialogs.texts().isEmpty()); // clearing does not search
    s.B_LocalizaClick();
    EXPECT_EQ(dialogs.texts(), QStringList{"Informe a Origem, Campo, Operador e conteúdo a ser buscado!"});
}

// The rows follow the list's company and situation: "Fechadas" offers only the closed
// order's rows, "Abertas" only the open ones', of every category; the key columns are
// neither in the grid nor in "Campo".
TEST_F(LocalizaInvoiceTest, CompanyAndSituationOfTheList)
{
    struct Case { int origem; double company; const char *situacao; QStringList orders; };
    const std::vector<Case> cases = {
        {Search::OrdemVenda, 1, "F", {"200"}},
        {Search::Invoice, 1, "F", {"200"}},
        {Search::Container, 1, "F", {"200"}},
        {Search::OrdemVenda, 1, "A", {"100", "300"}},
        {Search::Invoice, 1, "A", {"100", "100", "300"}},
        {Search::Container, 1, "A", {"100", "100"}},
        {Search::OrdemVenda, 1, "AB", {"100", "200", "300"}},
        {Search::Invoice, 2, "AB", {"400"}},
    };
    for (const Case &c : cases) {
        Search &s = open(c.origem, c.company, QString::fromLatin1(c.situacao));
        QStringList orders = column(s.Q_Pesquisa, "N° OV");
        if (c.origem == Search::OrdemVenda)
            orders.sort(); // by proforma number first
        EXPECT_EQ(orders, c.orders) << c.origem << " " << c.situacao;
        const QStringList campos = [&s] {
            QStringList out;
            for (int i = 0; i < s.cbCampo->count(); ++i)
                out << s.cbCampo->itemText(i);
            return out;
        }();
        EXPECT_EQ(campos.size() + (c.origem == Search::OrdemVenda ? 1 : c.origem == Search::Invoice ? 2 : 3),
                  s.Q_Pesquisa.fieldCount());
        EXPECT_EQ(s.grdPesquisa->gridModel()->columnCount(), campos.size());
        for (const char *key : {"ID_ORDEM_VENDA", "ID_INVOICE", "ID_CONTAINER"}) {
            EXPECT_FALSE(campos.contains(QString::fromLatin1(key), Qt::CaseInsensitive));
            EXPECT_EQ(s.grdPesquisa->gridModel()->columnOf(QString::fromLatin1(key)), -1);
        }
    }
    // The orders come by proforma number, then order.
    EXPECT_EQ(column(open(Search::OrdemVenda).Q_Pesquisa, "N°. Proforma"), (QStringList{"PF-1", "PF-2", ""}));
}

// The derived columns of the invoices and containers.
TEST_F(LocalizaInvoiceTest, DerivedColumns)
{
    struct Case { int origem; const char *key; const char *row; const char *field; const char *expected; };
    const std::vector<Case> cases = {
        {Search::Invoice, "ID_INVOICE", "50", "Modo de Transporte", "Marítimo"},
        {Search::Invoice, "ID_INVOICE", "51", "Modo de Transporte", "Aéreo"},
        {Search::Invoice, "ID_INVOICE", "52", "Modo de Transporte", "Rodoviário"},
        {Search::Invoice, "ID_INVOICE", "50", "Nº Proforma", "PF-2"},
        {Search::Container, "ID_CONTAINER", "60", "N° SD", "SD-60"}, // its own
        {Search::Container, "ID_CONTAINER", "60", "N° RE", "RE-60"},
        {Search::Container, "ID_CONTAINER", "61", "N° SD", "SD-51"}, // the invoice's
        {Search::Container, "ID_CONTAINER", "61", "N° RE", "RE-51"},
        {Search::Container, "ID_CONTAINER", "60", "Tipo Câmbio", "Negociado"},
        {Search::Container, "ID_CONTAINER", "61", "Tipo Câmbio", "Movimentação Índice"},
        {Search::Container, "ID_CONTAINER", "60", "Valor Câmbio", "4.8"},
        {Search::Container, "ID_CONTAINER", "61", "Valor Câmbio", "5.25"}, // the billing day's dollar
        {Search::Container, "ID_CONTAINER", "62", "Valor Câmbio", "0"},    // not billed
        {Search::Container, "ID_CONTAINER", "61", "N° NF Faturamento", "1501, 1502"},
        {Search::Container, "ID_CONTAINER", "60", "N° NF Faturamento", ""},
        {Search::Container, "ID_CONTAINER", "61", "Motorista", "Motorista Sete"},
        {Search::Container, "ID_CONTAINER", "60", "Tipo Estufagem", "Local"},
        {Search::Container, "ID_CONTAINER", "61", "Tipo Estufagem", "Terceirizado"},
        {Search::Container, "ID_CONTAINER", "62", "Tipo Estufagem", "Terceirizado"},
    };
    for (const Case &c : cases) {
        Search &s = open(c.origem);
        ASSERT_TRUE(s.Q_Pesquisa.locate(QString::fromLatin1(c.key), QString::fromLatin1(c.row)));
        EXPECT_EQ(value(s.Q_Pesquisa, c.field), QString::fromUtf8(c.expected)) << c.row << " " << c.field;
    }
}

// A first-time user starts with INVOICE/Invoice (and has it stored); the screen chosen to
// open is stored on every close and selects both lists the next time; an unknown stored
// text counts as INVOICE.
TEST_F(LocalizaInvoiceTest, TheChoiceIsRemembered)
{
    search = std::make_unique<Search>(1.0, QStringLiteral("A"));
    EXPECT_EQ(search->cbOrigem->currentIndex(), Search::Invoice);
    EXPECT_EQ(search->cbAbrirTela->currentIndex(), Search::Invoice);
    EXPECT_EQ(search->cbOrigem->currentText(), QStringLiteral("INVOICE"));
    EXPECT_EQ(search->cbAbrirTela->currentText(), QStringLiteral("Invoice"));
    EXPECT_EQ(search->Q_Pesquisa.findField(QStringLiteral("ID_INVOICE")).isValid(), true);
    EXPECT_EQ(stored(), QStringLiteral("\"INVOICE\""));

    struct Step { int tela; const char *text; };
    for (const Step &step : {Step{Search::Container, "\"CONTAINER\""}, Step{Search::OrdemVenda, "\"ORDEM VENDA\""}}) {
        search->show();
        search->cbAbrirTela->setCurrentIndex(step.tela);
        search->B_Sair->click();
        EXPECT_EQ(stored(), QString::fromLatin1(step.text));
        search = std::make_unique<Search>(1.0, QStringLiteral("A"));
        EXPECT_EQ(search->cbOrigem->currentIndex(), step.tela);
        EXPECT_EQ(search->cbAbrirTela->currentIndex(), step.tela);
    }
    QSettings(QStringLiteral("Brumelox"), QStringLiteral("Preferencias"))
        .setValue(Search::preferenceGroup() + QLatin1Char('/') + Search::preferenceKey(), QStringLiteral("ORDEM VENDA"));
    search = std::make_unique<Search>(1.0, QStringLiteral("A"));
    EXPECT_EQ(search->cbOrigem->currentIndex(), Search::Invoice);

    search->resize(900, 420);
    search->show();
    QApplication::processEvents();
    EXPECT_TRUE(saveScreenshot(search.get(), QStringLiteral("localiza_invoice.png")));
}

// The list's "Pes&quisa Avançada": the search over the list's company and situation; on Yes
// the found order opens in the detail, on the "Invoices" tab for an invoice or a container
// (when the order has that tab), also an order of the other category; afterwards the list is
// as Localiza leaves it.
TEST_F(LocalizaInvoiceTest, TheListOpensTheChosenScreen)
{
    list = std::make_unique<TF_OrdemVendaExportacao>();
    list->show();
    QApplication::processEvents();
    ASSERT_TRUE(list->B_LocalizaInvoice->isEnabled());
    struct Case { int situacao; int origem; const char *campo; const char *typed; int tela; QString order; bool invoices; };
    const std::vector<Case> cases = {
        {0, Search::Invoice, "N° Invoice", "inv-b", Search::OrdemVenda, "100", false},
        {2, Search::Container, "N° Container", "cont-62", Search::Container, "200", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.clear();
        list->rgSituacao->setItemIndex(c.situacao);
        list->B_LocalizaClick();
        QString situacaoSeen, opened;
        QWidget *tab = nullptr;
        whenModal([](QWidget *w) { return qobject_cast<Search *>(w) != nullptr; },
                  [&](QWidget *w) {
                      auto *s = qobject_cast<Search *>(w);
                      s->cbOrigem->setCurrentIndex(c.origem);
                      s->cbOrigemExit();
                      s->cbCampo->setCurrentText(QString::fromUtf8(c.campo));
                      s->edtConteudo->setText(QString::fromUtf8(c.typed));
                      s->cbAbrirTela->setCurrentIndex(c.tela);
                      whenModal([](QWidget *d) { return d == F_OrdemVendaExportacaoDetalhe; },
                                [&](QWidget *) {
                                    opened = F_OrdemVendaExportacaoDetalhe->record()
                                                 .field(QStringLiteral("ID_ORDEM_VENDA"))
                                                 .asString();
                                    tab = F_OrdemVendaExportacaoDetalhe->PageControl->currentWidget();
                                    F_OrdemVendaExportacaoDetalhe->B_Sair->click();
                                });
                      s->B_Confirma->click();
                  });
        list->B_LocalizaInvoice->click();
        EXPECT_EQ(opened, c.order);
        EXPECT_EQ(tab, c.invoices ? static_cast<QWidget *>(F_OrdemVendaExportacaoDetalhe->tsInvoices)
                                  : static_cast<QWidget *>(F_OrdemVendaExportacaoDetalhe->tsVenda));
        EXPECT_FALSE(F_OrdemVendaExportacaoDetalhe->isVisible());
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
        EXPECT_EQ(list->MainTable.param(QStringLiteral("CHAVE")).toDouble(), 0.0);
    }
    // An invoice opens in the invoice dialog over its order (also of the other category, which
    // has no "Invoices" tab), without the detail and without "Novo".
    struct InvoiceCase { const char *typed; QString order; QString invoice; };
    for (const InvoiceCase &c : {InvoiceCase{"inv-d", "300", "INV-Delta"}, InvoiceCase{"inv-a", "100", "INV-Alfa"}}) {
        SCOPED_TRACE(c.typed);
        dialogs.clear();
        list->rgSituacao->setItemIndex(0);
        list->B_LocalizaClick();
        QString opened, invoice;
        bool novo = true, detail = true;
        auto *invoiceDialog = F_OrdemVendaExportacaoDetalhe->tsInvoices->F_DetalheInvoice;
        whenModal([](QWidget *w) { return qobject_cast<Search *>(w) != nullptr; },
                  [&](QWidget *w) {
                      auto *s = qobject_cast<Search *>(w);
                      s->cbOrigem->setCurrentIndex(Search::Invoice);
                      s->cbOrigemExit();
                      s->cbCampo->setCurrentText(QStringLiteral("N° Invoice"));
                      s->edtConteudo->setText(QString::fromUtf8(c.typed));
                      s->cbAbrirTela->setCurrentIndex(Search::Invoice);
                      whenModal([invoiceDialog](QWidget *d) { return d == invoiceDialog; },
                                [&](QWidget *) {
                                    opened = list->MainTable.field(QStringLiteral("ID_ORDEM_VENDA")).asString();
                                    invoice = invoiceDialog->MainTable->field(QStringLiteral("NUMERO_INVOICE")).asString();
                                    novo = invoiceDialog->B_Novo->isEnabled();
                                    detail = F_OrdemVendaExportacaoDetalhe->isVisible();
                                    dialogs.answer(DialogResult::No);
                                    invoiceDialog->B_Sair->click();
                                });
                      s->B_Confirma->click();
                  });
        list->B_LocalizaInvoice->click();
        EXPECT_EQ(opened, c.order);
        EXPECT_EQ(invoice, c.invoice);
        EXPECT_FALSE(novo);
        EXPECT_FALSE(detail);
        EXPECT_FALSE(invoiceDialog->isVisible());
        EXPECT_TRUE(invoiceDialog->B_Novo->isEnabled());
        EXPECT_FALSE(F_OrdemVendaExportacaoDetalhe->tsInvoices->Q_Invoice.isActive());
    }
    // Cancelled: nothing opens.
    bool detailShown = false;
    QTimer *detailWatch = nullptr;
    whenModal([](QWidget *w) { return qobject_cast<Search *>(w) != nullptr; },
              [&](QWidget *w) {
                  detailWatch = whenModal([](QWidget *d) { return d == F_OrdemVendaExportacaoDetalhe; },
                            [&](QWidget *) {
                                detailShown = true;
                                F_OrdemVendaExportacaoDetalhe->B_Sair->click();
                            });
                  qobject_cast<Search *>(w)->B_Sair->click();
              });
    list->B_LocalizaInvoice->click();
    QApplication::processEvents();
    EXPECT_FALSE(detailShown);
    if (!detailShown)
        delete detailWatch; // still watching

}
