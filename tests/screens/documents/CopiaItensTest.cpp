// The "Copiar Itens" dialog on a small fixture (copia_fixture.sql): what a copy writes, the
// ticks and their buttons, which source orders are offered or accepted, a new order stored
// before its first copy, the routine's refusal shown to the user, and the dialog left empty.
#include "data/Connection.h"
#include "data/Dataset.h"
#include "data/SharedRoutines.h"
#include "framework/core/NumEdit.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "ScreenFixture.h"
#include "screens/documents/U_OrdemVendaExportacaoCopia.h"
#include "translations/Language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace velta;
using namespace velta::framework::core;
using namespace velta::framework::search;
using namespace velta::screens::documents;
using namespace velta::test;

namespace {

const QString CopiedText = QStringLiteral("Produto(s) copiado(s) com sucesso!");
const QString NoneTickedText =
    QStringLiteral("ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique.");
const QString FailedText = QStringLiteral("ATENÇÃO: Não foi possível copiar os produtos! Ocorreu o seguinte erro: ");

class CopiaItensTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        startModule(VELTA_COPIA_FIXTURE);
        dialog = std::make_unique<TF_OrdemVendaExportacaoCopia>();
        order.setConnection(&data::moduleConnection());
        order.setSql(QStringLiteral("SELECT id_ordem_venda, codigo_empresa, descricao, categoria"
                                    "  FROM velta_ven.ordem_venda WHERE id_ordem_venda = :id"));
        order.setCachedUpdates(true);
        order.setUpdateTable(QStringLiteral("velta_ven.ordem_venda"));
        order.fieldDef(QStringLiteral("ID_ORDEM_VENDA")).updateFlags =
            data::UpdateFlag::InUpdate | data::UpdateFlag::InWhere | data::UpdateFlag::InKey;
    }
    void TearDown() override
    {
        dialog.reset();
        order.close();
        ScreenFixture::TearDown();
    }

    // The order being edited: an existing one in edit state.
    void editOrder(double id)
    {
        order.setParam(QStringLiteral("id"), id);
        order.open();
        ASSERT_EQ(order.recordCount(), 1);
        order.edit();
    }
    // A new order of company 1, in insert state and never stored.
    void newOrder(double id)
    {
        order.setParam(QStringLiteral("id"), -1);
        order.open();
        order.insert();
        order.field(QStringLiteral("ID_ORDEM_VENDA")).setValue(id);
        order.field(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
        order.field(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Nova"));
        order.field(QStringLiteral("CATEGORIA")).setValue(QStringLiteral("C"));
    }

    // Shows the dialog for the order and runs the steps in it; leaves it with the exit
    // button unless the steps did.
    void run(const std::function<void()> &steps, std::function<void()> storeNewOrder = {})
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            steps();
            if (dialog->isVisible())
                dialog->B_Sair->click();
        });
        dialog->Executa(order, std::move(storeNewOrder));
        EXPECT_TRUE(ran);
        EXPECT_FALSE(dialog->isVisible());
    }

    // Types the source order and leaves the box with Tab, as the user does.
    void typeOrder(const QString &text)
    {
        // After a nested dialog the window becomes active again only later.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        dialog->edtOrdemVenda->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(dialog->edtOrdemVenda->hasFocus());
        dialog->edtOrdemVenda->selectAll();
        QTest::keyClick(dialog->edtOrdemVenda, Qt::Key_Delete);
        QTest::keyClicks(dialog->edtOrdemVenda, text);
        QTest::keyClick(dialog->edtOrdemVenda, Qt::Key_Tab);
    }

    // Clicks the "Copiar" box of the row.
    void tick(int row)
    {
        framework::grid::TDBGrid *grid = dialog->grdItens;
        const QRect cell = grid->visualRect(grid->model()->index(row, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QStringList ticks() { return column(dialog->qryOrdemVendas, QStringLiteral("SELECIONADO")); }
    QStringList products() { return column(dialog->qryOrdemVendas, QStringLiteral("CODIGO_PRODUTO")); }

    // What the dialog shows: the source order, its description and its items' products.
    QString shown()
    {
        return QStringLiteral("%1|%2|%3")
            .arg(dialog->edtOrdemVenda->value())
            .arg(dialog->txtOrdemVenda->text(), products().join(u','));
    }

    // The products of an order's items, by key, as "product:key" from the database.
    std::string itemsOf(int id)
    {
        return scalar(conn.get(),
                      "SELECT string_agg(sequencial_produto || ':' || id_ordem_venda_item, ',' ORDER BY id_ordem_venda_item)"
                      "  FROM velta_ven.ordem_venda_item WHERE id_ordem_venda = $1",
                      {std::to_string(id)});
    }

    std::unique_ptr<TF_OrdemVendaExportacaoCopia> dialog;
    data::Dataset order;
};

// Catches a copy of the wrong items, of too few columns or into the wrong order, and a second
// copy that repeats the first: two of five ticked items are copied with new keys and all their
// columns (the label file's bytes too); then, with no tick, the copy is refused.
TEST_F(CopiaItensTest, CopiesExactlyTheTickedItemsThenRefusesWithoutTicks)
{
    editOrder(20);
    run([&] {
        typeOrder(QStringLiteral("10"));
        EXPECT_EQ(shown(), QStringLiteral("10|Origem cinco itens|101,102,103,104,105"));
        EXPECT_EQ(ticks(), QStringList({"0", "0", "0", "0", "0"}));
        tick(1);
        tick(3);
        EXPECT_EQ(ticks(), QStringList({"0", "1", "0", "1", "0"}));
        saveScreenshot(dialog.get(), QStringLiteral("copia_itens.png"));
        dialog->B_Novo->click();
        EXPECT_EQ(dialogs.texts(), QStringList{CopiedText});
        EXPECT_EQ(dialogs.last().kind, MessageKind::Information);
        EXPECT_EQ(shown(), QStringLiteral("0||"));
        EXPECT_TRUE(dialog->isVisible());

        dialogs.clear();
        dialog->B_Novo->click();
        EXPECT_EQ(dialogs.texts(), QStringList{NoneTickedText});
        EXPECT_EQ(dialogs.last().kind, MessageKind::Information);
    });
    EXPECT_EQ(itemsOf(20), "1:21,2:101,4:102");
    EXPECT_EQ(scalar(conn.get(), "SELECT count(*) FROM velta.clausula_in WHERE chave = 1"), "0");
    // Every column but the key and the order is the source item's.
    EXPECT_EQ(scalar(conn.get(),
                     "SELECT count(*) FROM (SELECT (to_jsonb(i) - 'id_ordem_venda_item' - 'id_ordem_venda')"
                     "  FROM velta_ven.ordem_venda_item i WHERE id_ordem_venda_item IN (12, 101)) t"
                     " HAVING count(DISTINCT t) = 1"),
              "2");
    EXPECT_EQ(scalar(conn.get(), "SELECT encode(arquivo_etiqueta, 'hex') FROM velta_ven.ordem_venda_item"
                                 " WHERE id_ordem_venda_item = 101"),
              "00ff10");
    EXPECT_EQ(itemsOf(10), "1:11,2:12,3:13,4:14,5:15");
}

// Catches buttons that skip rows, set the wrong value or leave the user on another row.
TEST_F(CopiaItensTest, MarkButtonsTickUntickAndInvertEveryRowAndKeepTheCurrentOne)
{
    editOrder(20);
    run([&] {
        // An empty list: nothing to do, nothing fails.
        dialog->btnMarcarTodos->click();
        EXPECT_EQ(ticks(), QStringList());

        typeOrder(QStringLiteral("10"));
        tick(0);
        dialog->qryOrdemVendas.moveTo(2);
        struct Case
        {
            QToolButton *button;
            QStringList expected;
        };
        const Case cases[] = {
            {dialog->btnInverterMarcacao, {"0", "1", "1", "1", "1"}},
            {dialog->btnMarcarTodos, {"1", "1", "1", "1", "1"}},
            {dialog->btnDesmarcarTodos, {"0", "0", "0", "0", "0"}},
            {dialog->btnInverterMarcacao, {"1", "1", "1", "1", "1"}},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.button->objectName().toStdString());
            c.button->click();
            EXPECT_EQ(ticks(), c.expected);
            EXPECT_EQ(dialog->qryOrdemVendas.recNo(), 2);
            EXPECT_EQ(dialog->grdItens->currentIndex().row(), 2);
        }
    });
}

// Catches a source order the user may not copy from: another company's order, the order
// itself or an unknown number shows no description and no items, and copying is refused;
// the company's other order is listed.
TEST_F(CopiaItensTest, TypedOrderOutsideTheCompanyOrTheOrderItselfShowsNothing)
{
    editOrder(20);
    run([&] {
        struct Case
        {
            const char *typed;
            const char *shown;
        };
        const Case cases[] = {
            {"10", "10|Origem cinco itens|101,102,103,104,105"},
            {"30", "30||"}, // company 2
            {"40", "40|A mais nova|"},
            {"20", "20||"}, // the order itself
            {"10", "10|Origem cinco itens|101,102,103,104,105"},
            {"999", "999||"},
            {"", "0||"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed);
            typeOrder(QString::fromLatin1(c.typed));
            EXPECT_EQ(shown(), QString::fromUtf8(c.shown));
            if (products().isEmpty()) {
                dialogs.clear();
                dialog->btnMarcarTodos->click();
                dialog->B_Novo->click();
                EXPECT_EQ(dialogs.texts(), QStringList{NoneTickedText});
            }
        }
    });
    EXPECT_EQ(itemsOf(20), "1:21");
}

// Catches a search that offers the order itself or another company's orders, in another
// order than newest first, or a choice that does not reach the box: F3 and the button open
// the company's other orders and the one picked is listed.
TEST_F(CopiaItensTest, SearchOffersOnlyTheCompanysOtherOrdersNewestFirst)
{
    editOrder(20);
    run([&] {
        for (bool f3 : {true, false}) {
            SCOPED_TRACE(f3);
            QStringList offered;
            bool searched = false;
            QTimer::singleShot(0, [&] {
                auto *search = qobject_cast<TF_PesquisaGlobal5 *>(QApplication::activeModalWidget());
                ASSERT_NE(search, nullptr);
                searched = true;
                offered = column(search->Query, QStringLiteral("Código"));
                EXPECT_TRUE(search->Panel1->isVisibleTo(search));
                EXPECT_EQ(search->ComboBox1->currentText(), QStringLiteral("Descrição"));
                EXPECT_EQ(search->ComboBox2->currentIndex(), 2); // "Contendo"
                search->Word_Search->setText(QStringLiteral("cinco"));
                QTest::keyClick(search->Word_Search, Qt::Key_Return);
            });
            if (f3) {
                dialog->edtOrdemVenda->setFocus();
                QTest::keyClick(dialog->edtOrdemVenda, Qt::Key_F3);
            } else {
                dialog->btnOrdem_Venda->click();
            }
            EXPECT_TRUE(searched);
            EXPECT_EQ(offered, QStringList({"40", "10"}));
            EXPECT_EQ(shown(), QStringLiteral("10|Origem cinco itens|101,102,103,104,105"));
            typeOrder(QString());
        }
    });
}

// Catches a copy into an order the database does not know yet: a new order is stored first,
// by the caller's function when given, else by posting and applying it; an order already
// stored is not stored again.
TEST_F(CopiaItensTest, NewOrderIsStoredBeforeItsFirstCopy)
{
    struct Case
    {
        const char *name;
        bool isNew;
        bool callerStores;
        int expectedCalls;
    };
    const Case cases[] = {{"default", true, false, 0}, {"caller", true, true, 1}, {"stored", false, true, 0}};
    double id = 500;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        if (c.isNew) {
            newOrder(id);
        } else {
            execOk(conn.get(), "INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria)"
                               " VALUES ($1, 1, 'Gravada', 'C')",
                   {std::to_string(int(id))});
            editOrder(id);
        }
        int calls = 0;
        std::function<void()> store;
        if (c.callerStores) {
            store = [&] {
                ++calls;
                order.post();
                order.applyUpdates();
                order.commitUpdates();
                order.edit();
            };
        }
        run([&] {
            typeOrder(QStringLiteral("10"));
            tick(4);
            dialog->B_Novo->click();
            EXPECT_EQ(dialogs.texts(), QStringList{CopiedText});
        }, store);
        dialogs.clear();
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_EQ(order.state(), data::DatasetState::Edit);
        EXPECT_EQ(scalar(conn.get(), "SELECT descricao FROM velta_ven.ordem_venda WHERE id_ordem_venda = $1",
                         {std::to_string(int(id))}),
                  c.isNew ? "Nova" : "Gravada");
        EXPECT_EQ(scalar(conn.get(), "SELECT string_agg(sequencial_produto::text, ',') FROM velta_ven.ordem_venda_item"
                                     " WHERE id_ordem_venda = $1",
                         {std::to_string(int(id))}),
                  "5");
        order.cancel();
        order.close();
    }
}

// Catches a refusal of the routine that is lost, or that empties the dialog: the order being
// edited is gone from the database, the routine's message is shown after the dialog's text and
// the source order and its ticks stay; nothing is copied.
TEST_F(CopiaItensTest, RoutineRefusalIsShownAndTheTicksStay)
{
    execOk(conn.get(), "INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria)"
                       " VALUES (50, 1, 'Apagada', 'C')");
    editOrder(50);
    run([&] {
        typeOrder(QStringLiteral("10"));
        tick(0);
        execOk(conn.get(), "DELETE FROM velta_ven.ordem_venda WHERE id_ordem_venda = 50");
        dialog->B_Novo->click();
        EXPECT_EQ(dialogs.texts(), QStringList{FailedText + QStringLiteral("A Ordem de Venda de destino 50 não existe.")});
        EXPECT_EQ(dialogs.last().kind, MessageKind::Error);
        EXPECT_EQ(shown(), QStringLiteral("10|Origem cinco itens|101,102,103,104,105"));
        EXPECT_EQ(ticks(), QStringList({"1", "0", "0", "0", "0"}));
    });
    EXPECT_EQ(scalar(conn.get(), "SELECT count(*) FROM velta_ven.ordem_venda_item WHERE id_ordem_venda_item > 100"), "0");
}

// Catches a dialog that keeps the last source order for the next use: the exit button, Esc
// and the window's close each leave it empty.
TEST_F(CopiaItensTest, EveryWayOutLeavesTheDialogEmpty)
{
    editOrder(20);
    const std::function<void()> ways[] = {
        [&] { dialog->B_Sair->click(); },
        [&] { QTest::keyClick(dialog->grdItens, Qt::Key_Escape); },
        [&] { dialog->close(); },
    };
    for (const auto &leave : ways) {
        run([&] {
            EXPECT_EQ(shown(), QStringLiteral("0||"));
            typeOrder(QStringLiteral("10"));
            tick(2);
            dialog->grdItens->setFocus();
            leave();
            EXPECT_FALSE(dialog->isVisible());
        });
        EXPECT_EQ(shown(), QStringLiteral("0||"));
    }
}

// Catches the record screen's own texts coming back over the dialog's when the language
// changes: the copy button, the title, the label, the column headings and the hints follow
// the language, and the save button stays hidden.
TEST_F(CopiaItensTest, TextsFollowTheLanguage)
{
    const auto texts = [&] {
        framework::grid::GridModel *model = dialog->grdItens->gridModel();
        QStringList out{dialog->windowTitle(), dialog->B_Novo->text(), dialog->B_Novo->toolTip(),
                        dialog->findChild<QLabel *>(QStringLiteral("lblOrdemVenda"))->text()};
        for (int c = 0; c < model->columnCount(); ++c)
            out << model->headerData(c, Qt::Horizontal).toString();
        out << dialog->btnInverterMarcacao->toolTip();
        return out;
    };
    EXPECT_EQ(texts(), QStringList({"Copiar Itens", "&Copiar", "Copiar itens", "Ordem Venda Origem", "Produto",
                                    "Descrição", "Copiar", "Inverter marcação das etiquetas da Linha de Produção"}));
    ASSERT_TRUE(selectLanguage(3));
    QApplication::processEvents(); // the windows hear of the change through posted events
    EXPECT_EQ(texts(), QStringList({"Copy Items", "&Copy", "Copy items", "Source Sales Order", "Product", "Description",
                                    "Copy", "Invert the marking of the labels of the Production Line"}));
    EXPECT_FALSE(dialog->B_Grava->isVisibleTo(dialog.get()));
    ASSERT_TRUE(selectLanguage(1));
    QApplication::processEvents();
    EXPECT_EQ(dialog->B_Novo->text(), QStringLiteral("&Copiar"));
}

} // namespace
