#pragma once
// The shared routines every screen calls for small database tasks.
//
// Each routine without a Connection argument runs on the module's connection
// (DataModule_Library->Database1). The overload whose first argument is a Connection is the
// routine's twin: the same statement on that connection, which the purchase order screens
// pass as Global_Library->DBXConnection. The twins behave alike except BuscaValor, whose
// twin returns the value as text (as the second connection's callers expect).
//
// Statement pieces that cannot be parameters (the table, column and condition texts of
// BuscaValor and BuscaRegistro) must come from the program's own constants, never from what
// a user typed; values inside a condition are bound as named parameters passed in
// `parametros` (for example condicao "codigo_empresa = :empresa" with {{"empresa", 1}}).
//
// Database errors propagate as DbError, except in LogotipoEmpresa.

#include "data/Connection.h"
#include "data/Values.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace velta::data {

class Dataset;

// The first row found by BuscaRegistro: one entry per column, named after the column,
// typed as the column, holding the value as text (empty for a null).
class FoundRecord
{
public:
    struct Entry
    {
        QString name;
        FieldType type;
        QString value;
    };
    explicit FoundRecord(std::vector<Entry> entries)
        : m_entries(std::move(entries))
    {
    }
    const std::vector<Entry> &entries() const { return m_entries; }
    bool contains(const QString &name) const { return find(name) != nullptr; }
    // Empty when there is no such column.
    QString value(const QString &name) const;
    const Entry *find(const QString &name) const; // ignores case

private:
    std::vector<Entry> m_entries;
};

// The module's connection; throws std::logic_error before the data module exists.
Connection &moduleConnection();

// The server's date and time in the session's time zone, the seconds cut (never rounded up
// into the future).
QDateTime DataHoraServidor();
QDateTime DataHoraServidor(Connection &conexao);

// The session's current company (pkg_velta.get_empresa), an int; null when none is set.
QVariant EmpresaAtual();
QVariant EmpresaAtual(Connection &conexao);

// "<Todas>" for 0 or a negative code (without touching the database); otherwise the
// company's razao_social upper-cased, empty when there is no such company.
QString NomeEmpresa(double codigo_empresa);

// The logo of the session's current company; empty when there is none, it is null, or
// anything fails (inside a transaction the failure is undone to a savepoint).
QByteArray LogotipoEmpresa();
QByteArray LogotipoEmpresa(Connection &conexao);

// The login user of the session (SESSION_USER, not the role set afterwards).
QString UsuarioBanco();
QString UsuarioBanco(Connection &conexao);

// SELECT <coluna> FROM <tabela> WHERE <colunaChave> = :1 [AND (<condicao>)]: the first
// row's value, null when there is no row.
QVariant BuscaValor(const QString &tabela, const QString &coluna, const QString &colunaChave,
                    const QVariant &chave, const QString &condicao = {}, const Params &parametros = {});
QVariant BuscaValor(Connection &conexao, const QString &tabela, const QString &coluna, const QString &colunaChave,
                    const QVariant &chave, const QString &condicao = {}, const Params &parametros = {});

// The same statement with a column list; nothing when there is no row.
std::optional<FoundRecord> BuscaRegistro(const QString &tabela, const QString &colunas, const QString &colunaChave,
                                         const QVariant &chave, const QString &condicao = {},
                                         const Params &parametros = {});
std::optional<FoundRecord> BuscaRegistro(Connection &conexao, const QString &tabela, const QString &colunas,
                                         const QString &colunaChave, const QVariant &chave,
                                         const QString &condicao = {}, const Params &parametros = {});

// A column of velta.config_velta (its single row); null when the table is empty. The name
// must be a plain identifier (std::invalid_argument otherwise); it is folded to lower case
// and quoted.
QVariant ValorConfiguracao(const QString &coluna);
QVariant ValorConfiguracao(Connection &conexao, const QString &coluna);

// nextval of the sequence (name trimmed, passed as a parameter). A sequence that does not
// exist throws std::runtime_error "Sequence <name> não existe!"; any other failure keeps the
// database's DbError.
double ProximaSequencia(const QString &nome);
double ProximaSequencia(Connection &conexao, const QString &nome);

// Key lists of velta.clausula_in (private to the session): clears list `chave`; adds a
// value to it in the column chosen by the value's type: NUMERO for 8-, 16- and 32-bit
// integers and floating values, DATA for QDate/QDateTime, CARACTER for QString. Any other
// type (null, bool, 64-bit integers, ...) throws std::runtime_error "Tipo de dado
// inválido!" and inserts nothing.
void LimpaClausulaIn(int chave);
void LimpaClausulaIn(Connection &conexao, int chave);
void InsereClausulaIn(int chave, const QVariant &valor);
void InsereClausulaIn(Connection &conexao, int chave, const QVariant &valor);
// Adds every value of the list in one statement (an array parameter per column), each as
// above; a value of another type throws before anything is inserted. An empty list sends
// nothing.
void InsereClausulaIn(int chave, const QVariantList &valores);
void InsereClausulaIn(Connection &conexao, int chave, const QVariantList &valores);

// Whether the current record of the dataset holds unsaved changes: false when the dataset
// is missing, closed or empty; otherwise true at the first field that shows a change: a
// large-object field written in this edit, in edit state a field whose value differs from
// its old value (compared as text), in insert state a field that is not null. Calculated
// fields never count. False in browse state.
bool RegistroAlterado(const Dataset *dataset);

// The head office of a company: the company of its velta_fis.filial row when it is a
// branch, else the company itself; 0 when the company does not exist.
int EmpresaMatriz(double codigo_empresa);

// ATIVA of velta_ven.entidade; 0 when there is no such entity.
int EntidadeAtiva(double id_entidade);

// The workstation's name: the environment variable "ClientName" (set in remote desktop
// sessions) upper-cased, unless it is blank, "Console" or "MS Sans Serif", shorter than 4
// characters, or holds "?" or "ÿ"; then the computer's host name, cut to 15 characters and
// upper-cased.
QString NomeEstacao();

// The operating system's family: "Windows NT" on Windows, "Linux", "macOS", otherwise the
// kernel's own name; empty when it cannot be told. The document batch printing uses it to
// decide how to run a batch.
QString NomeSistemaOperacional();

// Creates the folder with any missing parents; an existing folder is left as it is.
// Returns whether the folder exists afterwards.
bool CriaPasta(const QString &pasta);

// `seVerdadeiro` when the condition converts to true (a null condition is false), else
// `seFalso`.
QVariant Iif(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso);

// Reads the connection parameters that the host left in velta.velta_session (rows whose
// name begins with "*BDE*", in n_value order) as "name=value" lines, every "*BDE*" removed
// from the name, then deletes those rows.
QString LeParametrosSessao();
QString LeParametrosSessao(Connection &conexao);

} // namespace velta::data
