// The export order workplace as the host opens it: after DBSync, the list of the session's
// company, maximised, in the session's language; one list however often it is asked for; a
// modal one freed when closed, a non-modal one at LibExit.
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "entry/Workplace.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "ScreenFixture.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QToolButton>

using namespace velta::entry;
using namespace velta::screens::export_order;

using namespace velta;
using namespace velta::test;

namespace {

// Two companies with export parameters and an open order each.
const char *const Fixture = R"SQL(
SET session_replication_role = replica;
INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES
  (1, 'Matriz S.A.', 'Matriz'), (2, 'Filial Ltda.', 'Filial');
INSERT INTO velta.usuario_empresa (usuario, codigo_empresa) VALUES ('velta_app', 1), ('velta_app', 2);
INSERT INTO velta_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO velta.config_velta (id_config_velta, moeda_nacional) VALUES (1, 1);
INSERT INTO velta_ven.parametro_exportacao (codigo_empresa) VALUES (1), (2);
INSERT INTO velta_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, categoria, data_criacao) VALUES
  (100, 1, 'Da matriz', 'C', '2024-02-01'), (400, 2, 'Da filial', 'C', '2024-02-04');
)SQL";

class WorkplaceTest : public ScreenFixture
{
protected:
    // The host's hand-over for a session of the company in English.
    void SetUp() override
    {
        db.execSuperuser(Fixture);
        conn = db.connectApp("velta_app", true, 2);
        execOk(conn.get(), "INSERT INTO velta.velta_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1)");
        DBSync(nullptr, conn.get(), nullptr);
    }
};

} // namespace

// Catches a workplace on another company than the session's, not maximised, in Portuguese,
// or a second list (and a second detail screen) for a second call.
TEST_F(WorkplaceTest, ShowsTheSessionsCompanyMaximisedOnce)
{
    showWorkplace(false);
    TF_OrdemVendaExportacao *list = F_OrdemVendaExportacao;
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(list->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(list->cbEmpresa->keyValue().toDouble(), 2.0);
    EXPECT_EQ(column(list->MainTable, QStringLiteral("ID_ORDEM_VENDA")), QStringList{QStringLiteral("400")});
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Export Sales Order"));
    EXPECT_EQ(list->B_LocalizaInvoice->text(), QStringLiteral("&Advanced Search"));
    EXPECT_TRUE(list->B_LocalizaInvoice->isVisible());

    showWorkplace(false);
    EXPECT_EQ(F_OrdemVendaExportacao, list);
    EXPECT_EQ(ModuleApplication->screenCount(), 1);
}

// Catches a modal workplace left behind after the user closed it.
TEST_F(WorkplaceTest, ModalListIsFreedWhenClosed)
{
    // The list's statements let events through before it is shown: wait for the modal list.
    bool shown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, qApp, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = modal == F_OrdemVendaExportacao;
            modal->close();
        }
    });
    closer.start(10);
    showWorkplace(true);
    closer.stop();
    EXPECT_TRUE(shown);
    EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
    EXPECT_EQ(ModuleApplication->screenCount(), 0);
}
