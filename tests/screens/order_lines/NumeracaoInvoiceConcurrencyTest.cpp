// Invoice numbers under concurrent saves and lost sessions: workers take numbers of the same
// head office and save invoices, some saves failing on purpose, while a watcher terminates
// random sessions of theirs. No number may be used twice, no stored invoice may lack one,
// and every gap in the counter must belong to a save that did not complete.
#include "NumeracaoInvoiceFixture.h"
#include "TestDatabase.h"

#include "data/Connection.h"
#include "data/DbError.h"
#include "screens/order_lines/NumeracaoInvoice.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

using namespace velta::test;
using velta::data::Connection;
using velta::data::DbError;
using velta::screens::order_lines::NumeracaoInvoice;

namespace {

constexpr int Workers = 8;
constexpr int InvoicesPerWorker = 40;
const char *const WorkerName = "invoice_numbering_worker";

struct Worker
{
    std::unique_ptr<Connection> save;
    std::unique_ptr<Connection> counter;
    std::vector<qint64> failedSaves;   // numbers taken whose save did not complete
    int failedTakes = 0;               // takes lost on the counter: a number may be gone unseen
    int committed = 0;
};

// After an error: a terminated session is opened again (as often as the watcher kills it
// meanwhile), a live one has its transaction rolled back.
void heal(Connection &c)
{
    for (;;) {
        try {
            if (PQstatus(c.handle()) != CONNECTION_OK)
                c.reconnect();
            c.rollback();
            c.scalar(QStringLiteral("SELECT 1"));
            return;
        } catch (const DbError &) {
        }
    }
}

void work(Worker &w, unsigned seed)
{
    std::mt19937 rng(seed);
    NumeracaoInvoice numbering(*w.save, *w.counter);
    for (int i = 0; i < InvoicesPerWorker; ++i) {
        NumeracaoInvoice::Numero n;
        const qint64 before = numbering.ultimoNumeroTomado();
        try {
            n = numbering.proximo(2);
        } catch (const DbError &) {
            // Lost while testing the number for being free: the number is known and its
            // save never starts. Lost while taking it: the increment may have committed
            // with its reply lost, a number nobody sees.
            if (numbering.ultimoNumeroTomado() != before)
                w.failedSaves.push_back(numbering.ultimoNumeroTomado());
            else
                ++w.failedTakes;
            heal(*w.counter);
            heal(*w.save);
            continue;
        }
        try {
            w.save->begin();
            w.save->exec(QStringLiteral("INSERT INTO velta_ven.invoice (id_ordem_venda, numero_invoice) VALUES (20, :n)"),
                         {{QStringLiteral("n"), n.texto}});
            w.save->scalar(QStringLiteral("SELECT pg_sleep(0.002)"));
            if (rng() % 5 == 0)
                w.save->scalar(QStringLiteral("SELECT 1 / 0")); // a save refused by the database
            w.save->commit();
            ++w.committed;
        } catch (const DbError &) {
            w.failedSaves.push_back(n.numero);
            heal(*w.save);
        }
    }
}

// Catches numbers taken inside the save's transaction (a killed or failed save would take
// its increment back and hand the number out again, or leave a number nobody explains),
// and two workers getting the same number under contention.
TEST(NumeracaoInvoiceConcurrency, NoNumberTwiceAndEveryGapFromAFailedSave)
{
    TestDatabase db;
    db.execSuperuser(NumberingFixture);
    const QString conninfo = QString::fromStdString(db.conninfo("velta_app")) + QStringLiteral(" application_name=")
                             + QLatin1String(WorkerName);
    std::vector<Worker> workers(Workers);
    for (Worker &w : workers) {
        w.save = std::make_unique<Connection>(QStringLiteral("Data_Base"));
        w.counter = std::make_unique<Connection>(QStringLiteral("Counter"));
        w.save->open(conninfo);
        w.counter->open(conninfo);
    }

    std::atomic<bool> done{false};
    int kills = 0;
    std::thread watcher([&] {
        PgConnPtr admin = db.connectSuperuser();
        std::mt19937 rng(17);
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5 + rng() % 15));
            if (scalar(admin.get(),
                       "SELECT coalesce(bool_or(pg_terminate_backend(pid)), false) FROM ("
                       "SELECT pid FROM pg_stat_activity WHERE datname = current_database()"
                       " AND application_name = $1 ORDER BY random() LIMIT 1) s",
                       {WorkerName})
                == "t")
                ++kills;
        }
    });
    std::vector<std::thread> threads;
    for (int i = 0; i < Workers; ++i)
        threads.emplace_back(work, std::ref(workers[i]), unsigned(i + 1));
    for (std::thread &t : threads)
        t.join();
    done = true;
    watcher.join();

    PgConnPtr check = db.connectSuperuser();
    EXPECT_EQ(scalar(check.get(), "SELECT count(*) FROM (SELECT numero_invoice FROM velta_ven.invoice"
                                  " GROUP BY numero_invoice HAVING count(*) > 1) d"),
              "0");
    EXPECT_EQ(scalar(check.get(), "SELECT count(*) FROM velta_ven.invoice WHERE NULLIF(numero_invoice, '') IS NULL"),
              "0");

    std::set<qint64> failed;
    int failedTakes = 0, committed = 0;
    for (const Worker &w : workers) {
        failed.insert(w.failedSaves.begin(), w.failedSaves.end());
        failedTakes += w.failedTakes;
        committed += w.committed;
    }
    const qint64 last = std::stoll(scalar(check.get(), "SELECT ultimo_numero_invoice FROM velta_ven.parametro_exportacao"
                                                       " WHERE codigo_empresa = 1"));
    std::set<qint64> used;
    PgResultPtr numbers(PQexec(check.get(), "SELECT split_part(numero_invoice, '/', 1) FROM velta_ven.invoice"
                                            " WHERE numero_invoice LIKE '%/BR'"));
    for (int r = 0; r < PQntuples(numbers.get()); ++r)
        used.insert(std::stoll(PQgetvalue(numbers.get(), r, 0)));
    int fromFailedSaves = 0, unexplained = 0;
    for (qint64 n = 42; n <= last; ++n) {
        if (used.count(n))
            continue;
        if (failed.count(n)) {
            ++fromFailedSaves;
            std::cout << "gap " << n << ": its save did not complete\n";
        } else {
            ++unexplained;
            std::cout << "gap " << n << ": no failed save took it (a take lost on the counter)\n";
        }
    }
    std::cout << "counter " << last << ", saves committed " << committed << ", failed " << failed.size()
              << ", takes lost on the counter " << failedTakes << ", sessions terminated " << kills << '\n';
    // A take lost after its increment committed loses that number unseen: the only gaps not
    // owned by a failed save, at most one per take lost on the counter.
    EXPECT_LE(unexplained, failedTakes);
    EXPECT_GE(int(used.size()) - 1, committed); // 42/BR was there before; a lost commit reply may add one
    EXPECT_GT(kills, 0);
    EXPECT_GT(fromFailedSaves, 0);
    EXPECT_EQ(last - 41, qint64(used.size()) + fromFailedSaves + unexplained);
}

} // namespace
