// The invoice search ("Localizar Invoice") against the same statements through bare libpq.
//
//   invoice_search_bench DBNAME [COMPANY [ROUNDS [SITUACAO]]]
// Connects with the PG* environment as velta_app (session set-up as the host does it) to a
// demo database (scale 100 for meaningful figures). For each origin (the orders, the
// invoices, the containers) a number that exists is searched in its column ("N° OV",
// "N° Invoice", "N° Container"): the value of the row three quarters down the result over the
// company's orders in the list's situation SITUACAO ("AB", every order, by default; "A" open,
// "F" closed). Median of ROUNDS (11), after warm-up rounds that leave
// both sides' statement prepared and planned:
//   ours      - the dialog as the list creates it (the origin from the remembered choice,
//               which the benchmark sets in a settings folder of its own), shown offscreen,
//               the column chosen in "Campo" and the number typed key by key into
//               "Conteúdo" (each key searches, as the user sees it), until the last key's
//               search has moved to the row; creating and freeing the dialog's window is
//               inside the clock, its closing and freeing outside;
//   reference - the statement the dialog sent, with the same values, prepared once and run
//               through PQexecPrepared, every value read with PQgetvalue, then per key typed
//               the first row whose value starts with the text so far (ignoring case; the
//               order number compared as a number, as the dialog compares it).
// Prints "invoice_search_<origin> ours=<s> reference=<s> ratio=<r>"; on stderr the rows,
// the number searched, the best round of each side and the machine's load.
#include "AdminSql.h"
#include "data/U_Datamodule_Library.h"
#include "entry/ModuleApplication.h"
#include "entry/ModuleEntries.h"
#include "ScreenBench.h"
#include "screens/order_lines/U_OrdemVendaLocalizaInvoice.h"
#include "StatementReplay.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <libpq-fe.h>

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace velta::entry;
using velta::screens::order_lines::TF_OrdemVendaLocalizaInvoice;

namespace {

using bench::Clock;
using bench::seconds;
using bench::Statement;

struct Origin
{
    int item;
    const char *name;   // in the figure's name
    const char *campo;  // the column searched
    bool numeric;       // compared as a number
};

const Origin Origins[] = {
    {TF_OrdemVendaLocalizaInvoice::OrdemVenda, "ordem_venda", "N° OV", true},
    {TF_OrdemVendaLocalizaInvoice::Invoice, "invoice", "N° Invoice", false},
    {TF_OrdemVendaLocalizaInvoice::Container, "container", "N° Container", false},
};

void setPreference(int item)
{
    QSettings settings(QStringLiteral("Brumelox"), QStringLiteral("Preferencias"));
    settings.setValue(TF_OrdemVendaLocalizaInvoice::preferenceGroup() + QLatin1Char('/')
                          + TF_OrdemVendaLocalizaInvoice::preferenceKey(),
                      TF_OrdemVendaLocalizaInvoice::preferenceText(item));
}

// The dialog's path: created (its statement), shown, the column chosen, the number typed.
// Returns the dialog, for the caller to check and free outside the clock; *shown: when the
// typing began.
std::unique_ptr<TF_OrdemVendaLocalizaInvoice> searchPath(const Origin &o, int company, const QString &situacao,
                                                         const QString &number, Clock::time_point *shown)
{
    auto s = std::make_unique<TF_OrdemVendaLocalizaInvoice>(QVariant(double(company)), situacao);
    s->show();
    *shown = Clock::now();
    const int campo = s->cbCampo->findText(QString::fromUtf8(o.campo));
    if (campo < 0) {
        std::fprintf(stderr, "invoice_search_bench: no column %s in \"Campo\"\n", o.campo);
        std::exit(3);
    }
    s->cbCampo->setCurrentIndex(campo);
    QTest::keyClicks(s->edtConteudo, number);
    return s;
}

bool found(TF_OrdemVendaLocalizaInvoice &s, const Origin &o, const QString &number)
{
    if (s.cbOrigem->currentIndex() != o.item || s.Q_Pesquisa.isEmpty())
        return false;
    const QString v = s.Q_Pesquisa.field(QString::fromUtf8(o.campo)).asString();
    return o.numeric ? v.toDouble() == number.toDouble() : v.startsWith(number, Qt::CaseInsensitive);
}

// The first row (from 0) whose column starts with the text, ignoring case (a number: equal).
int firstRow(PGresult *r, int column, const std::string &text, bool numeric)
{
    const double wanted = numeric ? std::atof(text.c_str()) : 0;
    for (int row = 0; row < PQntuples(r); ++row) {
        if (PQgetisnull(r, row, column))
            continue;
        const char *v = PQgetvalue(r, row, column);
        if (numeric ? std::atof(v) == wanted : strncasecmp(v, text.c_str(), text.size()) == 0)
            return row;
    }
    return -1;
}

// The reference's round: the statement run, every value read, a search per key typed.
// Returns the row found (the result for the caller to free in *out); *read: when the
// searches began.
int referencePath(bench::Replay &replay, const Statement &st, const std::string &number, bool numeric,
                  int column, PGresult **out, size_t *bytes, Clock::time_point *read)
{
    PGresult *r = replay.fetch(st);
    const int rows = PQntuples(r), cols = PQnfields(r);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            *bytes += std::char_traits<char>::length(PQgetvalue(r, i, j));
    *read = Clock::now();
    int row = -1;
    for (size_t n = 1; n <= number.size(); ++n)
        row = firstRow(r, column, number.substr(0, n), numeric);
    *out = r;
    return row;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: invoice_search_bench DBNAME [COMPANY [ROUNDS [SITUACAO]]]\n");
        return 2;
    }
    const int company = argc > 2 ? std::atoi(argv[2]) : 1;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;
    const QString situacao = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("AB");

    // The remembered choice goes to a folder of this run's own, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    PGconn *conn = bench::connectApp("invoice_search_bench", argv[1], company);
    velta::entry::moduleLoad();
    DBSync(nullptr, conn, nullptr);
    PGconn *ref = bench::connectApp("invoice_search_bench", argv[1], company);

    auto &db = velta::data::DataModule_Library->Database1;
    for (const Origin &o : Origins) {
        setPreference(o.item);
        // The statement the dialog sends, and the number to search from its result.
        std::vector<Statement> trace;
        db.statementTrace = [&trace](const QByteArray &text, const std::vector<velta::data::EncodedValue> &values) {
            trace.push_back({text, values});
        };
        { TF_OrdemVendaLocalizaInvoice probe(QVariant(double(company)), situacao); }
        db.statementTrace = nullptr;
        if (trace.size() != 1) {
            std::fprintf(stderr, "invoice_search_bench: the dialog sent %zu statements, not one\n", trace.size());
            return 3;
        }
        const Statement st = trace.front();
        bench::Replay replay(ref, true);
        replay.prepareAll(trace);
        PGresult *probe = replay.fetch(st);
        const int column = PQfnumber(probe, (std::string("\"") + o.campo + "\"").c_str());
        const int rows = PQntuples(probe);
        int pick = rows * 3 / 4;
        while (pick < rows && (column < 0 || PQgetisnull(probe, pick, column)))
            ++pick;
        if (pick >= rows) {
            std::fprintf(stderr, "invoice_search_bench: no %s to search\n", o.campo);
            return 3;
        }
        const std::string number = PQgetvalue(probe, pick, column);
        PQclear(probe);
        const QString typed = QString::fromStdString(number);

        std::vector<double> ours, reference, typing, scans;
        size_t bytes = 0;
        for (int round = 0; round < bench::WarmUp + rounds; ++round) {
            Clock::time_point shown, read;
            const auto t0 = Clock::now();
            std::unique_ptr<TF_OrdemVendaLocalizaInvoice> s = searchPath(o, company, situacao, typed, &shown);
            const auto t1 = Clock::now();
            if (!found(*s, o, typed)) {
                std::fprintf(stderr, "invoice_search_bench: the dialog did not find %s %s\n", o.campo,
                             number.c_str());
                return 3;
            }
            s->close();
            s.reset();

            PGresult *r = nullptr;
            const auto r0 = Clock::now();
            const int row = referencePath(replay, st, number, o.numeric, column, &r, &bytes, &read);
            const auto r1 = Clock::now();
            PQclear(r);
            if (row < 0) {
                std::fprintf(stderr, "invoice_search_bench: the reference did not find %s\n", number.c_str());
                return 3;
            }
            if (round >= bench::WarmUp) {
                ours.push_back(seconds(t0, t1));
                reference.push_back(seconds(r0, r1));
                typing.push_back(seconds(shown, t1));
                scans.push_back(seconds(read, r1));
            }
        }
        const double m = bench::median(ours), mr = bench::median(reference);
        std::fprintf(stderr,
                     "%s: %d rows, \"%s\" %s (row %d), best ours=%.4f reference=%.4f, median of the typing "
                     "ours=%.5f reference=%.5f, load %s\n",
                     o.name, rows, o.campo, number.c_str(), pick, *std::min_element(ours.begin(), ours.end()),
                     *std::min_element(reference.begin(), reference.end()), bench::median(typing),
                     bench::median(scans), bench::loadAverage().c_str());
        std::printf("invoice_search_%s ours=%.4f reference=%.4f ratio=%.2f\n", o.name, m, mr, m / mr);
        std::fflush(stdout);
    }
    LibExit();
    PQfinish(ref);
    PQfinish(conn);
    return 0;
}
