// The invoice history on a small fixture: a new row's stamps and the invoice taking the
// situation the database derives from the history, the situation a row needs, the stamps of
// a change, deletes with their question, the logistics integration's read-only opening, and
// consultation and the access flags writing nothing. The invoice dialog is a stand-in record
// screen holding the tab, as the real one embeds it.
#include "data/DataSource.h"
#include "data/SharedRoutines.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBMemo.h"
#include "framework/grid/TDBGrid.h"
#include "framework/screens/C_DetailGrid5.h"
#include "ScreenFixture.h"
#include "screens/order_lines/InvoiceHistorico.h"
#include "screens/order_lines/InvoiceHistoricoTab.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <ostream>

// Readable QString values in assertion messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace velta;
using namespace velta::framework::core;
using namespace velta::screens::order_lines;
using namespace velta::test;

namespace {

using Dialog = TF_OrdemVendaExportacaoDetalheInvoiceHistorico;

const char *const InvoiceSql = R"SQL(SELECT i.id_invoice, i.numero_invoice, i.id_situacao_invoice,
       s.descricao AS descricao_situacao, i.data_aprovacao_documento, i.data_assinatura_documento
  FROM velta_ven.invoice i
  LEFT JOIN velta_ven.situacao_invoice s ON s.id_situacao_invoice = i.id_situacao_invoice
 WHERE i.id_invoice = :id_invoice::bigint)SQL";

// The invoice dialog as far as the tab needs it: a record screen over one invoice with the
// tab in its client area, reading the history and applying the rights when shown.
class InvoiceDialog : public framework::screens::TF_DetailGrid5
{
public:
    InvoiceDialog()
        : Q_Invoice(&data::moduleConnection())
    {
        Q_Invoice.setSql(QString::fromUtf8(InvoiceSql));
        source = new data::DataSource(&Q_Invoice, this);
        tab = new InvoiceHistoricoTab(*this, source, data::moduleConnection(), ClientArea);
        auto *layout = new QVBoxLayout(ClientArea);
        layout->addWidget(tab);
        resize(900, 420);
    }
    ~InvoiceDialog() override
    {
        delete tab;
        delete source;
    }

    data::Dataset Q_Invoice;
    data::DataSource *source = nullptr;
    InvoiceHistoricoTab *tab = nullptr;
    bool osgtPermiteEditar = true;

protected:
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        tab->reabre();
        tab->aplicaDireitos(osgtPermiteEditar);
    }
};

class InvoiceHistoricoTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        startModule(VELTA_HISTORICO_FIXTURE);
        previousSink = setErrorSink([this](const ErrorReport &report) { errors << report.message; });
        owner = std::make_unique<InvoiceDialog>();
    }
    void TearDown() override
    {
        if (history().isActive() && history().isEditing())
            history().cancel();
        owner.reset();
        setErrorSink(previousSink);
        ScreenFixture::TearDown();
    }

    // The invoice's record as the invoice dialog holds it, its history in the tab.
    void openInvoice(int invoice)
    {
        owner->MainTable = &owner->Q_Invoice;
        owner->Q_Invoice.close();
        owner->Q_Invoice.setParam(QStringLiteral("id_invoice"), invoice);
        owner->Q_Invoice.open();
        tab().reabre();
        tab().aplicaDireitos(true);
    }

    InvoiceHistoricoTab &tab() { return *owner->tab; }
    Dialog &dialog() { return *tab().F_DetalheHistorico; }
    data::Dataset &history() { return tab().historico.Q_Historico; }
    data::Dataset &invoice() { return owner->Q_Invoice; }
    QVariant row(const char *field) { return history().field(QString::fromLatin1(field)).value(); }
    void set(const char *field, const QVariant &v) { history().field(QString::fromLatin1(field)).setValue(v); }
    QString invoiceText(const char *field) { return invoice().field(QString::fromLatin1(field)).asString(); }

    // Runs inside once the history dialog is shown by the action, then closes the dialog
    // (a row still being edited is dropped); false when the dialog did not show.
    bool inDialog(const std::function<void()> &action, const std::function<void(Dialog &)> &inside)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            Dialog &d = dialog();
            shown = d.isVisible();
            inside(d);
            for (int i = 0; i < 2 && d.isVisible(); ++i) {
                if (i == 1 && history().isEditing())
                    history().cancel();
                d.B_Sair->click();
            }
        });
        guard(owner.get(), action);
        return shown;
    }

    // What is stored for invoice 50: its history rows and its situation.
    std::string storedHistory(int invoiceId = 50)
    {
        if (!observer)
            observer = db.connectSuperuser();
        return scalar(observer.get(),
                      "SELECT COALESCE(string_agg(concat_ws('|', id_ordem_venda_historico, descricao, to_char(data, 'YYYY-MM-DD'),"
                      " id_situacao_invoice, usuario_criacao, to_char(data_criacao, 'YYYY-MM-DD HH24:MI'), usuario_alteracao,"
                      " data_alteracao IS NOT NULL), ';' ORDER BY id_ordem_venda_historico), '')"
                      " FROM velta_ven.ordem_venda_historico WHERE id_invoice = "
                      + std::to_string(invoiceId))
               + " / " + scalar(observer.get(), "SELECT COALESCE(id_situacao_invoice::text, '-') FROM velta_ven.invoice WHERE id_invoice = "
                                + std::to_string(invoiceId));
    }

    QString sessionUser() { return data::moduleConnection().scalar(QStringLiteral("SELECT session_user")).toString(); }

    std::unique_ptr<InvoiceDialog> owner;
    QStringList errors;
    ErrorSink previousSink;
    PgConnPtr observer;
};

// Catches stamps not from the server or not the login user, a row written for another
// invoice or not at once, and the invoice's situation taken from the dialog's row instead
// of the database's newest row (an older event must not win), or not read back at all.
TEST_F(InvoiceHistoricoTest, NewRowIsStampedAndTheInvoiceTakesTheNewestSituation)
{
    struct Case
    {
        const char *name;
        const char *data;
        int situacao;
        const char *expectedSituation;
        const char *expectedDescription;
    };
    const Case cases[] = {
        {"older than the newest", "2026-03-10", 2, "3", "Embarcada"},
        {"newest event", "2026-04-02", 4, "4", "Documentos enviados ao banco"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openInvoice(50);
        QSignalSpy updated(&tab(), &InvoiceHistoricoTab::situacaoAtualizada);
        const QDateTime before = data::DataHoraServidor(data::moduleConnection());
        QVariant key;
        ASSERT_TRUE(inDialog([&] { tab().btnAdicionaHistoricoClick(); }, [&](Dialog &d) {
            EXPECT_EQ(history().state(), data::DatasetState::Insert);
            EXPECT_EQ(row("ID_INVOICE").toInt(), 50);
            EXPECT_GT(row("ID_ORDEM_VENDA_HISTORICO").toInt(), 100);
            const QDateTime created = row("DATA_CRIACAO").toDateTime();
            EXPECT_LE(before, created);
            EXPECT_LE(created, data::DataHoraServidor(data::moduleConnection()));
            EXPECT_EQ(row("USUARIO_CRIACAO").toString(), sessionUser());
            set("DATA", QDateTime(QDate::fromString(QString::fromLatin1(c.data), Qt::ISODate), QTime()));
            set("DESCRICAO", QStringLiteral("Evento ") + QString::fromLatin1(c.name));
            set("ID_SITUACAO_INVOICE", c.situacao);
            EXPECT_TRUE(d.edtSituacaoExit());
            if (screenshotsWanted() && c.situacao == 4) {
                EXPECT_TRUE(saveScreenshot(&d, QStringLiteral("invoice_historico_dialog.png")));
            }
            key = row("ID_ORDEM_VENDA_HISTORICO");
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible());
        }));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
        EXPECT_EQ(updated.count(), 1);
        EXPECT_EQ(history().recordCount(), int(&c - cases) + 3);
        EXPECT_EQ(row("ID_ORDEM_VENDA_HISTORICO"), key);
        EXPECT_EQ(invoice().state(), data::DatasetState::Edit);
        EXPECT_EQ(invoiceText("ID_SITUACAO_INVOICE"), QString::fromLatin1(c.expectedSituation));
        EXPECT_EQ(invoiceText("DESCRICAO_SITUACAO"), QString::fromUtf8(c.expectedDescription));
        const std::string stored = storedHistory();
        EXPECT_NE(stored.find(std::to_string(key.toInt()) + "|Evento " + c.name + "|" + c.data + "|"
                              + std::to_string(c.situacao) + "|" + sessionUser().toStdString()),
                  std::string::npos)
            << stored;
        EXPECT_EQ(stored.substr(stored.size() - 1), c.expectedSituation);
        invoice().cancel();
    }
    if (screenshotsWanted()) {
        openInvoice(50);
        owner->show();
        QApplication::processEvents();
        EXPECT_TRUE(saveScreenshot(owner.get(), QStringLiteral("invoice_historico_tab.png")));
        owner->hide();
    }
}

// Catches a history row written for an invoice that is not stored (the foreign key would
// refuse it) or for the key the invoice had before its save: the invoice dialog's save runs
// first, and without it the user is told and nothing opens.
TEST_F(InvoiceHistoricoTest, AnInvoiceNotStoredYetIsStoredFirst)
{
    openInvoice(50);
    invoice().append();
    invoice().field(QStringLiteral("ID_INVOICE")).setValue(77);
    guard(owner.get(), [&] { tab().btnAdicionaHistoricoClick(); });
    EXPECT_EQ(dialogs.texts(), QStringList{InvoiceHistoricoTab::msgInvoiceNaoGravada()});
    EXPECT_FALSE(dialog().isVisible());

    // The dialog's save stores it (here: the invoice becomes stored invoice 51).
    dialogs.clear();
    tab().storeNewInvoice = [this] {
        invoice().cancel();
        invoice().close();
        invoice().setParam(QStringLiteral("id_invoice"), 51);
        invoice().open();
    };
    ASSERT_TRUE(inDialog([&] { tab().btnAdicionaHistoricoClick(); }, [&](Dialog &d) {
        EXPECT_EQ(row("ID_INVOICE").toInt(), 51);
        set("DATA", QDateTime(QDate(2026, 5, 2), QTime()));
        set("ID_SITUACAO_INVOICE", 5);
        d.B_Grava->click();
    }));
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(storedHistory(51).substr(storedHistory(51).size() - 4), " / 5");
    EXPECT_EQ(invoiceText("DESCRICAO_SITUACAO"), QStringLiteral("Liquidada"));
    EXPECT_EQ(column(history(), QStringLiteral("ID_INVOICE")), QStringList{QStringLiteral("51")});
}

// Catches a row stored without a situation, a refusal that loses the user's values or
// leaves the insert state, another message or kind, the focus left elsewhere, and an
// unknown situation code accepted on leaving the field.
TEST_F(InvoiceHistoricoTest, ARowWithoutSituationIsRefusedAndKept)
{
    openInvoice(50);
    const std::string before = storedHistory();
    ASSERT_TRUE(inDialog([&] { tab().btnAdicionaHistoricoClick(); }, [&](Dialog &d) {
        set("DATA", QDateTime(QDate(2026, 4, 1), QTime()));
        set("DESCRICAO", QStringLiteral("Sem situação"));
        d.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.last().kind, MessageKind::Warning);
        EXPECT_EQ(dialogs.last().text, QStringLiteral("É obrigatório informar a situação da Invoice!"));
        EXPECT_EQ(dialogs.last().caption, Dialogs::applicationCaption()); // an empty caption
        EXPECT_EQ(history().state(), data::DatasetState::Insert);
        EXPECT_EQ(row("DESCRICAO").toString(), QStringLiteral("Sem situação"));
        EXPECT_EQ(d.focusWidget(), d.Situacao->code());

        // An unknown code is refused when left, its description cleared; a known one shows its own.
        dialogs.clear();
        set("ID_SITUACAO_INVOICE", 99);
        set("DESCRICAO_SITUACAO", QStringLiteral("antiga"));
        EXPECT_FALSE(d.edtSituacaoExit());
        EXPECT_EQ(dialogs.texts(), QStringList{Dialog::msgSituacaoInexistente()});
        EXPECT_TRUE(row("DESCRICAO_SITUACAO").isNull());
        set("ID_SITUACAO_INVOICE", 2);
        EXPECT_TRUE(d.edtSituacaoExit());
        EXPECT_EQ(row("DESCRICAO_SITUACAO").toString(), QStringLiteral("Aguardando embarque"));
        // Leaving without saving: the question answered No drops the row.
        dialogs.clear();
        dialogs.answer(DialogResult::No);
    }));
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    EXPECT_EQ(storedHistory(), before);
    EXPECT_EQ(history().recordCount(), 2);
}

// Catches a change without its stamps (or stamping the creation instead), and the grid
// losing the changed row.
TEST_F(InvoiceHistoricoTest, AChangeIsStampedWithServerTimeAndUser)
{
    openInvoice(50);
    ASSERT_TRUE(history().locate(QStringLiteral("ID_ORDEM_VENDA_HISTORICO"), 1));
    const QDateTime before = data::DataHoraServidor(data::moduleConnection());
    ASSERT_TRUE(inDialog([&] { tab().btnAlteraHistoricoClick(); }, [&](Dialog &d) {
        EXPECT_EQ(history().state(), data::DatasetState::Edit);
        const QDateTime changed = row("DATA_ALTERACAO").toDateTime();
        EXPECT_LE(before, changed);
        EXPECT_LE(changed, data::DataHoraServidor(data::moduleConnection()));
        EXPECT_EQ(row("USUARIO_ALTERACAO").toString(), sessionUser());
        set("DESCRICAO", QStringLiteral("Invoice emitida e conferida"));
        d.B_Grava->click();
    }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_EQ(storedHistory(), "1|Invoice emitida e conferida|2026-03-01|1|ana|2026-03-01 09:15|" + sessionUser().toStdString()
                                   + "|t;2|Embarque confirmado - BL 778|2026-03-20|3|ana|2026-03-20 17:40|f / 3");
    EXPECT_EQ(row("ID_ORDEM_VENDA_HISTORICO").toInt(), 1);
}

// Catches a delete without the question or despite No, and the invoice keeping a deleted
// row's situation (down to none when the last row goes).
TEST_F(InvoiceHistoricoTest, DeleteAsksAndTheInvoiceFollows)
{
    struct Step
    {
        int key;
        int answer;
        const char *storedKeys;
        const char *situation;
        const char *description;
    };
    const Step steps[] = {
        {2, DialogResult::No, "1,2", "3", "Embarcada"},
        {2, DialogResult::Yes, "1", "1", "Em preparação"},
        {1, DialogResult::Yes, "", "", ""},
    };
    openInvoice(50);
    for (const Step &s : steps) {
        SCOPED_TRACE(s.key);
        ASSERT_TRUE(history().locate(QStringLiteral("ID_ORDEM_VENDA_HISTORICO"), s.key));
        dialogs.clear();
        dialogs.answer(s.answer);
        guard(owner.get(), [&] { tab().btnExcluiHistoricoClick(); });
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Deseja excluir registro?")});
        EXPECT_EQ(column(history(), QStringLiteral("ID_ORDEM_VENDA_HISTORICO")).join(u','), QString::fromLatin1(s.storedKeys));
        EXPECT_EQ(scalar(db.connectSuperuser().get(), "SELECT COALESCE(string_agg(id_ordem_venda_historico::text, ',' ORDER BY 1), '')"
                                                     " FROM velta_ven.ordem_venda_historico WHERE id_invoice = 50"),
                  s.storedKeys);
        EXPECT_EQ(invoiceText("ID_SITUACAO_INVOICE"), QString::fromLatin1(s.situation));
        EXPECT_EQ(invoiceText("DESCRICAO_SITUACAO"), QString::fromUtf8(s.description));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// Catches the integration's read-only opening leaving a field, the search, saving or a menu
// item on (or taking the exit away), stamping or asking on close, and the next normal opening
// of the reused dialog staying locked.
TEST_F(InvoiceHistoricoTest, IntegrationOpensTheChangeReadOnly)
{
    openInvoice(50);
    tab().aplicaDireitos(false);
    EXPECT_FALSE(tab().btnAdicionaHistorico->isEnabled());
    EXPECT_FALSE(tab().btnExcluiHistorico->isEnabled());
    EXPECT_TRUE(tab().btnAlteraHistorico->isEnabled());
    const std::string before = storedHistory();
    auto controls = [](Dialog &d) {
        return std::vector<std::pair<const char *, bool>>{
            {"data", d.edtData->isEnabled()},          {"situacao", d.Situacao->code()->isEnabled()},
            {"pesquisa", d.Situacao->button()->isEnabled()}, {"descricao", d.mmDescricao->isEnabled()},
            {"novo", d.B_Novo->isEnabled()},           {"grava", d.B_Grava->isEnabled()},
            {"Novo1", d.Novo1->isEnabled()},           {"Grava1", d.Grava1->isEnabled()},
            {"Adiciona1", d.Adiciona1->isEnabled()},   {"Modifica1", d.Modifica1->isEnabled()},
            {"Exclui1", d.Exclui1->isEnabled()}};
    };
    ASSERT_TRUE(inDialog([&] { tab().btnAlteraHistoricoClick(); }, [&](Dialog &d) {
        for (const auto &[name, enabled] : controls(d))
            EXPECT_FALSE(enabled) << name;
        EXPECT_TRUE(d.B_Sair->isEnabled());
        EXPECT_TRUE(d.Sair1->isEnabled());
        EXPECT_EQ(history().state(), data::DatasetState::Browse);
        EXPECT_TRUE(saveScreenshot(&d, QStringLiteral("invoice_historico_dialog_osgt.png")));
    }));
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(storedHistory(), before);

    tab().aplicaDireitos(true);
    EXPECT_TRUE(tab().btnAdicionaHistorico->isEnabled());
    EXPECT_TRUE(tab().btnExcluiHistorico->isEnabled());
    ASSERT_TRUE(inDialog([&] { tab().btnAlteraHistoricoClick(); }, [&](Dialog &d) {
        for (const auto &[name, enabled] : controls(d))
            EXPECT_TRUE(enabled) << name;
        EXPECT_EQ(history().state(), data::DatasetState::Edit);
        dialogs.answer(DialogResult::No);
    }));
    EXPECT_EQ(storedHistory(), before);
}

// Catches a way to write the history past a consultation of the invoice dialog or its
// access flags: the tab's buttons, the handlers of the buttons that are off called anyway
// (as a menu key would), and the history dialog opened from the tab. Each case opens the
// invoice dialog as its caller would.
TEST_F(InvoiceHistoricoTest, ConsultationAndAccessFlagsWriteNothing)
{
    struct Case
    {
        const char *name;
        bool consultation;
        int noInsert, noUpdate, noDelete;
        bool addOn, deleteOn;
        bool dialogLocked; // the history dialog shows its row read-only
        const char *refusal; // the error of a handler called although its button is off
    };
    const Case cases[] = {
        {"consultation", true, 0, 0, 0, false, false, true, nullptr},
        {"no update", false, 0, 1, 0, false, false, true, nullptr},
        {"no insert", false, 1, 0, 0, false, true, false, "Atenção! Você não tem permissão para incluir registros nesta tela."},
        {"no delete", false, 0, 0, 1, true, false, false, "Atenção! Você não tem permissão para excluir registros nesta tela."},
    };
    execOk(conn.get(), "SELECT pkg_velta.set_programa(7313)");
    const std::string before = storedHistory();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.execSuperuser("DELETE FROM velta.direito_programa; INSERT INTO velta.direito_programa (usuario, programa,"
                         " no_insert, no_update, no_delete) VALUES ('velta_app', 7313, "
                         + std::to_string(c.noInsert) + ", " + std::to_string(c.noUpdate) + ", " + std::to_string(c.noDelete) + ")");
        openInvoice(50);
        errors.clear();
        dialogs.clear();
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            QApplication::processEvents();
            InvoiceHistoricoTab &t = tab();
            EXPECT_EQ(t.btnAdicionaHistorico->isEnabled(), c.addOn);
            EXPECT_EQ(t.btnExcluiHistorico->isEnabled(), c.deleteOn);
            if (c.consultation) {
                EXPECT_EQ(consultationWalk(owner.get()), QStringList());
            }
            if (!c.deleteOn) {
                dialogs.answer(DialogResult::Yes);
                guard(owner.get(), [&] { t.btnExcluiHistoricoClick(); });
            }
            if (!c.addOn)
                guard(owner.get(), [&] { t.btnAdicionaHistoricoClick(); });
            EXPECT_TRUE(inDialog([&] { t.btnAlteraHistoricoClick(); }, [&](Dialog &d) {
                QApplication::processEvents();
                if (c.dialogLocked) {
                    EXPECT_EQ(consultationWalk(&d), QStringList());
                } else {
                    EXPECT_TRUE(d.B_Grava->isEnabled());
                }
                // A closing question is answered No: nothing is written.
                dialogs.answer(DialogResult::No);
            }));
            owner->B_Sair->click();
        });
        if (c.consultation)
            owner->ConsultaRegistro(invoice());
        else
            owner->AlteraRegistro(invoice());
        ASSERT_TRUE(ran);
        EXPECT_FALSE(owner->isVisible());
        EXPECT_EQ(storedHistory(), before);
        EXPECT_EQ(errors, c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList());
    }
}

} // namespace
