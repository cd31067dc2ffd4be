// The container dialog's "Produtos" tab over a stand-in container dialog: the columns and
// buttons by container kind and parameters, a line added and changed through the line
// dialog ("Item do Container") and its criteria dialog, and consultation and the access
// flags writing nothing (also no key repair). Pictures of the tab and both dialogs on request.
#include "ConteudoFixture.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "framework/editors/TDBLookupField.h"
#include "framework/editors/TDBCheckBox.h"
#include "framework/editors/TDBEdit.h"
#include "screens/order_lines/CriteriosContainer.h"
#include "screens/order_lines/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"
#include "screens/order_lines/U_OrdemVendaExportacaoDetalheContainerProduto.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace velta;
using namespace velta::framework::core;
using namespace velta::screens::order_lines;
using namespace velta::test;

namespace {

using LineDialog = TF_OrdemVendaExportacaoDetalheContainerProduto;

class ContainerProdutosTabTest : public ConteudoFixture
{
protected:
    ContainerProdutosTab &tab() { return *dialog().tab; }
    LineDialog &lineDialog() { return *tab().F_DetalheContainerProduto; }
    bool shown(const char *field)
    {
        framework::grid::GridModel *m = tab().grdProdutos->gridModel();
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->column(i).fieldName() == QLatin1String(field))
                return m->column(i).isVisible();
        return false;
    }

    // Runs inside once the line dialog is shown by the action, then closes it.
    bool inLineDialog(const std::function<void()> &action, const std::function<void(LineDialog &)> &inside)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            LineDialog &d = lineDialog();
            ran = d.isVisible();
            inside(d);
            for (int i = 0; i < 2 && d.isVisible(); ++i) {
                if (i == 1 && lines().isEditing())
                    lines().cancel();
                d.B_Sair->click();
            }
        });
        guard(owner.get(), action);
        return ran;
    }
};

// Catches a column shown against the parameters or the container's kind, and add or delete
// offered for a container with invoices or a shipping order.
TEST_F(ContainerProdutosTabTest, ColumnsAndButtonsFollowTheContainer)
{
    struct Case
    {
        int container;
        const char *transferencia;
        int fob;
        bool seq, quantidade, expedir, fobCols;
        bool inclui, altera, exclui;
    };
    const Case cases[] = {
        {60, "I", 1, false, true, false, true, true, true, true},
        {62, "F", 1, true, false, true, true, true, true, true},
        {61, "I", 0, false, false, false, false, false, true, false},
        {64, "I", 1, false, true, false, true, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.container);
        parametros[QStringLiteral("TIPO_TRANSFERENCIA")] = QString::fromLatin1(c.transferencia);
        parametros[QStringLiteral("UTILIZA_VALOR_BASE_FOB")] = c.fob;
        abre(c.container);
        tab().reabre();
        EXPECT_EQ(shown("SEQUENCIA_EMBARQUE"), c.seq);
        EXPECT_EQ(shown("QUANTIDADE"), c.quantidade);
        EXPECT_EQ(shown("LOCAL_EXPEDICAO"), c.expedir);
        for (const char *f : {"VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB", "VALOR_FRETE", "VALOR_TOTAL_FOB_TRANSFERENCIA"})
            EXPECT_EQ(shown(f), c.fobCols) << f;
        EXPECT_EQ(tab().btnIncluiItem->isEnabled(), c.inclui);
        EXPECT_EQ(tab().btnAlteraItem->isEnabled(), c.altera);
        EXPECT_EQ(tab().btnExcluiItem->isEnabled(), c.exclui);
    }
    if (screenshotsWanted()) {
        parametros[QStringLiteral("TIPO_TRANSFERENCIA")] = QStringLiteral("F");
        abre(62);
        dialog().show();
        tab().reabre();
        QApplication::processEvents();
        EXPECT_TRUE(saveScreenshot(&dialog(), QStringLiteral("container_produtos_tab.png")));
        dialog().hide();
    }
}

// Catches "Expedir" of a container of both kinds left unwritten until the row is left.
TEST_F(ContainerProdutosTabTest, ExpedirIsWrittenAtOnce)
{
    abre(62);
    tab().reabre();
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
    framework::grid::GridModel *m = tab().grdProdutos->gridModel();
    int column = 0;
    while (m->column(column).fieldName() != QLatin1String("LOCAL_EXPEDICAO"))
        ++column;
    ASSERT_TRUE(m->setData(m->index(lines().recNo(), column), QStringLiteral("L"), Qt::EditRole));
    QApplication::processEvents();
    EXPECT_EQ(lines().state(), data::DatasetState::Browse);
    EXPECT_EQ(stored("SELECT local_expedicao FROM velta_ven.container_produto WHERE id_container_produto = 2"), "L");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// Catches the line dialog not writing the new line, a local container's line not shipped
// locally, the contents not read again afterwards, and the criteria dialog not reaching the
// line's criteria.
TEST_F(ContainerProdutosTabTest, ALineAddedAndItsCriteriaThroughTheDialogs)
{
    abre(60);
    tab().reabre();
    ASSERT_TRUE(inLineDialog([&] { tab().btnIncluiItemClick(); }, [&](LineDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Item do Container"));
        EXPECT_EQ(lines().state(), data::DatasetState::Insert);
        EXPECT_EQ(row("LOCAL_EXPEDICAO").toString(), QStringLiteral("L"));
        set("CODIGO_PRODUTO", 501);
        EXPECT_TRUE(conteudo->BuscaDadosProduto());
        set("QUANTIDADE", 80);
        conteudo->CalculaTotalProduto();
        EXPECT_TRUE(saveScreenshot(&d, QStringLiteral("container_item_dialog.png")));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible()) << dialogs.texts().join(u'|').toStdString();
    }));
    EXPECT_EQ(storedLines(60).substr(storedLines(60).find('|')), "|1|1|11|80|2.3");
    EXPECT_EQ(lines().recordCount(), 1);
    EXPECT_DOUBLE_EQ(row("VALOR_TOTAL").toDouble(), 184);
    EXPECT_GE(totais, 1);

    // The criteria dialog of a line of container 62.
    abre(62);
    tab().reabre();
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 1));
    lines().edit();
    CriteriosContainer &criterios = lineDialog().criterios();
    criterios.open();
    TF_OrdemVendaExportacaoCriterioExpedicaoContainer &f = *lineDialog().F_Criterios;
    f.setSomenteLeitura(false);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Critério Expedição Container"));
    EXPECT_EQ(criterios.Q_Criterio.recordCount(), 1);
    EXPECT_EQ(criterios.Q_ProdutosCriterio.recordCount(), 2);
    EXPECT_TRUE(f.ckPermiteCarregarProducaoDia->isEnabled());
    EXPECT_TRUE(saveScreenshot(&f, QStringLiteral("container_criterio_dialog.png")));
    f.close();
    EXPECT_EQ(lines().state(), data::DatasetState::Edit);
    EXPECT_EQ(row("CRITERIOS").toString(), QStringLiteral("Sim"));
    lines().cancel();
    criterios.close();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// Catches the criteria reached from a line being changed without the line saved first, a
// criterion not written at once, and the line not left in edit state with its mark.
TEST_F(ContainerProdutosTabTest, CriteriaFromTheLineDialogSaveTheLineFirst)
{
    abre(62);
    tab().reabre();
    ASSERT_TRUE(lines().locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
    bool inCriteria = false;
    ASSERT_TRUE(inLineDialog([&] { tab().btnAlteraItemClick(); }, [&](LineDialog &d) {
        set("DESCRICAO_CLIENTE", QStringLiteral("Top sirloin steak"));
        QTimer::singleShot(0, [&] {
            TF_OrdemVendaExportacaoCriterioExpedicaoContainer &f = *d.F_Criterios;
            inCriteria = f.isVisible();
            // The line was saved before the criteria opened.
            EXPECT_EQ(stored("SELECT descricao_cliente FROM velta_ven.container_produto WHERE id_container_produto = 2"),
                      "Top sirloin steak");
            data::Dataset &c = d.criterios().Q_Criterio;
            f.btnIncluiItemClick();
            c.field(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(QDate(2026, 3, 1), QTime()));
            c.field(QStringLiteral("DATA_FINAL")).setValue(QDateTime(QDate(2026, 3, 9), QTime()));
            c.field(QStringLiteral("QUANTIDADE")).setValue(15);
            f.B_Sair->click();
        });
        d.btnCriteriosClick();
        EXPECT_EQ(lines().state(), data::DatasetState::Edit);
        EXPECT_EQ(row("CRITERIOS").toString(), QStringLiteral("Sim"));
        d.B_Grava->click();
    }));
    EXPECT_TRUE(inCriteria);
    EXPECT_EQ(stored("SELECT string_agg(concat_ws('|', id_container, codigo_empresa, sequencial_produto, quantidade::float8),"
                     " ',') FROM velta_ven.criterio_expedicao_container WHERE id_container_produto = 2"),
              "62|2|12|15");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(u'|').toStdString();
}

// Catches a way to write the contents past a consultation of the container dialog or its
// access flags: the buttons, their handlers called anyway, the key repair at show, and the
// line dialog opened from the tab.
TEST_F(ContainerProdutosTabTest, ConsultationAndAccessFlagsWriteNothing)
{
    struct Case
    {
        const char *name;
        bool consultation;
        int noInsert, noUpdate, noDelete;
        bool addOn, deleteOn;
        bool repaired;
    };
    const Case cases[] = {
        {"consultation", true, 0, 0, 0, false, false, false},
        {"no update", false, 0, 1, 0, false, false, false},
        {"no insert", false, 1, 0, 0, false, true, true},
        {"no delete", false, 0, 0, 1, true, false, true},
    };
    execOk(conn.get(), "SELECT pkg_velta.set_programa(7313)");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db.execSuperuser("UPDATE velta_ven.criterio_expedicao_container SET id_container_produto = NULL WHERE id_container = 63;"
                         " UPDATE velta_ven.container_produto SET id_container_produto = NULL WHERE id_container = 63;"
                         " DELETE FROM velta.direito_programa; INSERT INTO velta.direito_programa (usuario, programa,"
                         " no_insert, no_update, no_delete) VALUES ('velta_app', 7313, "
                         + std::to_string(c.noInsert) + ", " + std::to_string(c.noUpdate) + ", " + std::to_string(c.noDelete) + ")");
        abre(63);
        const std::string before = storedLines(63);
        bool ran = false;
        dialogs.clear();
        QTimer::singleShot(0, [&] {
            ran = true;
            QApplication::processEvents();
            ContainerProdutosTab &t = tab();
            EXPECT_EQ(t.btnIncluiItem->isEnabled(), c.addOn);
            EXPECT_EQ(t.btnExcluiItem->isEnabled(), c.deleteOn);
            EXPECT_EQ(stored("SELECT count(*) FROM velta_ven.container_produto WHERE id_container = 63"
                             " AND id_container_produto IS NULL"),
                      c.repaired ? "0" : "2");
            const std::string shown = storedLines(63);
            if (!c.deleteOn)
                guard(owner.get(), [&] { t.btnExcluiItemClick(); });
            if (!c.addOn)
                guard(owner.get(), [&] { t.btnIncluiItemClick(); });
            EXPECT_TRUE(inLineDialog([&] { t.btnAlteraItemClick(); }, [&](LineDialog &d) {
                QApplication::processEvents();
                if (c.consultation || c.noUpdate) {
                    EXPECT_EQ(consultationWalk(&d), QStringList());
                }
                dialogs.answer(DialogResult::No);
            }));
            EXPECT_EQ(storedLines(63), shown);
            dialog().B_Sair->click();
        });
        if (c.consultation)
            dialog().ConsultaRegistro(*Q_Container);
        else
            dialog().AlteraRegistro(*Q_Container);
        ASSERT_TRUE(ran);
        if (c.consultation) {
            EXPECT_EQ(storedLines(63), before);
        }
    }
}

} // namespace
