// The producing companies of the "Produção" tab on a small fixture: which companies are
// listed, each release and withdrawal written at once with its own key, the withdrawal of a
// company with distributed production (also of one released in the same visit), the
// rights and the consultation, a new order's companies written by its save, a proforma's
// companies shown on its take-over, and the texts of failed writes.
#include "data/DbError.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/grid/TDBGrid.h"
#include "OrderScreenFixture.h"
#include "screens/export_order/ProducaoPanel.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/export_order/VendaPanel.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace velta::framework::core;
using namespace velta::framework::screens;
using namespace velta::screens::export_order;

using namespace velta;
using namespace velta::test;

namespace {

class ProducaoTest : public OrderScreenFixture
{
public:
    void SetUp() override
    {
        startOrderScreens(VELTA_PRODUCAO_FIXTURE);
        collectErrors();
    }
    // Order 100 in edit state in the detail, with the "Produção" tab shown.
    void editOrder()
    {
        list->openOrders(1.0, 100.0, QStringLiteral("C"), QStringLiteral("AB"));
        ASSERT_EQ(record().recordCount(), 1);
        record().edit();
        showDetail();
    }
    void showDetail()
    {
        showRecord();
        showTab();
    }
    void showTab()
    {
        detail->PageControl->setCurrentWidget(detail->tsProducao);
        QApplication::processEvents();
        dialogs.clear();
        errors.clear();
    }

    data::Dataset &companies() { return detail->tsProducao->Q_OrdemLinhaOP; }
    // The grid as "company:released" items.
    QString grid()
    {
        data::Dataset &q = companies();
        const int empresa = q.findField(QStringLiteral("EMPRESA")).index();
        const int liberado = q.findField(QStringLiteral("LIBERADO")).index();
        QStringList out;
        for (int row = 0; row < q.rowCount(); ++row)
            out << QStringLiteral("%1:%2").arg(q.value(row, empresa).toInt()).arg(q.value(row, liberado).toInt());
        return out.join(u' ');
    }
    // A click on the company's "Liberado" box; false when the grid refused it.
    bool tick(int company, bool on)
    {
        data::Dataset &q = companies();
        const int empresa = q.findField(QStringLiteral("EMPRESA")).index();
        int row = 0;
        while (row < q.rowCount() && q.value(row, empresa).toInt() != company)
            ++row;
        auto *model = detail->tsProducao->grdEmpresas->gridModel();
        return model->setData(model->index(row, model->columnOf(QStringLiteral("LIBERADO"))), on ? Qt::Checked : Qt::Unchecked,
                              Qt::CheckStateRole);
    }
    bool save()
    {
        try {
            detail->Grava();
            return true;
        } catch (const Abort &) {
            return false;
        }
    }
    std::string lines(int order = 100)
    {
        return rows("id_ordem_venda_linha_producao, codigo_empresa", "velta_ven.ordem_venda_linha_producao", order);
    }
    std::string distribution()
    {
        return rows("id_item_distribuicao_producao, codigo_empresa", "velta_ven.item_distribuicao_producao", 100);
    }
    static QString withdrawalQuestion(const char *company)
    {
        return QStringLiteral("Existe Distribuição feita para a Empresa \"%1\"!\n"
                              "Deseja desmarcá-la e excluir os itens distribuídos relativos a esta Empresa?")
            .arg(QString::fromUtf8(company));
    }

};

} // namespace

// Only companies with an active production line are listed, by code, with their name and
// federal inspection number; company 4 is not, though the order names it. The picture on
// request: producao.png.
TEST_F(ProducaoTest, ListsTheCompaniesWithAnActiveLine)
{
    editOrder();
    ASSERT_TRUE(detail->tsProducao->grdEmpresas->isVisible());
    EXPECT_EQ(grid(), QStringLiteral("1:1 3:0"));
    companies().first();
    EXPECT_EQ(companies().field(QStringLiteral("RAZAO_SOCIAL")).asString(), QStringLiteral("Frigorífico Teste S.A."));
    EXPECT_EQ(companies().field(QStringLiteral("SIF")).asString(), QStringLiteral("1234"));
    EXPECT_EQ(companies().field(QStringLiteral("CODIGO_EMPRESA")).asString(), QStringLiteral("1"));
    companies().next();
    EXPECT_TRUE(companies().field(QStringLiteral("CODIGO_EMPRESA")).isNull());
    // The tab as the user sees it, on request.
    EXPECT_TRUE(saveScreenshot(detail, QStringLiteral("producao.png")));

    // The companies come from the proforma when the company uses proformas: the boxes are
    // read only.
    auto *model = detail->tsProducao->grdEmpresas->gridModel();
    const int liberado = model->columnOf(QStringLiteral("LIBERADO"));
    EXPECT_TRUE(model->isColumnEditable(liberado));
    db.execSuperuser("UPDATE velta_ven.parametro_exportacao SET utiliza_proforma = 1");
    detail->AtualizaParametros();
    EXPECT_FALSE(model->isColumnEditable(liberado));

    // Without the company's distribution the grid is not shown.
    record().cancel();
    db.execSuperuser("UPDATE velta_ven.parametro_exportacao SET distribui_producao_encomendada = 0");
    editOrder();
    EXPECT_FALSE(detail->tsProducao->grdEmpresas->isVisible());
}

// Release, withdraw and release again: each is written at once (another session sees it),
// with a key of its own, and a company without distribution is withdrawn without a question.
TEST_F(ProducaoTest, EachChangeIsWrittenAtOnce)
{
    editOrder();
    db.execSuperuser("DELETE FROM velta_ven.item_distribuicao_producao WHERE codigo_empresa = 3");
    ASSERT_TRUE(tick(3, true));
    EXPECT_EQ(lines(), "1|1;2|4;1001|3");
    ASSERT_TRUE(tick(3, false));
    EXPECT_EQ(lines(), "1|1;2|4");
    ASSERT_TRUE(tick(3, true));
    EXPECT_EQ(lines(), "1|1;2|4;1002|3");
    EXPECT_EQ(grid(), QStringLiteral("1:1 3:1"));
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    // Nothing of it waits for the order's save.
    EXPECT_FALSE(companies().updatesPending());
}

// Withdrawing a company with distributed production asks first: No keeps the box checked
// and every row; Yes deletes the line and that company's distribution only. A company
// released in the same visit is found by its code too (its distribution was made meanwhile).
TEST_F(ProducaoTest, WithdrawalWithDistributionAsks)
{
    editOrder();
    dialogs.answer(DialogResult::No);
    tick(1, false);
    EXPECT_EQ(dialogs.texts(), QStringList{withdrawalQuestion("Frigorífico Teste S.A.")});
    EXPECT_EQ(dialogs.last().kind, MessageKind::Question);
    EXPECT_EQ(dialogs.last().caption, Dialogs::confirmationCaption());
    EXPECT_EQ(grid(), QStringLiteral("1:1 3:0"));
    EXPECT_EQ(lines(), "1|1;2|4");
    EXPECT_EQ(distribution(), "1|1;2|1;3|3");

    dialogs.clear();
    dialogs.answer(DialogResult::Yes);
    ASSERT_TRUE(tick(1, false));
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_EQ(grid(), QStringLiteral("1:0 3:0"));
    EXPECT_EQ(lines(), "2|4");
    EXPECT_EQ(distribution(), "3|3");

    // Company 3, released in this visit.
    ASSERT_TRUE(tick(3, true));
    dialogs.clear();
    dialogs.answer(DialogResult::Yes);
    ASSERT_TRUE(tick(3, false));
    EXPECT_EQ(dialogs.texts(), QStringList{withdrawalQuestion("Produtora Três Ltda.")});
    EXPECT_EQ(lines(), "2|4");
    EXPECT_EQ(distribution(), "");
}

// Without the update right the grid is off and a change is refused with the right's
// message; in a consultation it is off and a change does nothing. Nothing is written.
TEST_F(ProducaoTest, NothingWrittenWithoutTheRightOrInAConsultation)
{
    db.execSuperuser("INSERT INTO velta.direito_programa (usuario, programa, no_update) VALUES ('velta_app', 7313, 1)");
    execOk(conn.get(), "SELECT pkg_velta.set_programa(7313)");
    list->openOrders(1.0, 100.0, QStringLiteral("C"), QStringLiteral("AB"));
    struct Opening
    {
        const char *name;
        std::function<void()> open;
        bool refusedWithMessage;
    };
    const Opening openings[] = {
        {"consultation", [this] { detail->Consulta(); }, false},
        {"without the update right", [this] { detail->AlteraRegistro(record()); }, true},
    };
    for (const Opening &o : openings) {
        SCOPED_TRACE(o.name);
        bool gridOff = false;
        bool boxesLocked = false;
        QTimer::singleShot(0, [&] {
            showTab();
            gridOff = !detail->tsProducao->grdEmpresas->isEnabled();
            tick(3, true);
            boxesLocked = grid() == QStringLiteral("1:1 3:0");
            // Forced past the grid, the dataset refuses too.
            guard(detail, [&] {
                companies().last();
                companies().edit();
                companies().field(QStringLiteral("LIBERADO")).setValue(1);
                companies().post();
            });
            detail->close();
        });
        o.open();
        EXPECT_TRUE(gridOff);
        EXPECT_TRUE(boxesLocked);
        EXPECT_EQ(lines(), "1|1;2|4");
        EXPECT_EQ(!errors.isEmpty(), o.refusedWithMessage) << errors.join(u'|').toStdString();
    }
}

// A new order is not in the database yet: its releases stay in the grid and its save
// writes them in its transaction (a failed save none); the save counts them for its check.
TEST_F(ProducaoTest, NewOrderStoresItsCompaniesAtItsSave)
{
    editOrder();
    detail->B_Novo->click();
    ASSERT_EQ(record().state(), data::DatasetState::Insert);
    const int order = record().field(QStringLiteral("ID_ORDEM_VENDA")).asInt();
    record().field(QStringLiteral("CODIGO_PAIS")).setValue(156.0);
    showTab();
    EXPECT_EQ(grid(), QStringLiteral("1:0 3:0"));
    // None released: refused with the save's message.
    record().field(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Nova"));
    EXPECT_FALSE(save());
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral("É necessário selecionar pelo menos uma empresa para liberar a produção!")});

    showTab();
    ASSERT_TRUE(tick(3, true));
    ASSERT_TRUE(tick(1, true));
    ASSERT_TRUE(tick(1, false));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_EQ(lines(order), "");
    // A failed save writes none of them.
    record().field(QStringLiteral("DESCRICAO")).setValue(QString());
    EXPECT_FALSE(save());
    EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.ordem_venda_linha_producao WHERE id_ordem_venda = "
                     + std::to_string(order)),
              "0");
    EXPECT_EQ(grid(), QStringLiteral("1:0 3:1"));
    record().field(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Nova"));
    ASSERT_TRUE(save()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(lines(order), "1001|3");
    // The grid holds the stored key: a withdrawal now deletes the row at once.
    record().edit();
    ASSERT_TRUE(tick(3, false));
    EXPECT_EQ(lines(order), "");
}

// A new order taking over a proforma shows the proforma's producing companies released
// (in memory only) and its save stores them.
TEST_F(ProducaoTest, NewOrderShowsTheTakenProformasCompanies)
{
    editOrder();
    detail->B_Novo->click();
    const int order = record().field(QStringLiteral("ID_ORDEM_VENDA")).asInt();
    showTab();
    detail->takeProducingCompaniesFrom(10);
    EXPECT_EQ(grid(), QStringLiteral("1:0 3:1"));
    EXPECT_EQ(lines(order), "");
    record().field(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Com proforma"));
    record().field(QStringLiteral("CODIGO_PAIS")).setValue(156.0);
    ASSERT_TRUE(save()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(rows("codigo_empresa", "velta_ven.ordem_venda_linha_producao", order), "3");
}

// A stored order taking over a proforma shows its companies in memory; giving the proforma
// back at the save (No to the products question) shows the order's own again.
TEST_F(ProducaoTest, ProformaGivenBackShowsTheOrdersCompanies)
{
    db.execSuperuser("UPDATE velta_ven.parametro_exportacao SET utiliza_proforma = 1");
    editOrder();
    record().field(QStringLiteral("NUMERO_PROFORMA")).setValue(QStringLiteral("PF-10"));
    ASSERT_TRUE(detail->tsVenda->edtProformaExit()) << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(grid(), QStringLiteral("1:0 3:1"));
    dialogs.answer(DialogResult::No);
    EXPECT_FALSE(save());
    EXPECT_EQ(grid(), QStringLiteral("1:1 3:0"));
    EXPECT_EQ(lines(), "1|1;2|4");
}

// A failed write: the database's message followed by what failed goes to the error dialog,
// the row stays in edit state and the box as the user left it.
TEST_F(ProducaoTest, FailedWritesTellWhatFailed)
{
    editOrder();
    // Another session released company 3 meanwhile: the insert breaks the one-row rule.
    db.execSuperuser("INSERT INTO velta_ven.ordem_venda_linha_producao (id_ordem_venda_linha_producao, id_ordem_venda, "
                     "codigo_empresa) VALUES (50, 100, 3)");
    EXPECT_FALSE(tick(3, true));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("uq_ordem_venda_linha_producao_empresa\"Problemas ao inserir a Linha!")))
        << errors[0].toStdString();
    EXPECT_TRUE(companies().isEditing());
    // The save posts the change the grid holds first: it fails again and nothing is saved.
    record().field(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Não gravada"));
    EXPECT_THROW(detail->Grava(), data::DbError);
    EXPECT_EQ(stored("SELECT descricao FROM velta_ven.ordem_venda WHERE id_ordem_venda = 100"), "Duas produtoras");
    companies().cancel();

    errors.clear();
    db.execSuperuser("CREATE FUNCTION velta_ven.recusa() RETURNS trigger LANGUAGE plpgsql AS "
                     "$$BEGIN RAISE EXCEPTION 'linha em uso'; END$$;"
                     "CREATE TRIGGER recusa BEFORE DELETE ON velta_ven.ordem_venda_linha_producao "
                     "FOR EACH ROW EXECUTE FUNCTION velta_ven.recusa()");
    dialogs.answer(DialogResult::Yes);
    EXPECT_FALSE(tick(1, false));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("linha em usoProblemas ao eliminar a Empresa!"))) << errors[0].toStdString();
    EXPECT_TRUE(companies().isEditing());
    // The distribution went back with the line.
    EXPECT_EQ(distribution(), "1|1;2|1;3|3");
    EXPECT_EQ(lines(), "1|1;2|4;50|3");
}
