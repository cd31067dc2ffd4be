/*
 * Runs small SQL lookups and housekeeping statements, next to a few helpers for the workstation,
 * folders and dataset changes. Many routines exist twice, for a given Connection and for
 * moduleConnection(), which throws until the data module exists. Table lookups share one path:
 * lookupStatement() builds the text, lookupParams() adds the key, and only the first row is handed
 * back. InsereClausulaIn() stores lists of values under a number chosen by the caller, and
 * LimpaClausulaIn() deletes the rows of that number.
 */
#include "data/SharedRoutines.h"

#include "data/Dataset.h"
#include "data/DbError.h"
#include "data/U_Datamodule_Library.h"

#include <QDir>
#include <QSysInfo>

#include <iterator>
#include <stdexcept>

namespace velta::data {

namespace {

QString lookupStatement(const QString &tabela, const QString &colunas, const QString &colunaChave,
                        const QString &condicao)
{
    // Table, columns and condition become part of the SQL as they stand; only the key is a
    // parameter, :1. The condition may name parameters of its own but has to leave :1 to the key.
    // The parentheses keep an OR inside it from bypassing the key test.
    QString sql = QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                  + colunaChave + QStringLiteral(" = :1");
    if (!condicao.trimmed().isEmpty())
        sql += QStringLiteral("\nAND (") + condicao + u')';
    return sql;
}

Params lookupParams(const QVariant &chave, const Params &parametros)
{
    Params params = parametros;
    params.set(QStringLiteral("1"), chave);
    return params;
}

QVariant firstValue(const QueryResult &result)
{
    // An invalid QVariant means either no row or a null in the first cell; callers cannot tell the
    // two apart.
    return result.rowCount() > 0 && result.columnCount() > 0 ? result.value(0, 0) : QVariant();
}

} // namespace

QString FoundRecord::value(const QString &name) const
{
    const Entry *e = find(name);
    return e ? e->value : QString();
}

const FoundRecord::Entry *FoundRecord::find(const QString &name) const
{
    for (const Entry &e : m_entries) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

Connection &moduleConnection()
{
    if (!DataModule_Library)
        throw std::logic_error("the data module has not been created");
    return DataModule_Library->Database1;
}

QDateTime DataHoraServidor()
{
    return DataHoraServidor(moduleConnection());
}

QDateTime DataHoraServidor(Connection &conexao)
{
    // statement_timestamp() is the start of this statement, so the time moves on within a
    // transaction, where now() would stand still. The cast gives local time in the session's time
    // zone, cut to whole seconds.
    return conexao.scalar(QStringLiteral("SELECT date_trunc('second', statement_timestamp()::timestamp) AS data")).toDateTime();
}

QVariant EmpresaAtual()
{
    return EmpresaAtual(moduleConnection());
}

QVariant EmpresaAtual(Connection &conexao)
{
    const QVariant v = conexao.scalar(QStringLiteral("SELECT pkg_velta.get_empresa() AS empresa"));
    return v.isValid() ? QVariant(qRound(v.toDouble())) : QVariant();
}

QString NomeEmpresa(double codigo_empresa)
{
    if (codigo_empresa <= 0)
        return QStringLiteral("<Todas>");
    return moduleConnection()
        .scalar(QStringLiteral("SELECT razao_social FROM velta_fis.empresa WHERE codigo_empresa = :empresa"),
                {{QStringLiteral("empresa"), codigo_empresa}})
        .toString()
        .toUpper();
}

QByteArray LogotipoEmpresa()
{
    // The overload handles its own failures, but moduleConnection() is evaluated before it and may
    // throw; that is caught here, so a missing data module also gives an empty array.
    try {
        return LogotipoEmpresa(moduleConnection());
    } catch (const std::exception &) {
        return {};
    }
}

QByteArray LogotipoEmpresa(Connection &conexao)
{
    const QString sql = QStringLiteral("SELECT logotipo FROM velta_fis.empresa WHERE codigo_empresa = pkg_velta.get_empresa()");
    try {
        // A failed statement aborts a whole PostgreSQL transaction, so inside one the read gets a
        // savepoint, and release() is reached only when the read succeeded. SAVEPOINT works
        // neither outside a transaction nor in an aborted one, hence both tests.
        if (conexao.inTransaction() && !conexao.transactionAborted()) {
            Savepoint savepoint(conexao);
            const QByteArray logo = conexao.scalar(sql).toByteArray();
            savepoint.release();
            return logo;
        }
        return conexao.scalar(sql).toByteArray();
    } catch (const std::exception &) {
        return {};
    }
}

QString UsuarioBanco()
{
    return UsuarioBanco(moduleConnection());
}

QString UsuarioBanco(Connection &conexao)
{
    return conexao.scalar(QStringLiteral("SELECT SESSION_USER AS usuario")).toString();
}

QVariant BuscaValor(const QString &tabela, const QString &coluna, const QString &colunaChave, const QVariant &chave,
                    const QString &condicao, const Params &parametros)
{
    const QueryResult r = moduleConnection().exec(lookupStatement(tabela, coluna, colunaChave, condicao),
                                                  lookupParams(chave, parametros));
    // Returns the value in its own type, unlike the overload with a Connection, which returns it
    // as text.
    return firstValue(r);
}

QVariant BuscaValor(Connection &conexao, const QString &tabela, const QString &coluna, const QString &colunaChave,
                    const QVariant &chave, const QString &condicao, const Params &parametros)
{
    const QueryResult r =
        conexao.exec(lookupStatement(tabela, coluna, colunaChave, condicao), lookupParams(chave, parametros));
    const QVariant v = firstValue(r);
    return v.isValid() ? QVariant(valueToText(v)) : QVariant();
}

std::optional<FoundRecord> BuscaRegistro(const QString &tabela, const QString &colunas, const QString &colunaChave,
                                         const QVariant &chave, const QString &condicao, const Params &parametros)
{
    return BuscaRegistro(moduleConnection(), tabela, colunas, colunaChave, chave, condicao, parametros);
}

std::optional<FoundRecord> BuscaRegistro(Connection &conexao, const QString &tabela, const QString &colunas,
                                         const QString &colunaChave, const QVariant &chave, const QString &condicao,
                                         const Params &parametros)
{
    const QueryResult r =
        conexao.exec(lookupStatement(tabela, colunas, colunaChave, condicao), lookupParams(chave, parametros));
    if (r.rowCount() == 0)
        return std::nullopt;
    std::vector<FoundRecord::Entry> entries;
    // Only the first row is kept, its cells as text. The server gives unquoted names in lower
    // case, which find() makes up for by ignoring case.
    for (int c = 0; c < r.columnCount(); ++c)
        entries.push_back({r.column(c).name, r.column(c).type, valueToText(r.value(0, c))});
    return FoundRecord(std::move(entries));
}

QVariant ValorConfiguracao(const QString &coluna)
{
    return ValorConfiguracao(moduleConnection(), coluna);
}

QVariant ValorConfiguracao(Connection &conexao, const QString &coluna)
{
    const QString name = coluna.trimmed();
    // A column name cannot be a bound parameter, so it is checked and quoted instead. Quoting
    // makes the name case-sensitive, hence toLower(): "Moeda" has to reach the server as "moeda".
    if (!isPlainIdentifier(name))
        throw std::invalid_argument(("not a column name: " + coluna).toStdString());
    return firstValue(conexao.exec(QStringLiteral("SELECT ") + quoteIdentifier(name.toLower())
                                   + QStringLiteral(" FROM velta.config_velta")));
}

double ProximaSequencia(const QString &nome)
{
    return ProximaSequencia(moduleConnection(), nome);
}

double ProximaSequencia(Connection &conexao, const QString &nome)
{
    const QString name = nome.trimmed();
    try {
        // nextval() is not undone by a rollback, so gaps in the numbers can occur.
        return conexao.scalar(QStringLiteral("SELECT nextval(:nome::regclass) AS sequencial"), {{QStringLiteral("nome"), name}})
            .toDouble();
    } catch (const DbError &error) {
        // 42P01 is PostgreSQL's undefined_table, raised when the regclass cast finds no relation
        // of that name. Only this case gets the readable text; other database errors go on as
        // DbError.
        if (error.sqlState() == QLatin1String("42P01"))
            throw std::runtime_error(("Sequence " + name + " não existe!").toStdString());
        throw;
    }
}

void LimpaClausulaIn(int chave)
{
    LimpaClausulaIn(moduleConnection(), chave);
}

void LimpaClausulaIn(Connection &conexao, int chave)
{
    conexao.exec(QStringLiteral("DELETE FROM velta.clausula_in WHERE chave = :Chave"), {{QStringLiteral("Chave"), chave}});
}

void InsereClausulaIn(int chave, const QVariant &valor)
{
    InsereClausulaIn(moduleConnection(), chave, QVariantList{valor});
}

void InsereClausulaIn(Connection &conexao, int chave, const QVariant &valor)
{
    InsereClausulaIn(conexao, chave, QVariantList{valor});
}

void InsereClausulaIn(int chave, const QVariantList &valores)
{
    InsereClausulaIn(moduleConnection(), chave, valores);
}

namespace {
// The values index the columns array in InsereClausulaIn(), both when a value is filed and when
// the arrays are bound, so they must stay 0, 1 and 2.
enum class KeyListColumn { Numero, Data, Caracter };

KeyListColumn keyListColumn(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float:
    case QMetaType::Double:
        return KeyListColumn::Numero;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return KeyListColumn::Data;
    case QMetaType::QString:
        return KeyListColumn::Caracter;
    default:
        // Reached by types not listed above, including an invalid QVariant, so a null cannot be
        // put in a list.
        throw std::runtime_error("Tipo de dado inválido!");
    }
}
} // namespace

void InsereClausulaIn(Connection &conexao, int chave, const QVariantList &valores)
{
    if (valores.isEmpty())
        return;
    // Three arrays side by side, one row per value: its value in the column of its type,
    // null in the other two.
    QVariantList columns[3];
    for (QVariantList &column : columns)
        column.reserve(valores.size());
    // For the values 7 and "AB" the arrays become numero {7, null}, data {null, null} and caracter
    // {null, "AB"}. An unsupported type throws in this loop, before anything is sent, so no part
    // of the list is stored.
    for (const QVariant &valor : valores) {
        const auto chosen = size_t(keyListColumn(valor));
        for (size_t i = 0; i < std::size(columns); ++i)
            columns[i].append(i == chosen ? valor : QVariant());
    }
    // unnest() pairs the arrays by position, so they must have equal lengths. The casts give each
    // array its type even when it holds nothing but nulls.
    conexao.exec(QStringLiteral("INSERT INTO velta.clausula_in (chave, numero, data, caracter)"
                                " SELECT :CHAVE, v.numero, v.data, v.caracter"
                                "   FROM unnest(:NUMEROS::numeric[], :DATAS::timestamp[], :TEXTOS::varchar[])"
                                "        AS v (numero, data, caracter)"),
                 {{QStringLiteral("CHAVE"), chave},
                  {QStringLiteral("NUMEROS"), columns[size_t(KeyListColumn::Numero)]},
                  {QStringLiteral("DATAS"), columns[size_t(KeyListColumn::Data)]},
                  {QStringLiteral("TEXTOS"), columns[size_t(KeyListColumn::Caracter)]}});
}

bool RegistroAlterado(const Dataset *dataset)
{
    if (!dataset || !dataset->isActive() || dataset->isEmpty())
        return false;
    const DatasetState state = dataset->state();
    if (state != DatasetState::Edit && state != DatasetState::Insert)
        return false;
    for (int i = 0; i < dataset->fieldCount(); ++i) {
        const Field field = dataset->field(i);
        if (field.isCalculated())
            continue;
        if (field.isLargeObject()) {
            if (field.isModified())
                return true;
        } else if (state == DatasetState::Edit) {
            // Compared as text, so changing a value and restoring it leaves the record unaltered.
            if (field.asString() != valueToText(field.oldValue()))
                return true;
        } else if (!field.isNull()) {
            // On insert there is nothing to compare with, so one data field with a value is
            // enough, whoever set it.
            return true;
        }
    }
    return false;
}

int EmpresaMatriz(double codigo_empresa)
{
    // If filial lists 12 under 3, code 12 gives 3; a code that is no branch gives itself when
    // empresa has it, and an unknown one gives 0. The SELECT on filial may find one row at most,
    // or PostgreSQL raises an error.
    const QVariant v = moduleConnection().scalar(
        QStringLiteral("SELECT COALESCE((SELECT f.codigo_empresa FROM velta_fis.filial f"
                       " WHERE f.codigo_empresa_filial = :codigo_empresa),"
                       " (SELECT e.codigo_empresa FROM velta_fis.empresa e WHERE e.codigo_empresa = :codigo_empresa))"
                       " AS codigo_empresa"),
        {{QStringLiteral("codigo_empresa"), codigo_empresa}});
    return v.isValid() ? qRound(v.toDouble()) : 0;
}

int EntidadeAtiva(double id_entidade)
{
    const QVariant v =
        moduleConnection().scalar(QStringLiteral("SELECT ativa FROM velta_ven.entidade WHERE id_entidade = :id_entidade"),
                                  {{QStringLiteral("id_entidade"), id_entidade}});
    return v.isValid() ? qRound(v.toDouble()) : 0;
}

QString NomeEstacao()
{
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    // ClientName is used only if it passes these tests: "PC1" is too short, " caixa-01 " becomes
    // "CAIXA-01". Otherwise the host name is taken, cut to 15 characters.
    const bool usable = !trimmed.isEmpty() && trimmed.compare(QLatin1String("Console"), Qt::CaseInsensitive) != 0
                        && trimmed.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) != 0
                        && trimmed.size() >= 4 && !client.contains(u'?') && !client.contains(QChar(0x00FF));
    if (usable)
        return trimmed.toUpper();
    return QSysInfo::machineHostName().left(15).toUpper();
}

QString NomeSistemaOperacional()
{
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("winnt"))
        return QStringLiteral("Windows NT");
    if (kernel == QLatin1String("linux"))
        return QStringLiteral("Linux");
    if (kernel == QLatin1String("darwin"))
        return QStringLiteral("macOS");
    return kernel;
}

bool CriaPasta(const QString &pasta)
{
    // mkpath() also creates missing parents and reports success when the folder already exists.
    return QDir().mkpath(pasta);
}

QVariant Iif(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso)
{
    // A null condition counts as false. Both values are arguments, so the caller evaluates both
    // whichever is returned.
    return condicao.isValid() && condicao.toBool() ? seVerdadeiro : seFalso;
}

QString LeParametrosSessao()
{
    return LeParametrosSessao(moduleConnection());
}

QString LeParametrosSessao(Connection &conexao)
{
    // Read and deleted in one statement: one round trip of the module's start-up less.
    const QueryResult rows = conexao.exec(QStringLiteral(
        "WITH lidos AS (DELETE FROM velta.velta_session WHERE name LIKE '*BDE*%' RETURNING name, c_value, n_value)\n"
        "SELECT name, c_value FROM lidos ORDER BY n_value"));
    // The rows were deleted as they were read, so unless that is rolled back a second call does
    // not return them. A row named "*BDE*LANG" with c_value "PT" gives the line "LANG=PT"; in the
    // LIKE pattern only the % is a wildcard.
    QStringList lines;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QString name = rows.value(r, 0).toString();
        name.remove(QStringLiteral("*BDE*"));
        lines << name + u'=' + rows.value(r, 1).toString();
    }
    return lines.join(u'\n');
}

} // namespace velta::data
