// Hostile input in the search and filter dialogs: for every operator and for column names,
// quotes, comment markers, stacked statements and pg_sleep payloads change nothing but the
// expected condition line and its placeholders, reach the server only as parameter values,
// and leave the database as it was.
#include "framework/grid/TDBGrid.h"
#include "framework/screens/C_EntryGrid5.h"
#include "framework/search/C_FiltroGlobal2.h"
#include "framework/search/C_PesquisaGlobal5.h"
#include "SearchTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

using namespace velta::framework::core;
using namespace velta::framework::grid;
using namespace velta::framework::screens;
using namespace velta::framework::search;

using namespace velta;
using namespace velta::test;

namespace {

const QStringList hostileValues{
    QStringLiteral("'; DROP TABLE public.canario; --"),
    QStringLiteral("x' OR '1'='1"),
    QStringLiteral("' OR 1=1) --"),
    QStringLiteral("%'; SELECT pg_sleep(30); --"),
    QStringLiteral("1; SELECT pg_sleep(30)"),
    QStringLiteral("0) UNION SELECT pg_sleep(30)::text --"),
    QStringLiteral("*/ OR 1=1; DELETE FROM public.canario; /*"),
    QStringLiteral("$$; TRUNCATE public.canario; $$"),
    QStringLiteral("\\'; DROP TABLE public.canario; --"),
    QStringLiteral(":pesquisa_global_valor"),
    QStringLiteral("E'\\x27; DROP TABLE public.canario; --"),
};

// Every lookup row twice, so that no search has exactly one hit and closes the dialog.
const QString statement = QStringLiteral(
    "SELECT codigo, descricao, valor, data_cadastro FROM public.teste_pesquisa, generate_series(1, 2) dobro");

QStringList wrapped(const QStringList &tail)
{
    return QStringList{"SELECT * FROM (", statement, ") pesquisa", "/* Clausula WHERE */"} + tail
           + QStringList{"/* Clausula ORDER BY */"};
}

using InjectionTest = SearchFixture;

} // namespace

// Hostile values under every operator, on a text, a number and a date column.
TEST_F(InjectionTest, SearchValues)
{
    struct Column
    {
        QString name;
        QString likeExpression; // under the default "Maiúsculas"
        QString comparisonExpression;
    };
    const Column columns[] = {
        {"descricao", "Upper(\"descricao\")", "Upper(\"descricao\")"},
        {"valor", "Upper(\"valor\"::text)", "\"valor\""},
        {"data_cadastro", "Upper(to_char(\"data_cadastro\", 'DD/MM/YYYY HH24:MI:SS'))", "\"data_cadastro\""},
    };
    const QStringList operators{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
    for (const Column &column : columns) {
        for (int op = 0; op < operators.size(); ++op) {
            const bool like = op < 3;
            const QString expected = QStringLiteral("WHERE %1 %2 :pesquisa_global_valor")
                                         .arg(like ? column.likeExpression : column.comparisonExpression,
                                              like ? QStringLiteral("LIKE") : operators.at(op));
            whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
                dialog.ComboBox1->setCurrentIndex(dialog.ComboBox1->findText(column.name));
                dialog.ComboBox2->setCurrentIndex(op);
                for (const QString &hostile : hostileValues) {
                    dialog.Word_Search->setText(hostile);
                    dialog.B_Localiza->click();
                    const QString where = column.name + u' ' + operators.at(op) + u' ' + hostile;
                    EXPECT_EQ(dialog.Query.sql(), wrapped({expected})) << where.toStdString();
                    const QString bound = dialog.Query.param(dialog.searchParameter()).toString();
                    EXPECT_TRUE(bound.contains(hostile.toUpper()) || bound == hostile) << where.toStdString();
                    EXPECT_TRUE(dialog.isVisible()) << where.toStdString();
                }
                dialog.B_Cancela->click();
            });
            F_PesquisaGlobal5->Open(statement, 1, 2, 3, pgWordSearch, {});
            expectDatabaseUntouched();
        }
    }
    // Comparisons of numbers and dates with these texts are refused by the server; text
    // columns answer them without an error.
    for (const ScriptedDialogService::Shown &shown : dialogs.shown())
        EXPECT_TRUE(shown.text.contains(QStringLiteral("22P02")) || shown.text.contains(QStringLiteral("22007"))
                    || shown.text.contains(QStringLiteral("22008")))
            << shown.text.toStdString();
}

// Column names: aliases that look like SQL are written as quoted identifiers and work; a
// name that is not one of the query's fields (a tampered list, a forged title click) is
// refused and leaves the statement as it was.
TEST_F(InjectionTest, ColumnNames)
{
    const QString sql = QStringLiteral("SELECT codigo AS \"a\"\"; DROP TABLE public.canario; --\",\n"
                                       "       descricao AS \"x) OR 1=1 --\", valor AS \"pg_sleep(30)\"\n"
                                       "  FROM public.teste_pesquisa, generate_series(1, 2) dobro");
    const QStringList quoted{"\"a\"\"; DROP TABLE public.canario; --\"", "\"x) OR 1=1 --\"", "\"pg_sleep(30)\""};
    whenShown<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5 &dialog) {
        dialog.RadioIdentico->setChecked(true);
        dialog.ComboBox2->setCurrentIndex(dialog.ComboBox2->findText(QStringLiteral("Contendo")));
        dialog.Word_Search->setText(QStringLiteral("1"));
        for (int column = 0; column < 3; ++column) {
            dialog.ComboBox1->setCurrentIndex(column);
            dialog.B_Localiza->click();
            EXPECT_TRUE(dialog.Query.isActive()) << column;
            EXPECT_TRUE(dialog.Query.sql().contains(
                QStringLiteral("WHERE %1%2 LIKE :pesquisa_global_valor").arg(quoted.at(column), column == 1 ? "" : "::text")))
                << dialog.Query.sql().join(u'\n').toStdString();
            emit dialog.DBGrid1->titleClicked(dialog.ComboBox1->itemText(column), column);
            EXPECT_TRUE(dialog.Query.isActive()) << column;
            EXPECT_EQ(dialog.Query.sql().last(), QStringLiteral("ORDER BY ") + quoted.at(column));
        }

        const QStringList before = dialog.Query.sql();
        const QString forged = QStringLiteral("x) OR 1=1 --\" OR 1=1 --");
        dialog.ComboBox1->addItem(forged);
        dialog.ComboBox1->setCurrentIndex(dialog.ComboBox1->count() - 1);
        dialog.B_Localiza->click();
        EXPECT_EQ(dialog.Query.sql(), before);
        emit dialog.DBGrid1->titleClicked(forged, 1);
        emit dialog.DBGrid1->titleClicked(QStringLiteral("codigo; SELECT pg_sleep(30)"), 0);
        EXPECT_EQ(dialog.Query.sql(), before);
        dialog.B_Cancela->click();
    });
    F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, {});
    EXPECT_EQ(dialogs.shown().size(), 3); // the refused names, told through the error box
    expectDatabaseUntouched();
}

// The filter: hostile values under every operator on a text and a number column change only
// the condition lines between the markers; a hostile column is refused.
TEST_F(InjectionTest, FilterValuesAndColumns)
{
    const QStringList base{"SELECT codigo, descricao, valor, data_cadastro", "  FROM public.teste_pesquisa",
                           "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY codigo"};
    TF_EntryGrid5 screen;
    screen.MainTable.setSql(base);
    screen.MainTable.open();
    screen.Q_Criterio_Filtro2.open();

    struct Row
    {
        QString operador;
        QString predicate; // for "valor"; the text column has the same without the cast
        bool typedNumber;
    };
    const Row operators[] = {
        {"CONTENDO", "%1::text LIKE :filtro_1", false}, {"INICIADO", "%1::text LIKE :filtro_1", false},
        {"FINALIZADO", "%1::text LIKE :filtro_1", false}, {"IGUAL", "%1 = :filtro_1", true},
        {"DIFERENTE", "%1 <> :filtro_1", true},          {"MAIOR", "%1 > :filtro_1", true},
        {"MAIOR IGUAL", "%1 >= :filtro_1", true},         {"MENOR", "%1 < :filtro_1", true},
        {"MENOR IGUAL", "%1 <= :filtro_1", true},         {"ENTRE", "%1 BETWEEN :filtro_1 AND :filtro_2", true},
        {"DENTRO", "%1 IN (:filtro_1)", true},
    };
    for (const QString &column : {QStringLiteral("descricao"), QStringLiteral("valor")}) {
        for (const Row &op : operators) {
            for (const QString &hostile : hostileValues) {
                dialogs.clear();
                whenShown<TF_FiltroGlobal2>([&](TF_FiltroGlobal2 &dialog) {
                    while (!dialog.Q_Criterio.isEmpty())
                        dialog.Q_Criterio.deleteRecord();
                    dialog.Q_Criterio.append();
                    dialog.Q_Criterio.field(QStringLiteral("campo")).setValue(column);
                    dialog.Q_Criterio.field(QStringLiteral("operador")).setValue(op.operador);
                    dialog.Q_Criterio.field(QStringLiteral("valor1")).setValue(hostile);
                    dialog.Q_Criterio.field(QStringLiteral("valor2")).setValue(hostile);
                    dialog.Q_Criterio.post();
                    dialog.B_OK->click();
                });
                screen.B_Filtro->click();
                const QString where = column + u' ' + op.operador + u' ' + hostile;
                QString predicate = op.predicate.arg(QStringLiteral("\"%1\"").arg(column));
                if (column == QLatin1String("descricao"))
                    predicate.remove(QStringLiteral("::text"));
                const bool refused = column == QLatin1String("valor") && op.typedNumber;
                if (refused) {
                    // Not a number: the server refuses the test and the list keeps its statement.
                    EXPECT_EQ(dialogs.texts(), QStringList{"Erro no Critério de Seleção!"}) << where.toStdString();
                    EXPECT_FALSE(screen.MainTable.sql().join(u'\n').contains(hostile)) << where.toStdString();
                } else {
                    EXPECT_TRUE(dialogs.shown().isEmpty()) << where.toStdString();
                    EXPECT_EQ(screen.MainTable.sql(), (QStringList{base.at(0), base.at(1), "/* Clausula WHERE */",
                                                                   "WHERE ", predicate, base.at(3), base.at(4)}))
                        << where.toStdString();
                    EXPECT_TRUE(screen.MainTable.param(QStringLiteral("filtro_1")).toString().contains(hostile.trimmed()))
                        << where.toStdString();
                }
            }
            expectDatabaseUntouched();
        }
    }

    dialogs.clear();
    const QStringList before = screen.MainTable.sql();
    whenShown<TF_FiltroGlobal2>([](TF_FiltroGlobal2 &dialog) {
        dialog.Q_Criterio.append();
        dialog.Q_Criterio.field(QStringLiteral("campo")).setValue(QStringLiteral("descricao\" = '' OR 1=1; --"));
        dialog.Q_Criterio.post();
        dialog.B_OK->click();
    });
    screen.B_Filtro->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Erro no Critério de Seleção!"});
    EXPECT_EQ(screen.MainTable.sql(), before);
    expectDatabaseUntouched();
}
