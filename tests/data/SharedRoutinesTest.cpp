// The shared routines on the module's connection, against the stand-in suite database.
#include "DataTestSupport.h"

#include "data/DbError.h"
#include "data/SharedRoutines.h"
#include "data/U_Datamodule_Library.h"

#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>

#include <stdexcept>

using namespace velta::data;

namespace {

class RoutinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initDataModuleLibrary();
        module().attach(app.get());
        sql("INSERT INTO velta_fis.empresa (codigo_empresa, razao_social, uf, logotipo) VALUES"
            " (90001, 'Frigorífico Açaí Ltda', 'SC', '\\x89504e47'), (90002, 'Filial Sul', 'RS', NULL),"
            " (90003, 'Outra Empresa', NULL, NULL);"
            "INSERT INTO velta_fis.filial (codigo_empresa_filial, codigo_empresa) VALUES (90002, 90001);"
            "INSERT INTO velta_ven.entidade (id_entidade, razao_social, ativa) VALUES (90001, 'Inativa', 0),"
            " (90002, 'Ativa', 1)");
    }
    void TearDown() override
    {
        module().detach();
        freeDataModuleLibrary();
    }

    static Connection &module() { return DataModule_Library->Database1; }
    void sql(const std::string &statement) { db.execSuperuser(statement); }

    velta::test::TestDatabase db;
    velta::test::PgConnPtr app = db.connectApp();
};

// Catches a database round trip for "all companies" (the routine must answer without one).
TEST_F(RoutinesTest, NomeEmpresaAllCompaniesWithoutTheDatabase)
{
    module().detach();
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-1), QStringLiteral("<Todas>"));
    EXPECT_THROW(NomeEmpresa(90001), DbError);
    module().attach(app.get());
    EXPECT_EQ(NomeEmpresa(90001), QStringLiteral("FRIGORÍFICO AÇAÍ LTDA"));
    EXPECT_EQ(NomeEmpresa(12345), QString());
}

// Catches a name used untrimmed, the "does not exist" text given for other failures, or the
// database's message lost for them.
TEST_F(RoutinesTest, ProximaSequenciaTrimsAndTellsTheTwoErrorKinds)
{
    sql("CREATE SEQUENCE velta.sq_teste START 41; GRANT USAGE ON SEQUENCE velta.sq_teste TO velta_user");
    EXPECT_EQ(ProximaSequencia(QStringLiteral("  velta.sq_teste ")), 41.0);
    EXPECT_EQ(ProximaSequencia(QStringLiteral("VELTA.SQ_TESTE")), 42.0);
    try {
        ProximaSequencia(QStringLiteral(" velta.sq_nao_existe "));
        FAIL() << "no error";
    } catch (const DbError &) {
        FAIL() << "the missing sequence kept the database's message";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Sequence velta.sq_nao_existe não existe!"));
    }
    try {
        ProximaSequencia(QStringLiteral("velta.config_velta"));
        FAIL() << "no error";
    } catch (const DbError &e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("42809")) << e.technicalMessage().toStdString();
    }
}

struct KeyListCase
{
    const char *name;
    QVariant value;
    const char *column; // nullptr: refused
};

void PrintTo(const KeyListCase &c, std::ostream *os)
{
    *os << c.name;
}

class InsereClausulaInTest : public RoutinesTest, public ::testing::WithParamInterface<KeyListCase>
{
};

// Catches a value written into the wrong column for its type, or an unsupported type
// inserted instead of refused with the system's text.
TEST_P(InsereClausulaInTest, ChoosesTheColumnByType)
{
    const KeyListCase &c = GetParam();
    LimpaClausulaIn(60);
    if (!c.column) {
        try {
            InsereClausulaIn(60, c.value);
            FAIL() << "accepted";
        } catch (const std::runtime_error &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Tipo de dado inválido!"));
        }
        EXPECT_EQ(module().scalar(QStringLiteral("SELECT count(*) FROM velta.clausula_in")).toInt(), 0);
        return;
    }
    InsereClausulaIn(60, c.value);
    const QueryResult r = module().exec(QStringLiteral(
        "SELECT chave, numero IS NOT NULL AS numero, data IS NOT NULL AS data, caracter IS NOT NULL AS caracter"
        " FROM velta.clausula_in"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, QStringLiteral("chave")).toInt(), 60);
    for (const char *column : {"numero", "data", "caracter"})
        EXPECT_EQ(r.value(0, QString::fromLatin1(column)).toBool(), qstrcmp(column, c.column) == 0) << column;
}

INSTANTIATE_TEST_SUITE_P(Cases, InsereClausulaInTest,
                         ::testing::Values(KeyListCase{"Double", 12.0, "numero"}, KeyListCase{"Int", 7, "numero"},
                                           KeyListCase{"Short", QVariant::fromValue<short>(3), "numero"},
                                           KeyListCase{"Date", QDate(2024, 3, 3), "data"},
                                           KeyListCase{"DateTime", QDateTime(QDate(2024, 3, 3), QTime(10, 0)), "data"},
                                           KeyListCase{"Text", QStringLiteral("A-1"), "caracter"},
                                           KeyListCase{"Boolean", true, nullptr},
                                           KeyListCase{"Int64", QVariant::fromValue<qlonglong>(5), nullptr},
                                           KeyListCase{"Null", QVariant(), nullptr}),
                         [](const auto &info) { return std::string(info.param.name); });

// Catches a text with a NUL character stored cut at the NUL (libpq sends a text value up to
// its first NUL): it is refused whole, with an error the user's message table knows.
TEST_F(RoutinesTest, TextWithNulIsRefusedNotCut)
{
    LimpaClausulaIn(61);
    for (const QVariant &value : {QVariant(QString::fromUtf16(u"abc\0def", 7)), QVariant(QString(QChar(u'\0')) + QStringLiteral("x"))}) {
        try {
            InsereClausulaIn(61, value);
            FAIL() << "accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("22021"));
            EXPECT_EQ(module().scalar(QStringLiteral("SELECT pkg_erro.mensagem_erro(:m)"),
                                      {{QStringLiteral("m"), e.technicalMessage()}})
                          .toString(),
                      QStringLiteral("O texto informado contém um caractere inválido. Por favor verifique."));
        }
    }
    EXPECT_EQ(module().scalar(QStringLiteral("SELECT count(*) FROM velta.clausula_in")).toInt(), 0);
}

// Catches a list filled with a statement per value, a value stored in another column than
// its single insert chooses or changed on the way (quotes, a back slash, commas and braces
// in a text), and a list with one refused value partly inserted.
TEST_F(RoutinesTest, KeyListFilledInOneStatement)
{
    LimpaClausulaIn(60);
    int statements = 0;
    module().statementTrace = [&statements](const QByteArray &, const std::vector<EncodedValue> &) { ++statements; };
    const QString text = QStringLiteral("a \"b\", {c} \\ d");
    InsereClausulaIn(60, QVariantList{12.5, 7, QDate(2024, 3, 3), QDateTime(QDate(2024, 3, 4), QTime(10, 0)), text, 12.5});
    EXPECT_EQ(statements, 1);
    const QueryResult r = module().exec(QStringLiteral(
        "SELECT chave, numero, data, caracter FROM velta.clausula_in ORDER BY numero, data, caracter"));
    ASSERT_EQ(r.rowCount(), 6);
    const std::vector<QVariantList> expected = {
        {60, 7.0, QVariant(), QVariant()},
        {60, 12.5, QVariant(), QVariant()},
        {60, 12.5, QVariant(), QVariant()},
        {60, QVariant(), QDateTime(QDate(2024, 3, 3), QTime(0, 0)), QVariant()},
        {60, QVariant(), QDateTime(QDate(2024, 3, 4), QTime(10, 0)), QVariant()},
        {60, QVariant(), QVariant(), text},
    };
    for (int row = 0; row < r.rowCount(); ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(r.value(row, column), expected[size_t(row)][column]) << row << " " << column;

    statements = 0;
    InsereClausulaIn(60, QVariantList{});
    EXPECT_EQ(statements, 0);
    try {
        InsereClausulaIn(60, QVariantList{1.0, true});
        FAIL() << "accepted";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Tipo de dado inválido!"));
    }
    EXPECT_EQ(statements, 0);
    module().statementTrace = nullptr;
    EXPECT_EQ(module().scalar(QStringLiteral("SELECT count(*) FROM velta.clausula_in")).toInt(), 6);
}

// Catches a clear that empties other lists, or a list visible to another session.
TEST_F(RoutinesTest, KeyListsAreClearedPerListAndPrivate)
{
    InsereClausulaIn(1, 10.0);
    InsereClausulaIn(2, 20.0);
    LimpaClausulaIn(1);
    EXPECT_EQ(module().scalar(QStringLiteral("SELECT string_agg(chave::text, ',') FROM velta.clausula_in")).toString(),
              QStringLiteral("2"));
    auto other = db.connectApp("velta_app2");
    EXPECT_EQ(velta::test::scalar(other.get(), "SELECT count(*) FROM velta.clausula_in"), "0");
}

// Catches a head office taken from the order of a union (a branch must give its head
// office, a head office itself) and a missing company.
TEST_F(RoutinesTest, EmpresaMatrizBranchAndHead)
{
    EXPECT_EQ(EmpresaMatriz(90002), 90001);
    EXPECT_EQ(EmpresaMatriz(90001), 90001);
    EXPECT_EQ(EmpresaMatriz(90003), 90003);
    EXPECT_EQ(EmpresaMatriz(99999), 0);
    EXPECT_EQ(EntidadeAtiva(90001), 0);
    EXPECT_EQ(EntidadeAtiva(90002), 1);
    EXPECT_EQ(EntidadeAtiva(99999), 0);
}

// Catches the marker removed only once, rows read out of rank order, and parameters (the
// password among them) left in the session table.
TEST_F(RoutinesTest, LeParametrosSessaoReadsAndDeletes)
{
    const QString insert = QStringLiteral("INSERT INTO velta.velta_session (name, c_value, n_value) VALUES (:n, :v, :r)");
    module().exec(insert, {{"n", "*BDE*LANGUAGE"}, {"v", "2"}, {"r", 2}});
    module().exec(insert, {{"n", "*BDE*A*BDE*B"}, {"v", "x=y"}, {"r", 1}});
    module().exec(insert, {{"n", "*BDE*PASSWORD"}, {"v", "s3cr3t"}, {"r", 3}});
    module().exec(insert, {{"n", "OUTRO"}, {"v", "fica"}, {"r", 4}});
    EXPECT_EQ(LeParametrosSessao(), QStringLiteral("AB=x=y\nLANGUAGE=2\nPASSWORD=s3cr3t"));
    EXPECT_EQ(module().scalar(QStringLiteral("SELECT string_agg(name, ',') FROM velta.velta_session")).toString(),
              QStringLiteral("OUTRO"));
    EXPECT_EQ(LeParametrosSessao(), QString());
}

struct StationCase
{
    const char *name;
    const char *clientName; // nullptr: unset
    const char *expected;   // nullptr: the computer's name
};

void PrintTo(const StationCase &c, std::ostream *os)
{
    *os << c.name;
}

class NomeEstacaoTest : public ::testing::TestWithParam<StationCase>
{
protected:
    void TearDown() override { qunsetenv("ClientName"); }
};

// Catches remote-desktop placeholders taken as the station name and short or garbled names
// accepted.
TEST_P(NomeEstacaoTest, UsesClientNameOnlyWhenMeaningful)
{
    const StationCase &c = GetParam();
    if (c.clientName)
        qputenv("ClientName", c.clientName);
    else
        qunsetenv("ClientName");
    const QString expected = c.expected ? QString::fromUtf8(c.expected)
                                        : QSysInfo::machineHostName().left(15).toUpper();
    EXPECT_EQ(NomeEstacao(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NomeEstacaoTest,
                         ::testing::Values(StationCase{"Unset", nullptr, nullptr}, StationCase{"Blank", "   ", nullptr},
                                           StationCase{"Console", "Console", nullptr},
                                           StationCase{"Font", "MS Sans Serif", nullptr},
                                           StationCase{"ThreeChars", "ab1", nullptr},
                                           StationCase{"Question", "pc?remoto", nullptr},
                                           StationCase{"Yuml", "pc\xc3\xbfremoto", nullptr},
                                           StationCase{"Remote", " caixa-02 ", "CAIXA-02"},
                                           StationCase{"FourChars", "pc01", "PC01"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Catches a lookup that splices its key value, ignores the condition's own parameters, or
// returns a typed value from the twin.
TEST_F(RoutinesTest, BuscaValorAndBuscaRegistro)
{
    EXPECT_EQ(BuscaValor(QStringLiteral("velta_fis.empresa"), QStringLiteral("razao_social"),
                         QStringLiteral("codigo_empresa"), 90002.0)
                  .toString(),
              QStringLiteral("Filial Sul"));
    EXPECT_FALSE(BuscaValor(QStringLiteral("velta_fis.empresa"), QStringLiteral("razao_social"),
                            QStringLiteral("codigo_empresa"), 90002.0, QStringLiteral("uf = :uf"),
                            {{QStringLiteral("uf"), QStringLiteral("SC")}})
                     .isValid());
    const QVariant typed = BuscaValor(QStringLiteral("velta_fis.empresa"), QStringLiteral("codigo_empresa"),
                                      QStringLiteral("codigo_empresa"), 90001.0);
    EXPECT_EQ(typed.typeId(), QMetaType::Double);
    const QVariant text = BuscaValor(module(), QStringLiteral("velta_fis.empresa"), QStringLiteral("codigo_empresa"),
                                     QStringLiteral("codigo_empresa"), 90001.0);
    EXPECT_EQ(text, QVariant(QStringLiteral("90001")));

    const auto found = BuscaRegistro(QStringLiteral("velta_fis.empresa"), QStringLiteral("razao_social, uf, id_pais"),
                                     QStringLiteral("codigo_empresa"), 90003.0);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->value(QStringLiteral("RAZAO_SOCIAL")), QStringLiteral("Outra Empresa"));
    EXPECT_EQ(found->value(QStringLiteral("uf")), QString());
    EXPECT_EQ(found->find(QStringLiteral("id_pais"))->type, FieldType::Number);
    EXPECT_FALSE(BuscaRegistro(QStringLiteral("velta_fis.empresa"), QStringLiteral("uf"),
                               QStringLiteral("codigo_empresa"), 4242.0)
                     .has_value());
}

// Catches a key value that reaches the statement text (it must stay a bound value: a text
// key against a number column fails instead of matching every row).
TEST_F(RoutinesTest, BuscaValorKeyIsNeverSpliced)
{
    EXPECT_THROW(BuscaValor(QStringLiteral("velta_fis.empresa"), QStringLiteral("razao_social"),
                            QStringLiteral("codigo_empresa"), QStringLiteral("1 OR true")),
                 DbError);
}

// Catches a column name passed into the statement unchecked, and a value read from the
// wrong row state.
TEST_F(RoutinesTest, ValorConfiguracao)
{
    sql("DELETE FROM velta.config_velta");
    EXPECT_FALSE(ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).isValid());
    sql("INSERT INTO velta.config_velta (id_config_velta, calculo_faturamento, ativa_cad_produto_suprimento)"
        " VALUES (1, 'METODO_J', 1)");
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString(), QStringLiteral("METODO_J"));
    EXPECT_EQ(ValorConfiguracao(QStringLiteral("ativa_cad_produto_suprimento")).toInt(), 1);
    EXPECT_THROW(ValorConfiguracao(QStringLiteral("moeda_nacional FROM velta.config_velta; --")), std::invalid_argument);
    EXPECT_THROW(ValorConfiguracao(QStringLiteral("nao_existe")), DbError);
}

// Catches the logo read for another company than the session's, and a failure that escapes
// or leaves the caller's transaction aborted.
TEST_F(RoutinesTest, LogotipoEmpresa)
{
    DataModule_Library->SetEmpresa(90001);
    EXPECT_EQ(LogotipoEmpresa(), QByteArray("\x89PNG", 4));
    DataModule_Library->SetEmpresa(90002);
    EXPECT_TRUE(LogotipoEmpresa().isEmpty());
    DataModule_Library->SetEmpresa(4242);
    EXPECT_TRUE(LogotipoEmpresa().isEmpty());

    auto noRole = db.connectApp("velta_app", false);
    Connection other;
    other.attach(noRole.get());
    Transaction tx(other);
    EXPECT_TRUE(LogotipoEmpresa(other).isEmpty()); // permission denied without the role
    EXPECT_FALSE(other.transactionAborted());
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT 1")).toInt(), 1);
}

// Catches the role (CURRENT_USER) given as the database user, and a company left unread.
TEST_F(RoutinesTest, SessionValues)
{
    EXPECT_EQ(UsuarioBanco(), QStringLiteral("velta_app"));
    EXPECT_EQ(EmpresaAtual(), QVariant(1));
    DataModule_Library->SetEmpresa(90003);
    EXPECT_EQ(EmpresaAtual(), QVariant(90003));
    const QDateTime now = DataHoraServidor();
    EXPECT_TRUE(now.isValid());
    EXPECT_EQ(now.time().msec(), 0);
}

// Catches the server's time rounded to the nearest second (up to half a second into the
// future): read 200 times, it is never later than the server's clock read right after it.
TEST_F(RoutinesTest, ServerTimeIsNeverAheadOfTheServerClock)
{
    for (int i = 0; i < 200; ++i) {
        const QDateTime server = DataHoraServidor();
        const QDateTime after =
            module().scalar(QStringLiteral("SELECT date_trunc('second', clock_timestamp()::timestamp)")).toDateTime();
        ASSERT_TRUE(server.isValid());
        ASSERT_LE(server, after) << "reading " << i;
    }
}

// Catches the small helpers' edge values.
TEST(RoutineHelpers, IifCriaPastaAndSystemName)
{
    EXPECT_EQ(Iif(true, 1, 2), QVariant(1));
    EXPECT_EQ(Iif(QVariant(), 1, 2), QVariant(2));
    EXPECT_EQ(Iif(0, QStringLiteral("a"), QStringLiteral("b")), QVariant(QStringLiteral("b")));
    QTemporaryDir temp;
    const QString nested = temp.path() + QStringLiteral("/a/b/c");
    EXPECT_TRUE(CriaPasta(nested));
    EXPECT_TRUE(QDir(nested).exists());
    EXPECT_TRUE(CriaPasta(nested));
    EXPECT_EQ(NomeSistemaOperacional(), QStringLiteral("Linux"));
}

} // namespace
