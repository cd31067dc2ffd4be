// The export order detail on a small fixture: the tabs and their visibility by category and
// type, the category switch of a new order, the proforma rules of the parameters, the lazy
// loading of the tabs, the close-shipment caption, the complement dialog, and consultation.
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBMemo.h"
#include "framework/editors/TRadioGroup.h"
#include "ScreenFixture.h"
#include "screens/export_order/InvoicesPanel.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

using namespace velta::entry;
using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::screens::export_order;

using namespace velta;
using namespace velta::test;

namespace {

class OrdemVendaExportacaoDetalheTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        startModule(VELTA_EXPORT_DETAIL_FIXTURE);
        recreate();
    }
    void TearDown() override
    {
        list.reset();
        ScreenFixture::TearDown();
    }

    // A new list with its new detail screen.
    void recreate()
    {
        list.reset();
        list = std::make_unique<TF_OrdemVendaExportacao>();
        detail = F_OrdemVendaExportacaoDetalhe;
        ASSERT_NE(detail, nullptr);
    }

    // The list's record on one order, as the query screen opens it.
    data::Dataset &record(double company, double order, const QString &categoria)
    {
        list->openOrders(company, order, categoria, QStringLiteral("AB"));
        data::Dataset &t = list->MainTable;
        EXPECT_EQ(t.recordCount(), 1) << order;
        return t;
    }

    // Shows the detail without a modal loop, as the record actions do after they set the
    // record's state.
    TF_OrdemVendaExportacaoDetalhe &show(data::Dataset &table)
    {
        detail->MainTable = &table;
        detail->show();
        QApplication::processEvents();
        return *detail;
    }

    // Edits the order, as Altera does.
    TF_OrdemVendaExportacaoDetalhe &showEditing(double company, double order, const QString &categoria)
    {
        data::Dataset &t = record(company, order, categoria);
        t.edit();
        return show(t);
    }

    // A new order of company 1 with contract, direct export and a proforma, as Novo of the
    // shown list leaves it.
    TF_OrdemVendaExportacaoDetalhe &showNew(const QString &tipo = QStringLiteral("ED"))
    {
        list->show();
        QApplication::processEvents();
        data::Dataset &t = record(1, 100, QStringLiteral("C"));
        t.insert();
        t.field(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
        t.field(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Nova"));
        t.field(QStringLiteral("CATEGORIA")).setValue(QStringLiteral("C"));
        t.field(QStringLiteral("TIPO")).setValue(tipo);
        t.field(QStringLiteral("ID_PROFORMA")).setValue(1);
        t.field(QStringLiteral("NUMERO_PROFORMA")).setValue(QStringLiteral("PF-1"));
        t.field(QStringLiteral("IMPORTADOR_PROFORMA")).setValue(QStringLiteral("Importador da proforma"));
        return show(t);
    }

    QStringList shownTabs() const
    {
        QStringList out;
        for (int i = 0; i < detail->PageControl->count(); ++i)
            if (detail->PageControl->isTabVisible(i))
                out << detail->PageControl->tabText(i);
        return out;
    }

    QString recordText(const char *field) const
    {
        return detail->MainTable->field(QString::fromLatin1(field)).asString();
    }

    // Every column of the order's row as text, in column order.
    std::string storedRow(int order)
    {
        return scalar(conn.get(), "SELECT row_to_json(o)::text FROM velta_ven.ordem_venda o WHERE id_ordem_venda = $1",
                      {std::to_string(order)});
    }

    std::unique_ptr<TF_OrdemVendaExportacao> list;
    TF_OrdemVendaExportacaoDetalhe *detail = nullptr;
};

const QStringList AllTabs = {"Venda", "Produtos", "Contra Marca", "Produção", "Ordem Compra", "Invoices",
                             "Financeiro", "Documentos", "Documentos Anexos", "Ordens Pagamento"};

} // namespace

// A tab in the wrong place or with another caption, or a tool bar button missing.
TEST_F(OrdemVendaExportacaoDetalheTest, FrameTabsAndToolBar)
{
    QStringList captions;
    for (int i = 0; i < detail->PageControl->count(); ++i)
        captions << detail->PageControl->tabText(i);
    EXPECT_EQ(captions, AllTabs);
    EXPECT_EQ(detail->PageControl->widget(0)->objectName(), QStringLiteral("VendaPanel"));
    EXPECT_EQ(detail->windowTitle(), QStringLiteral("Detalhes Ordem Venda de Exportação"));
    EXPECT_EQ(detail->B_Imprimir->text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(detail->B_Imprimir->toolTip(), QStringLiteral("Imprimir Ordem de Venda"));
    EXPECT_FALSE(detail->B_Imprimir->isEnabled());
    EXPECT_EQ(detail->B_IntegrarOSGT->text(), QStringLiteral("Integrar OSGT"));
    EXPECT_FALSE(detail->B_IntegrarOSGT->isEnabled());
    EXPECT_EQ(detail->FirstTabField.data(), detail->edtDescricao);
}

// Tabs, "Tipo" panel, close-shipment caption and header of stored orders shown for editing:
// a wrong category or type rule, a caption not following FECHAMENTO, or category and type
// left editable on an order that is not new.
TEST_F(OrdemVendaExportacaoDetalheTest, ShowOfStoredOrders)
{
    struct Case
    {
        double company;
        double order;
        const char *categoria;
        QStringList tabs;
        bool tipoShown;
        const char *closeCaption;
    };
    const std::vector<Case> cases = {
        {1, 100, "C",
         {"Venda", "Produtos", "Contra Marca", "Produção", "Invoices", "Financeiro", "Documentos", "Documentos Anexos",
          "Ordens Pagamento"},
         true, "&Encerrar Expedição"},
        {1, 200, "C",
         {"Venda", "Produtos", "Invoices", "Financeiro", "Documentos", "Documentos Anexos", "Ordens Pagamento"}, true,
         "&Desfazer Encerramento Expedição"},
        {1, 300, "S", {"Venda", "Produtos", "Produção", "Ordem Compra"}, false, "&Encerrar Expedição"},
        {2, 400, "C",
         {"Venda", "Produtos", "Ordem Compra", "Invoices", "Financeiro", "Documentos", "Documentos Anexos",
          "Ordens Pagamento"},
         true, "&Encerrar Expedição"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        recreate();
        auto &d = showEditing(c.company, c.order, QString::fromLatin1(c.categoria));
        EXPECT_EQ(shownTabs(), c.tabs);
        EXPECT_EQ(d.pnlTipo->isVisibleTo(&d), c.tipoShown);
        EXPECT_EQ(d.tsInvoices->B_EncerrarExpedicao->text(), QString::fromUtf8(c.closeCaption));
        EXPECT_TRUE(d.tsInvoices->B_EncerrarExpedicao->isEnabled());
        EXPECT_FALSE(d.rgCategoria->isEnabled());
        EXPECT_FALSE(d.rgTipo->isEnabled());
        EXPECT_EQ(d.PageControl->currentWidget(), d.PageControl->widget(0));
        EXPECT_EQ(d.edtOrdemVenda->text(), QString::number(c.order));
        EXPECT_TRUE(d.lbEmpresa->text().startsWith(c.company == 1 ? QStringLiteral("(01) Frigorífico Teste")
                                                                  : QStringLiteral("(02) Filial Dois")))
            << d.lbEmpresa->text().toStdString();
        EXPECT_TRUE(d.edtOrdemVenda->isReadOnly());
        // Company 2 is a branch: its head office's parameters are open beside its own.
        EXPECT_EQ(d.empresaMatriz(), 1);
        EXPECT_EQ(d.Q_ParametroMatriz.isActive(), c.company == 2);
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join('\n').toStdString();
        d.MainTable->cancel();
    }
}

// Type rules of a new order with contract: "IE" must hide both "Produção" and "Ordem
// Compra", "ED" show only "Produção", "IC" only "Ordem Compra"; on a new order the radio
// groups are editable and a click writes the record.
TEST_F(OrdemVendaExportacaoDetalheTest, TypeOfANewOrder)
{
    auto &d = showNew();
    ASSERT_TRUE(d.rgCategoria->isEnabled());
    ASSERT_TRUE(d.rgTipo->isEnabled());
    struct Case { int button; const char *tipo; bool producao; bool ordemCompra; };
    for (const Case c : {Case{1, "IE", false, false}, Case{2, "IC", false, true}, Case{0, "ED", true, false}}) {
        SCOPED_TRACE(c.tipo);
        d.rgTipo->button(c.button)->click();
        EXPECT_EQ(recordText("TIPO"), QString::fromLatin1(c.tipo));
        EXPECT_EQ(d.isTabShown(d.tsProducao), c.producao);
        EXPECT_EQ(d.isTabShown(d.tsOrdemCompra), c.ordemCompra);
        EXPECT_TRUE(d.isTabShown(d.tsInvoices));
    }
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join('\n').toStdString();
}

// Switching a new order to "Sem Contrato" must hide the five contract tabs and the "Tipo"
// panel and clear the proforma fields; switching back shows them again.
TEST_F(OrdemVendaExportacaoDetalheTest, CategorySwitchOfANewOrder)
{
    auto &d = showNew();
    ASSERT_TRUE(d.proformaRequired());
    ASSERT_EQ(recordText("NUMERO_PROFORMA"), QStringLiteral("PF-1"));
    EXPECT_EQ(recordText("MARCA"), QStringLiteral("Frigoteste"));

    d.rgCategoria->button(1)->click();
    EXPECT_EQ(recordText("CATEGORIA"), QStringLiteral("S"));
    for (QWidget *page : std::initializer_list<QWidget *>{d.tsInvoices, d.tsFinanceiro, d.tsDocumentos,
                                                          d.tsDocumentosAnexos, d.tsOrdensPagamento})
        EXPECT_FALSE(d.isTabShown(page)) << page->objectName().toStdString();
    EXPECT_FALSE(d.pnlTipo->isVisibleTo(&d));
    EXPECT_FALSE(d.proformaRequired());
    for (const char *field : {"NUMERO_PROFORMA", "ID_PROFORMA", "IMPORTADOR_PROFORMA"})
        EXPECT_TRUE(d.MainTable->field(QString::fromLatin1(field)).isNull()) << field;

    d.rgCategoria->button(0)->click();
    EXPECT_EQ(shownTabs(), (QStringList{"Venda", "Produtos", "Produção", "Invoices", "Financeiro", "Documentos",
                                        "Documentos Anexos", "Ordens Pagamento"}));
    EXPECT_TRUE(d.pnlTipo->isVisibleTo(&d));
    EXPECT_TRUE(d.proformaRequired());
}

// The proforma field is editable only with UTILIZA_PROFORMA 1 and category "C"; otherwise
// the proforma fields are cleared, but only while the order is edited.
TEST_F(OrdemVendaExportacaoDetalheTest, ProformaRulesOfTheParameters)
{
    struct Case { int utilizaProforma; double order; const char *categoria; bool editing; bool required; bool cleared; };
    const std::vector<Case> cases = {
        {1, 100, "C", true, true, false},
        {0, 100, "C", true, false, true},
        {0, 100, "C", false, false, false},
        {1, 300, "S", true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.utilizaProforma << ' ' << c.order << ' ' << c.editing);
        db.execSuperuser("UPDATE velta_ven.parametro_exportacao SET utiliza_proforma = "
                         + std::to_string(c.utilizaProforma) + " WHERE codigo_empresa = 1");
        data::Dataset &t = record(1, c.order, QString::fromLatin1(c.categoria));
        if (c.editing)
            t.edit();
        QList<bool> editable;
        const auto told = QObject::connect(detail, &TF_OrdemVendaExportacaoDetalhe::proformaEditableChanged,
                                           [&](bool on) { editable << on; });
        auto &d = show(t);
        QObject::disconnect(told);
        EXPECT_EQ(d.proformaRequired(), c.required);
        ASSERT_FALSE(editable.isEmpty());
        EXPECT_EQ(editable.last(), c.required);
        EXPECT_EQ(recordText("NUMERO_PROFORMA").isEmpty(), c.cleared);
        EXPECT_EQ(d.MainTable->field(QStringLiteral("ID_PROFORMA")).isNull(), c.cleared);
        EXPECT_EQ(d.NumeroProformaShow, QStringLiteral("PF-1"));
        if (t.isEditing())
            t.cancel();
        d.hide();
    }
}

// The logistics integration at show: without it "Integrar OSGT" and the queue texts must be
// hidden, with it shown (the button on for an order without queue rows); a new order gets
// the export type "01", a stored one keeps what it reads.
TEST_F(OrdemVendaExportacaoDetalheTest, IntegrationAtShow)
{
    struct Case { int uses; bool isNew; const char *exportType; };
    for (const Case c : {Case{0, false, "08"}, Case{1, false, "08"}, Case{0, true, ""}, Case{1, true, "01"}}) {
        SCOPED_TRACE(testing::Message() << c.uses << ' ' << c.isNew);
        db.execSuperuser("UPDATE velta_ven.parametro_exportacao SET utiliza_integracao_osgt = " + std::to_string(c.uses)
                         + " WHERE codigo_empresa = 1");
        recreate();
        auto &d = c.isNew ? showNew() : showEditing(1, 100, QStringLiteral("C"));
        EXPECT_EQ(d.B_IntegrarOSGT->isVisibleTo(&d), c.uses == 1);
        EXPECT_EQ(d.lbStatusIntegracao->isVisibleTo(&d), c.uses == 1);
        EXPECT_EQ(d.lbTipoTransacao->isVisibleTo(&d), c.uses == 1);
        EXPECT_EQ(d.B_IntegrarOSGT->isEnabled(), c.uses == 1);
        EXPECT_EQ(recordText("TIPO_EXPORTACAO_OSGT"), QString::fromLatin1(c.exportType));
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join('\n').toStdString();
        d.MainTable->cancel();
    }
}

// Each lazily loaded tab loads once per show: the invoices are opened by the show, again on
// the first visit of "Invoices", not on later visits, and again after the next show.
TEST_F(OrdemVendaExportacaoDetalheTest, TabsLoadOncePerShow)
{
    int opened = 0;
    detail->tsInvoices->Q_Invoice.afterOpen = [&](data::Dataset &) { ++opened; };
    auto &d = showEditing(1, 100, QStringLiteral("C"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(d.tsInvoices->Q_Invoice.recordCount(), 1);
    d.PageControl->setCurrentWidget(d.tsInvoices);
    EXPECT_EQ(opened, 2);
    d.PageControl->setCurrentWidget(d.tsProdutos);
    d.PageControl->setCurrentWidget(d.tsInvoices);
    EXPECT_EQ(opened, 2);

    d.hide();
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(d.PageControl->currentWidget(), d.tsVenda);
    d.PageControl->setCurrentWidget(d.tsInvoices);
    EXPECT_EQ(opened, 4);
    // Visiting "Produtos" posts the edited order (its checks run: this one has no country)
    // and keeps it in edit state.
    d.PageControl->setCurrentWidget(d.tsProdutos);
    EXPECT_EQ(d.MainTable->state(), data::DatasetState::Edit);
    EXPECT_EQ(dialogs.texts().size(), 2);
    EXPECT_EQ(dialogs.texts().filter(QStringLiteral("ATENÇÃO: É necessário informar o País.")), dialogs.texts());
}

// The complement dialog shows only the chosen address, bound to the record, with the
// group's height plus 65 pixels, modally.
TEST_F(OrdemVendaExportacaoDetalheTest, ComplementShowsOneAddress)
{
    show(record(1, 100, QStringLiteral("C")));
    auto *c = detail->F_OrdemVendaExportacaoComplemento;
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Complemento Ordem Venda Exportação"));
    using E = TF_OrdemVendaExportacaoComplemento::Endereco;
    struct Case { E which; const char *text; };
    for (const Case k : {Case{E::Importador, "Rua do Importador, 1"}, Case{E::Notificado, "Rua do Notificado, 2"},
                         Case{E::Consignatario, "Rua do Consignatário, 3"}}) {
        bool modal = false;
        int height = 0;
        QList<QGroupBox *> shown;
        QString text;
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget() == c;
            height = c->height();
            for (QGroupBox *g : {c->gbEnderecoImportador, c->gbEnderecoNotificado, c->gbEnderecoConsignatario})
                if (g->isVisible())
                    shown << g;
            if (!shown.isEmpty())
                text = shown.first()->findChild<QPlainTextEdit *>()->toPlainText();
            c->close();
        });
        detail->showComplemento(k.which);
        EXPECT_TRUE(modal);
        ASSERT_EQ(shown, QList<QGroupBox *>{c->group(k.which)});
        EXPECT_EQ(height, c->group(k.which)->height() + 65);
        EXPECT_EQ(text, QString::fromUtf8(k.text));
    }
}

// Consultation: after the full show sequence, and after browsing every tab, nothing of the
// screen (and of its complement dialog) can be changed but the exit; nothing is written,
// closing asks nothing, and the next opening for editing is a normal one.
TEST_F(OrdemVendaExportacaoDetalheTest, ConsultationChangesNothing)
{
    // Integration on and a proforma left on an order without contract: the show would set
    // the export type and clear the proforma if it wrote anything. The producing companies
    // fill the "Produção" tab.
    db.execSuperuser("UPDATE velta_ven.parametro_exportacao SET utiliza_integracao_osgt = 1, "
                     "osgt_permite_editar_invoice = 1, distribui_producao_encomendada = 1 WHERE codigo_empresa = 1;"
                     "INSERT INTO velta_pcp.linha_producao (id_linha_producao, descricao, codigo_empresa, ativa) "
                     "VALUES (1, 'Desossa', 1, 1), (2, 'Abate', 2, 1);"
                     "INSERT INTO velta_ven.ordem_venda_linha_producao (id_ordem_venda, codigo_empresa) VALUES (100, 1);"
                     "UPDATE velta_ven.ordem_venda SET tipo_exportacao_osgt = NULL WHERE id_ordem_venda = 300;"
                     // Lines fill the "Produtos" tab.
                     "INSERT INTO velta_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 1001, 'Picanha');"
                     "INSERT INTO velta_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, "
                     "tipo_unidade, quantidade, valor_unitario) VALUES (1, 100, 1, 'P', 10, 2), (2, 300, 1, 'U', 5, 3)");
    for (const auto &[order, categoria] : {std::pair{100, "C"}, std::pair{300, "S"}}) {
        SCOPED_TRACE(order);
        const std::string before = storedRow(order);
        data::Dataset &t = record(1, order, QString::fromLatin1(categoria));
        const QString proforma = t.field(QStringLiteral("NUMERO_PROFORMA")).asString();
        QStringList afterShow, afterTabs;
        int producingCompanies = -1;
        int productLines = -1;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget() == detail;
            afterShow = consultationWalk(detail);
            for (int i = 0; i < detail->PageControl->count(); ++i)
                detail->PageControl->setCurrentIndex(i);
            afterTabs = consultationWalk(detail);
            producingCompanies = detail->tsProducao->Q_OrdemLinhaOP.recordCount();
            productLines = detail->tsProdutos->produtos.Q_Produto.recordCount();
            detail->B_Sair->click();
        });
        detail->Consulta();
        EXPECT_TRUE(modal);
        EXPECT_TRUE(afterShow.isEmpty()) << afterShow.join('\n').toStdString();
        EXPECT_TRUE(afterTabs.isEmpty()) << afterTabs.join('\n').toStdString();
        if (order == 100)
            EXPECT_EQ(producingCompanies, 2);
        EXPECT_EQ(productLines, 1);
        EXPECT_FALSE(detail->isVisible());
        EXPECT_FALSE(detail->isConsultation());
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join('\n').toStdString();
        EXPECT_FALSE(detail->tsInvoices->Q_Invoice.isActive());
        EXPECT_EQ(t.state(), data::DatasetState::Browse);
        EXPECT_FALSE(t.updatesPending());
        EXPECT_EQ(t.field(QStringLiteral("NUMERO_PROFORMA")).asString(), proforma);
        EXPECT_EQ(storedRow(order), before);
    }

    // Editing afterwards: the controls are back.
    data::Dataset &t = record(1, 100, QStringLiteral("C"));
    t.edit();
    auto &d = show(t);
    EXPECT_TRUE(d.B_Grava->isEnabled());
    EXPECT_TRUE(d.B_Novo->isEnabled());
    EXPECT_TRUE(d.Grava1->isEnabled());
    EXPECT_FALSE(d.edtDescricao->isReadOnly());
    EXPECT_TRUE(d.edtDescricao->isEnabled());
    EXPECT_TRUE(d.PageControl->isEnabled());
    EXPECT_FALSE(d.F_OrdemVendaExportacaoComplemento->mmEnderecoImportador->isReadOnly());
    EXPECT_TRUE(d.F_OrdemVendaExportacaoComplemento->mmEnderecoImportador->isEnabled());
    t.cancel();
}

namespace {

// The share of the widget's own drawing (of its part, by default the whole) that the
// window's picture does not show at the widget's place: 0 when it shows whole, 1 when it
// lies outside the picture.
double hiddenShare(const QImage &picture, QWidget *window, QWidget *widget, QRect part = {})
{
    if (part.isNull())
        part = widget->rect();
    const QRect place(widget->mapTo(window, part.topLeft()), part.size());
    if (!picture.rect().contains(place))
        return 1.0;
    const QImage own = widget->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = picture.copy(place).convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            differing += own.pixel(x, y) != shown.pixel(x, y);
    return double(differing) / (own.width() * own.height());
}

int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

// Catches a detail that paints blank or hides its header: the picture of the screen on order
// 100 is more than a flat fill, and the company caption, the order number, the tab bar and
// the tool bar's save button show in it as they draw themselves (not covered, not cut off).
// The picture on request: detail.png.
TEST_F(OrdemVendaExportacaoDetalheTest, Picture)
{
    auto &d = showEditing(1, 100, QStringLiteral("C"));
    const QImage picture = d.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(colourCount(picture), 16);
    EXPECT_GT(colourCount(d.lbEmpresa->grab().toImage()), 2) << "the company caption draws nothing";
    for (QWidget *w : std::initializer_list<QWidget *>{d.lbEmpresa, d.edtOrdemVenda, d.B_Grava}) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_LT(hiddenShare(picture, &d, w), 0.02) << w->objectName().toStdString();
    }
    // The tab bar's lowest rows lie under the pages' frame, which draws over them.
    QTabBar *tabs = d.PageControl->tabBar();
    const int overlap = tabs->style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tabs);
    EXPECT_LT(hiddenShare(picture, &d, tabs, tabs->rect().adjusted(0, 0, 0, -overlap)), 0.02);
    EXPECT_TRUE(saveScreenshot(&d, QStringLiteral("detail.png")));
    d.MainTable->cancel();
}

// Catches a working folder that another local user can prepare: a link planted at the old
// shared place ("VELTA" in the temporary folder) and a group-writable folder at the usual
// one are not used; the detail's folder is a real folder (not a link) of the user's own with
// mode 0700, inside the temporary folder.
TEST_F(OrdemVendaExportacaoDetalheTest, WorkingFolderIsPrivate)
{
    QTemporaryDir tmp;
    QTemporaryDir elsewhere;
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const auto restore = qScopeGuard([&] {
        savedTmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", savedTmp);
        savedRuntime.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", savedRuntime);
    });
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qunsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(QFile::link(elsewhere.path(), tmp.filePath(QStringLiteral("VELTA"))));
    const QByteArray shared = QFile::encodeName(tmp.filePath(QStringLiteral("velta-%1").arg(::geteuid())));
    ASSERT_EQ(::mkdir(shared.constData(), 0700), 0);
    ASSERT_EQ(::chmod(shared.constData(), 0770), 0);

    auto &d = showEditing(1, 100, QStringLiteral("C"));
    QString folder = d.workingFolder();
    ASSERT_FALSE(folder.isEmpty());
    while (folder.endsWith(u'/'))
        folder.chop(1);
    struct stat info{};
    ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0) << folder.toStdString();
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << folder.toStdString();
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 07777, 0700u) << folder.toStdString();
    EXPECT_EQ(QFileInfo(folder).dir().canonicalPath(), QDir(tmp.path()).canonicalPath()) << folder.toStdString();
    EXPECT_NE(folder, QFile::decodeName(shared));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    d.MainTable->cancel();
}
