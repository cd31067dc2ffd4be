// The export order list and the order record it holds, on a small fixture: situations and
// categories, the weeks, the "Integração" column, the computed columns and substitutions,
// the presentation after opening, the writer, and the actions that are still switched off.
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "framework/editors/TDBLookupComboBox.h"
#include "framework/editors/TRadioGroup.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/TDBGrid.h"
#include "framework/search/C_FiltroGlobal2.h"
#include "ScreenFixture.h"
#include "screens/export_order/OrdemVendaExportacaoSql.h"
#include "screens/export_order/U_OrdemVendaExportacao.h"
#include "screens/export_order/U_OrdemVendaExportacaoDetalhe.h"
#include "screens/export_order/VendaSql.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

using namespace velta::entry;
using namespace velta::framework::core;
using namespace velta::framework::editors;
using namespace velta::framework::grid;
using namespace velta::framework::search;
using namespace velta::screens::export_order;

using namespace velta;
using namespace velta::test;

// Readable values in failure messages.
void PrintTo(const QVariant &value, std::ostream *os)
{
    *os << (value.isValid() ? value.toString().toStdString() : std::string("<null>"));
}

namespace {

class OrdemVendaExportacaoTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        startModule(VELTA_EXPORT_LIST_FIXTURE);
        list = std::make_unique<TF_OrdemVendaExportacao>();
    }
    void TearDown() override
    {
        list.reset();
        ScreenFixture::TearDown();
    }

    // The list as the user first sees it: company 1, open orders with contract.
    TF_OrdemVendaExportacao &shown()
    {
        list->show();
        QApplication::processEvents();
        return *list;
    }

    // What the query screen does: open the record without showing the list.
    data::Dataset &record(double company, double chave, const QString &categoria = QStringLiteral("C"),
                          const QString &situacao = QStringLiteral("AB"))
    {
        list->openOrders(company, chave, categoria, situacao);
        return list->MainTable;
    }

    std::string dbValue(const std::string &column, int order)
    {
        return scalar(conn.get(), "SELECT " + column + "::text FROM velta_ven.ordem_venda WHERE id_ordem_venda = $1",
                      {std::to_string(order)});
    }

    bool integracaoShown() const
    {
        auto *m = list->grdOV->gridModel();
        return m->isColumnVisible(m->columnOf(QStringLiteral("STATUS_INTEGRACAO")));
    }

    std::unique_ptr<TF_OrdemVendaExportacao> list;
};

} // namespace

// Each situation and category lists exactly its orders, newest first; the filter is the
// statement's, so an order of the other category is not reached through CHAVE either.
TEST_F(OrdemVendaExportacaoTest, SituationsAndCategories)
{
    auto &s = shown();
    EXPECT_EQ(column(s.MainTable, "ID_ORDEM_VENDA"), QStringList{"100"});
    struct Case { int situacao; int categoria; QStringList orders; };
    const std::vector<Case> cases = {
        {0, 0, {"100"}},
        {1, 0, {"200"}},
        {2, 0, {"200", "100"}},
        {0, 1, {"300"}},
        {1, 1, {}},
        {2, 1, {"300"}},
    };
    for (const auto &c : cases) {
        s.rgSituacao->setItemIndex(c.situacao);
        s.rgCategoria->setItemIndex(c.categoria);
        s.B_LocalizaClick();
        EXPECT_EQ(column(s.MainTable, "ID_ORDEM_VENDA"), c.orders) << c.situacao << " " << c.categoria;
    }
    // Clicking a radio button runs Localiza by itself.
    s.rgSituacao->button(2)->click();
    s.rgCategoria->button(0)->click();
    EXPECT_EQ(column(s.MainTable, "ID_ORDEM_VENDA"), (QStringList{"200", "100"}));

    struct Key { double chave; QString categoria; QString situacao; int rows; };
    for (const Key &k : std::vector<Key>{{300, "C", "AB", 0}, {300, "S", "AB", 1}, {200, "C", "A", 0},
                                         {200, "C", "F", 1}, {100, "C", "F", 0}, {400, "C", "AB", 0}})
        EXPECT_EQ(record(1, k.chave, k.categoria, k.situacao).recordCount(), k.rows) << k.chave << " " << k.situacao.toStdString();
}

// The week list holds exactly 52 weeks, week 1 first: from the creation on (the list is
// not shown when the query screen uses it) and after the show's fill.
TEST_F(OrdemVendaExportacaoTest, FiftyTwoWeeks)
{
    data::Dataset &w = list->cdsSemanas;
    ASSERT_TRUE(w.isActive());
    EXPECT_EQ(w.recordCount(), 52);
    shown();
    ASSERT_EQ(w.recordCount(), 52);
    EXPECT_EQ(w.recNo(), 0);
    EXPECT_EQ(w.field(QStringLiteral("NUMERO_SEMANA")).asInt(), 1);
    EXPECT_EQ(w.field(QStringLiteral("SEMANA")).asString(), QStringLiteral("Week 01"));
    EXPECT_EQ(column(w, "SEMANA").last(), QStringLiteral("Week 52"));
    EXPECT_EQ(column(w, "NUMERO_SEMANA").at(8), QStringLiteral("9"));
    EXPECT_EQ(column(w, "SEMANA").at(8), QStringLiteral("Week 09"));
}

// The "Integração" column follows the listed company's parameter at every opening.
TEST_F(OrdemVendaExportacaoTest, IntegracaoColumnFollowsTheParameter)
{
    auto &s = shown();
    EXPECT_TRUE(integracaoShown());
    s.cbEmpresa->setKeyValue(2.0);
    s.B_LocalizaClick();
    ASSERT_EQ(s.MainTable.recordCount(), 1);
    EXPECT_FALSE(integracaoShown());
    db.execSuperuser("UPDATE velta_ven.parametro_exportacao SET utiliza_integracao_osgt = 1 WHERE codigo_empresa = 2");
    s.B_LocalizaClick();
    EXPECT_TRUE(integracaoShown());
    // An empty list hides it.
    s.rgCategoria->setItemIndex(1);
    s.B_LocalizaClick();
    EXPECT_FALSE(integracaoShown());
}

// An order of a company without export parameters is never loaded; an order of another
// company than the parameter neither.
TEST_F(OrdemVendaExportacaoTest, CompanyWithoutExportParametersIsNotLoaded)
{
    EXPECT_EQ(record(3, 500).recordCount(), 0);
    EXPECT_EQ(record(3, 0).recordCount(), 0);
    EXPECT_EQ(record(1, 500).recordCount(), 0);
    EXPECT_EQ(record(2, 400).recordCount(), 1);
    // Without the national currency configured nothing is loaded.
    db.execSuperuser("DELETE FROM velta.config_velta");
    EXPECT_EQ(record(2, 400).recordCount(), 0);
}

// The substitutions and computed columns of the record, order by order.
TEST_F(OrdemVendaExportacaoTest, ComputedColumns)
{
    struct Case { double company; double order; const char *field; QVariant expected; };
    const std::vector<Case> cases = {
        {1, 100, "TIPO_EXPORTACAO_OSGT", "08"},
        {1, 200, "TIPO_EXPORTACAO_OSGT", "03"},
        {1, 100, "PRE_PAGAMENTO", "P"},          // empty, company checks prepayment
        {1, 200, "PRE_PAGAMENTO", "F"},
        {2, 400, "PRE_PAGAMENTO", QVariant()},   // empty, company does not check
        {1, 100, "FECHAMENTO", QVariant()},
        {1, 200, "FECHAMENTO", "U - 03/03/2024 14:05:09"},
        {1, 100, "STATUS_INTEGRACAO", "REALIZADA"},
        {1, 200, "STATUS_INTEGRACAO", "PENDENTE"},
        {1, 300, "STATUS_INTEGRACAO", QVariant()},
        {1, 100, "QTD_INVOICE", 2.0},
        {1, 100, "CONTAINER", 3.0},
        {1, 200, "QTD_INVOICE", 1.0},
        {1, 200, "CONTAINER", 0.0},
        {1, 300, "CONTAINER", 0.0},
        {1, 200, "DESCRICAO_PRODUTO", "Produto número 00002, Produto número 00001"}, // in item order
        {1, 300, "DESCRICAO_PRODUTO", QVariant()},
        {1, 100, "NUMERO_PROFORMA", "PF-1"},
        {1, 100, "CUSTOMERS_NUMBER", "CN-1"},
        {1, 100, "IMPORTADOR_PROFORMA", "Importador Dez"},      // through the entity
        {1, 200, "IMPORTADOR_PROFORMA", "Importador do texto"}, // the proforma's own text
        {1, 100, "DESC_EMPRESA_FATURAMENTO", "Frigorífico Teste S.A."},
        {1, 100, "NOME_FANTASIA", "Frigoteste"},
        {1, 100, "CIFRA_MOEDA", "US$"},
        {1, 100, "CIFRA_MOEDA_NACIONAL", "R$"},
        {1, 100, "NUMERO_CONTRATO_PREFERENCIA", "123456789"},
        {1, 100, "NOME_BANCO_PREFERENCIA", "Banco Dois"},
        {1, 100, "NOME_BANCO", "Banco Um"},
        {1, 100, "DESCRICAO_TIPO_CONSIGNATARIO", "Nominal"},
        {1, 200, "DESCRICAO_TIPO_CONSIGNATARIO", "Ao Portador"},
        {1, 100, "DESCRICAO_TIPO_COMISSAO", "Conta Gráfica"},
        {1, 200, "DESCRICAO_TIPO_COMISSAO", "Deduzido da Fatura"},
        {1, 100, "RAZAO_SOCIAL_CONSIGNATARIO", "Consignatário Onze"},
        {1, 100, "RAZAO_SOCIAL_NOTIFICADO", "Notificado Doze"},
        {1, 100, "DESCRICAO_PAIS", "China"},
        {1, 100, "DESCRICAO_PORTO", "Xangai"},
        {1, 100, "NOME_COMPRADOR", "Comprador Vinte"},
        {1, 100, "UTILIZA_INTEGRACAO_OSGT", 1.0},
        {2, 400, "UTILIZA_INTEGRACAO_OSGT", 0.0},
    };
    for (const auto &c : cases) {
        // Order 300 is the one without contract.
        data::Dataset &t = record(c.company, c.order, c.order == 300 ? QStringLiteral("S") : QStringLiteral("C"));
        ASSERT_EQ(t.recordCount(), 1) << c.order;
        EXPECT_EQ(t.field(QString::fromLatin1(c.field)).value(), c.expected) << c.order << " " << c.field;
    }
}

// The product names are cut at 500 characters however many products the order has.
TEST_F(OrdemVendaExportacaoTest, ProductNamesCutAt500)
{
    const QString produtos = record(1, 100).field(QStringLiteral("DESCRICAO_PRODUTO")).asString();
    EXPECT_EQ(produtos.size(), 500);
    EXPECT_TRUE(produtos.startsWith(QStringLiteral("Produto número 00001, Produto número 00002, ")));
}

// After every opening: money formats, the masks of the row's company (contract mask with
// ";0"), none for a company without masks.
TEST_F(OrdemVendaExportacaoTest, PresentationAfterOpen)
{
    data::Dataset &t = record(1, 100);
    EXPECT_EQ(t.fieldDef(QStringLiteral("PERCENTUAL_COMISSAO")).displayFormat, QStringLiteral(",0.00"));
    EXPECT_EQ(t.fieldDef(QStringLiteral("VALOR_ADIANTAMENTO")).displayFormat, QStringLiteral(",0.00"));
    EXPECT_EQ(t.fieldDef(QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO")).editMask, QStringLiteral("999/9999"));
    EXPECT_EQ(t.fieldDef(QStringLiteral("NUMERO_CONTRATO_PREFERENCIA")).editMask, QStringLiteral("99.999.999-9;0"));
    record(2, 400);
    EXPECT_TRUE(t.fieldDef(QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO")).editMask.isEmpty());
    EXPECT_TRUE(t.fieldDef(QStringLiteral("NUMERO_CONTRATO_PREFERENCIA")).editMask.isEmpty());
}

// The export parameters: masks with ";0" (empty when not set), empty flags read 0; the
// head office's numbering.
TEST_F(OrdemVendaExportacaoTest, ExportParameters)
{
    db.execSuperuser("UPDATE velta_ven.parametro_exportacao SET mascara_numero_re = '9999', ultimo_numero_invoice = 41,"
                     " sufixo_numeracao_invoice = '/24' WHERE codigo_empresa = 1");
    data::Dataset p(&data::DataModule_Library->Database1);
    screens::export_order::openParametroExportacao(p, 1.0);
    ASSERT_EQ(p.recordCount(), 1);
    EXPECT_EQ(p.field(QStringLiteral("MASCARA_CONTRATO_CAMBIO")).asString(), QStringLiteral("99.999.999-9;0"));
    EXPECT_EQ(p.field(QStringLiteral("MASCARA_NUMERO_RE")).asString(), QStringLiteral("9999;0"));
    EXPECT_TRUE(p.field(QStringLiteral("MASCARA_NUMERO_SD")).isNull());
    EXPECT_EQ(p.field(QStringLiteral("PERMITE_VINC_CONTRATO_INVOICE")).value(), QVariant(0.0));
    EXPECT_EQ(p.field(QStringLiteral("OBRIGA_COMPRADOR_ORDEM_VENDA")).value(), QVariant(0.0));
    EXPECT_EQ(p.field(QStringLiteral("UTILIZA_INTEGRACAO_OSGT")).asInt(), 1);
    screens::export_order::openParametroExportacao(p, 3.0);
    EXPECT_EQ(p.recordCount(), 0);

    data::Dataset m(&data::DataModule_Library->Database1);
    screens::export_order::openParametroMatriz(m, 1.0);
    ASSERT_EQ(m.recordCount(), 1);
    EXPECT_EQ(m.field(QStringLiteral("ULTIMO_NUMERO_INVOICE")).asInt(), 41);
    EXPECT_EQ(m.field(QStringLiteral("SUFIXO_NUMERACAO_INVOICE")).asString(), QStringLiteral("/24"));
}

// Catches an empty text written by another program read as a value where the suite stores
// NULL: the export type's default, the proforma's importer name, the masks' ";0" and the
// list of bank texts give with '' exactly what they give with NULL. (The prepayment column's
// check refuses ''.)
TEST_F(OrdemVendaExportacaoTest, EmptyTextsReadAsNull)
{
    data::Dataset query(&data::DataModule_Library->Database1);
    auto recordField = [this](const char *field) {
        return [this, field] { return record(1, 100).field(QString::fromLatin1(field)).value(); };
    };
    auto parameterField = [&query](double company, const char *field) {
        return [&query, company, field] {
            screens::export_order::openParametroExportacao(query, company);
            return query.field(QString::fromLatin1(field)).value();
        };
    };
    struct Case { std::string update; std::function<QVariant()> read; QVariant expected; };
    const std::vector<Case> cases = {
        {"velta_ven.ordem_venda SET tipo_exportacao_osgt = %1 WHERE id_ordem_venda = 100",
         recordField("TIPO_EXPORTACAO_OSGT"), "08"},
        {"velta_ven.proforma SET importador = %1 WHERE id_proforma = 1", recordField("IMPORTADOR_PROFORMA"),
         "Importador Dez"},
        {"velta_ven.parametro_exportacao SET mascara_contrato_cambio = %1 WHERE codigo_empresa = 2",
         parameterField(2, "MASCARA_CONTRATO_CAMBIO"), QVariant()},
        {"velta_ven.parametro_exportacao SET mascara_numero_re = %1 WHERE codigo_empresa = 1",
         parameterField(1, "MASCARA_NUMERO_RE"), QVariant()},
        {"velta_ven.parametro_exportacao SET mascara_numero_sd = %1 WHERE codigo_empresa = 1",
         parameterField(1, "MASCARA_NUMERO_SD"), QVariant()},
        {"velta_ven.ordem_venda SET banco_exterior = %1 WHERE id_ordem_venda = 100",
         [&query] {
             query.close();
             query.setSql(QString::fromUtf8(screens::export_order::venda_sql::PesquisaBancoExterior));
             query.open();
             return QVariant(query.recordCount());
         },
         0},
    };
    for (const Case &c : cases) {
        for (const char *empty : {"NULL", "''"}) {
            db.execSuperuser("UPDATE " + QString::fromStdString(c.update).arg(QLatin1String(empty)).toStdString());
            EXPECT_EQ(c.read(), c.expected) << c.update << " with " << empty;
        }
    }
}

// Catches the filter's second WHERE after the list statement's own, which turned every
// filter into "Erro no Critério de Seleção!": the criteria join the statement's conditions,
// an OR among them stays inside (order 300 is of the other category), columns are reached
// through their expressions, a second filter replaces the first, and no criteria give the
// whole list back.
TEST_F(OrdemVendaExportacaoTest, FilterJoinsTheListStatementsConditions)
{
    auto &s = shown();
    s.rgSituacao->setItemIndex(2);
    s.B_LocalizaClick();
    ASSERT_EQ(column(s.MainTable, "ID_ORDEM_VENDA"), (QStringList{"200", "100"}));
    using Criteria = std::vector<framework::search::FilterCriterion>;
    struct Case { Criteria criteria; QStringList orders; };
    const std::vector<Case> cases = {
        {{{"E", "id_ordem_venda", "IGUAL", "200", ""}}, {"200"}},
        {{{"E", "numero_referencia_frigorifico", "INICIADO", "001", ""}, {"OU", "id_ordem_venda", "IGUAL", "300", ""}},
         {"100"}},
        {{{"E", "data_criacao", "ENTRE", "01/02/2024", "02/02/2024"},
          {"E", "numero_referencia_frigorifico", "FINALIZADO", "2/2024", ""}},
         {"200"}},
        {{{"E", "data_criacao", "ENTRE", "01/02/2024", "02/02/2024"}}, {"200", "100"}},
        // Output columns that the FROM list names otherwise: a name of several tables, a
        // computed text, a count.
        {{{"E", "descricao", "CONTENDO", "Fechada", ""}}, {"200"}},
        {{{"E", "importador_proforma", "IGUAL", "Importador do texto", ""}}, {"200"}},
        {{{"E", "qtd_invoice", "MAIOR", "1", ""}, {"OU", "descricao_produto", "NULO", "", ""}}, {"100"}},
        {{}, {"200", "100"}},
    };
    const char *criterionFields[] = {"conector", "campo", "operador", "valor1", "valor2"};
    for (const Case &c : cases) {
        dialogs.clear();
        // The screen's saved criteria go into the dialog, which only has to be confirmed.
        data::Dataset &saved = s.Q_Criterio_Filtro2;
        while (!saved.isEmpty())
            saved.deleteRecord();
        for (const framework::search::FilterCriterion &criterion : c.criteria) {
            saved.append();
            const QString values[] = {criterion.conector, criterion.campo, criterion.operador, criterion.valor1,
                                      criterion.valor2};
            for (int f = 0; f < 5; ++f)
                saved.field(QString::fromLatin1(criterionFields[f])).setValue(values[f]);
            saved.post();
        }
        QTimer::singleShot(0, [] {
            auto *dialog = qobject_cast<TF_FiltroGlobal2 *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->B_OK->click();
        });
        s.B_Filtro->click();
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
        EXPECT_EQ(column(s.MainTable, "ID_ORDEM_VENDA"), c.orders) << s.MainTable.sql().join(u'\n').toStdString();
    }
}

// Insert, modify and delete through UPD_MainTable with cached updates write the writer's
// columns only: the closure and the creation date set in the row never reach the table.
TEST_F(OrdemVendaExportacaoTest, WriterRoundTrip)
{
    data::Dataset &t = record(1, 0);
    // The writer alone: the header's defaults and checks belong to the save (their own tests).
    t.afterInsert = nullptr;
    t.beforePost = nullptr;
    auto set = [&t](const char *field, const QVariant &value) { t.field(QString::fromLatin1(field)).setValue(value); };
    auto apply = [&t] {
        t.applyUpdates();
        t.commitUpdates();
    };

    // Values of the writer's columns and the stored text each must give.
    struct Column { const char *field; QVariant value; std::string stored; };
    const std::vector<Column> written = {
        {"ID_ORDEM_VENDA", 900.0, "900"},
        {"CODIGO_EMPRESA", 1.0, "1"},
        {"DESCRICAO", QStringLiteral("Nova"), "Nova"},
        {"CATEGORIA", QStringLiteral("S"), "S"},
        {"CODIGO_CLIENTE", 10.0, "10"},
        {"tipo_comissao", QStringLiteral("R"), "R"},
        {"PERCENTUAL_COMISSAO", 3.25, "3.25"},
        {"SHIP_SEMANA_INICIO", 5.0, "5"},
        {"CODIGO_COMPRADOR", 20.0, "20"},
        {"TIPO_EXPORTACAO_OSGT", QStringLiteral("08"), "08"},
        {"OBSERVACAO_CONDICAO", QStringLiteral("Condição"), "Condição"},
    };
    // Set in the row, never written.
    const std::vector<Column> kept = {
        {"USUARIO_CONCLUSAO_EXPEDICAO", QStringLiteral("X"), "<null>"},
        {"DATA_CONCLUSAO_EXPEDICAO", QDateTime(QDate(2020, 1, 1), QTime(1, 2, 3)), "<null>"},
        {"SITUACAO_CONCLUSAO_EXPEDICAO", 1.0, "<null>"},
        {"DATA_CRIACAO", QDateTime(QDate(2000, 1, 1), QTime()), "today"},
    };
    t.append();
    for (const auto &c : written)
        set(c.field, c.value);
    for (const auto &c : kept)
        set(c.field, c.value);
    t.post();
    apply();
    for (const auto &c : written)
        EXPECT_EQ(dbValue(QString::fromLatin1(c.field).toLower().toStdString(), 900), c.stored) << c.field;
    for (const auto &c : kept) {
        const std::string column = QString::fromLatin1(c.field).toLower().toStdString();
        if (c.stored == "today")
            EXPECT_EQ(dbValue("(" + column + "::date = current_date)", 900), "true") << c.field;
        else
            EXPECT_EQ(dbValue(column, 900), c.stored) << c.field;
    }

    // Modify the closed order 200: the writer's columns change, its closure stays.
    ASSERT_TRUE(t.locate(QStringLiteral("ID_ORDEM_VENDA"), 200.0));
    t.edit();
    set("DESCRICAO", QStringLiteral("Alterada"));
    set("CODIGO_CLIENTE", QVariant());
    set("USUARIO_CONCLUSAO_EXPEDICAO", QStringLiteral("Y"));
    set("DATA_CONCLUSAO_EXPEDICAO", QVariant());
    set("DATA_CRIACAO", QDateTime(QDate(2000, 1, 1), QTime()));
    t.post();
    apply();
    EXPECT_EQ(dbValue("descricao", 200), "Alterada");
    EXPECT_EQ(dbValue("codigo_cliente", 200), "<null>");
    EXPECT_EQ(dbValue("usuario_conclusao_expedicao", 200), "U");
    EXPECT_EQ(dbValue("data_conclusao_expedicao", 200), "2024-03-03 14:05:09");
    EXPECT_EQ(dbValue("data_criacao", 200), "2024-02-02 00:00:00");
    EXPECT_EQ(dbValue("descricao", 100), "Aberta com contrato");

    // A new key moves the row: modify finds it by the old key.
    ASSERT_TRUE(t.locate(QStringLiteral("ID_ORDEM_VENDA"), 900.0));
    t.edit();
    set("ID_ORDEM_VENDA", 901.0);
    t.post();
    apply();
    EXPECT_EQ(dbValue("descricao", 900), "<none>");
    EXPECT_EQ(dbValue("descricao", 901), "Nova");

    // Delete removes the row of the old key only.
    t.deleteRecord();
    apply();
    EXPECT_EQ(dbValue("descricao", 901), "<none>");
    EXPECT_EQ(scalar(conn.get(), "SELECT count(*) FROM velta_ven.ordem_venda"), "5");
}

// Novo, Altera and Exclui follow the rows and the rights, their menu items with them; the
// advanced search is always on (it needs no listed row); print is hidden; Sair stands
// after the advanced search.
TEST_F(OrdemVendaExportacaoTest, RecordButtonsFollowRowsAndRights)
{
    auto &s = shown();
    auto check = [&s](bool novo, bool altera, bool exclui, const char *when) {
        EXPECT_EQ(s.B_Novo->isEnabled(), novo) << when;
        EXPECT_EQ(s.B_Altera->isEnabled(), altera) << when;
        EXPECT_EQ(s.B_Exclui->isEnabled(), exclui) << when;
        EXPECT_EQ(s.Novo1->isEnabled(), novo) << when;
        EXPECT_EQ(s.Altera1->isEnabled(), altera) << when;
        EXPECT_EQ(s.Exclui1->isEnabled(), exclui) << when;
        EXPECT_TRUE(s.B_LocalizaInvoice->isEnabled()) << when;
    };
    ASSERT_FALSE(s.MainTable.isEmpty());
    check(true, true, true, "after show");
    s.Ativa_Desativa_Botoes();
    s.B_LocalizaClick();
    check(true, true, true, "after Localiza");
    s.rgCategoria->setItemIndex(1);
    s.rgSituacao->setItemIndex(1);
    s.B_LocalizaClick();
    ASSERT_TRUE(s.MainTable.isEmpty());
    check(true, false, false, "without rows");
    // Without the insert and delete rights (read when the list is shown); the update right
    // does not switch Altera off: the record opens read-only.
    db.execSuperuser("INSERT INTO velta.direito_programa (usuario, programa, no_insert, no_update, no_delete) "
                     "VALUES ('velta_app', 7314, 1, 1, 1)");
    execOk(conn.get(), "SELECT pkg_velta.set_programa(7314)");
    s.hide();
    shown();
    s.rgCategoria->setItemIndex(0);
    s.rgSituacao->setItemIndex(0);
    s.B_LocalizaClick();
    ASSERT_FALSE(s.MainTable.isEmpty());
    check(false, true, false, "without rights");

    EXPECT_TRUE(s.B_Print->isHidden());
    EXPECT_FALSE(s.Imprime1->isVisible());
    EXPECT_TRUE(s.B_Localiza->isEnabled());
    EXPECT_TRUE(s.B_Sair->isEnabled());
    EXPECT_EQ(s.B_LocalizaInvoice->text(), QStringLiteral("Pes&quisa Avançada"));
    EXPECT_EQ(s.B_LocalizaInvoice->toolTip(), QStringLiteral("Localizar Invoice"));
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Ordem Venda de Exportação"));
    auto *bar = s.B_Sair->parentWidget()->layout();
    const int search = bar->indexOf(s.B_LocalizaInvoice);
    const int exit = bar->indexOf(s.B_Sair);
    ASSERT_GE(search, 0);
    EXPECT_GT(exit, search);
    for (int i = search + 1; i < exit; ++i)
        EXPECT_EQ(qobject_cast<QToolButton *>(bar->itemAt(i)->widget()), nullptr) << "only the divider between";
}

// The grid's columns and captions, in order, and the company combo's list. A picture of the
// list on request: export_list.png.
TEST_F(OrdemVendaExportacaoTest, GridColumnsAndCompanies)
{
    auto &s = shown();
    const QStringList captions{"Integração", "Nº. Ordem V.", "Descrição", "Cliente", "Razão Social",
                               "No. Referência Frigorifico", "No. Referência Cliente", "Data Criação", "Containers",
                               "Consignatário", "Razão Social", "Notificado", "Razão Social", "País", "Porto",
                               "Fechamento", "Produtos"};
    auto *m = s.grdOV->gridModel();
    QStringList shownCaptions;
    for (int c = 0; c < m->columnCount(); ++c)
        shownCaptions << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(shownCaptions, captions);
    EXPECT_EQ(s.cbEmpresa->count(), 3);
    EXPECT_EQ(s.cbEmpresa->keyValue(), QVariant(1.0));
    EXPECT_EQ(s.companyLabel(), QStringLiteral("(01) Frigorífico Teste S.A."));
    EXPECT_EQ(s.companyTradeName(), QStringLiteral("Frigoteste"));

    s.rgSituacao->setItemIndex(2);
    s.B_LocalizaClick();
    s.resize(1400, 500);
    QApplication::processEvents();
    EXPECT_TRUE(saveScreenshot(&s, QStringLiteral("export_list.png")));
}

// A click on a "Produtos" cell drops down the order's product names, read-only, 140 pixels
// high; a click elsewhere shows nothing.
TEST_F(OrdemVendaExportacaoTest, ProductsPopUp)
{
    auto &s = shown();
    auto *m = s.grdOV->gridModel();
    emit s.grdOV->clicked(m->index(0, m->columnOf(QStringLiteral("DESCRICAO"))));
    EXPECT_EQ(s.grdOV->findChild<QPlainTextEdit *>(QStringLiteral("memoProdutos")), nullptr);
    emit s.grdOV->clicked(m->index(0, m->columnOf(QStringLiteral("DESCRICAO_PRODUTO"))));
    auto *memo = s.grdOV->findChild<QPlainTextEdit *>(QStringLiteral("memoProdutos"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->toPlainText().size(), 500);
    EXPECT_EQ(memo->window()->height(), 140);
    memo->window()->close();
}

// Opened the way the query screen opens it, never shown: the detail exists and the company
// texts come from the listed order.
TEST_F(OrdemVendaExportacaoTest, UsableWithoutShowing)
{
    EXPECT_EQ(F_OrdemVendaExportacao, list.get());
    ASSERT_NE(F_OrdemVendaExportacaoDetalhe, nullptr);
    EXPECT_EQ(record(2, 400).recordCount(), 1);
    EXPECT_EQ(list->companyLabel(), QStringLiteral("(02) Filial Dois Ltda."));
    EXPECT_EQ(list->companyTradeName(), QStringLiteral("Dois"));
    EXPECT_TRUE(list->B_Altera->isEnabled());
    list.reset();
    EXPECT_EQ(F_OrdemVendaExportacao, nullptr);
    EXPECT_EQ(F_OrdemVendaExportacaoDetalhe, nullptr);
}
