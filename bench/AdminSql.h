#pragma once
// What the benchmarks that build their own orders share: statements by the PG* environment's
// own login (exiting with the statement on failure), the removal of the orders, the
// warm-up, the median of the rounds and the machine's load.

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

inline PGresult *run(PGconn *c, const std::string &sql)
{
    PGresult *r = PQexec(c, sql.c_str());
    const auto st = PQresultStatus(r);
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
        std::fprintf(stderr, "bench: %s\n%s\n", PQresultErrorMessage(r), sql.c_str());
        std::exit(3);
    }
    return r;
}

inline void exec(PGconn *c, const std::string &sql)
{
    PQclear(run(c, sql));
}

// The first row's first value ("" without rows).
inline std::string scalar(PGconn *c, const std::string &sql)
{
    PGresult *r = run(c, sql);
    const std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

// Removes the export orders a benchmark built (described so), with their rows.
inline void removeOrders(PGconn *admin, const std::string &description)
{
    exec(admin, R"SQL(
DO $$
DECLARE o bigint;
BEGIN
  FOR o IN SELECT id_ordem_venda FROM velta_ven.ordem_venda WHERE descricao = ')SQL" + description + R"SQL(' LOOP
    DELETE FROM velta_ven.item_distribuicao_producao WHERE id_ordem_venda = o;
    DELETE FROM velta_ven.ordem_venda_item WHERE id_ordem_venda = o;
    DELETE FROM velta_ven.ordem_venda_linha_producao WHERE id_ordem_venda = o;
    DELETE FROM velta_ven.integracao_osgt WHERE chave = o AND tabela = 'ORDEM_VENDA';
    DELETE FROM velta_ven.ordem_venda WHERE id_ordem_venda = o;
  END LOOP;
END $$)SQL");
}

// Our connection prepares a statement at its second run; the server plans a prepared
// statement anew for its first five runs and weighs a generic plan at the sixth. The rounds
// timed come after that, on both sides.
constexpr int WarmUp = 7;

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The machine's load as /proc/loadavg gives it (empty when it cannot be read).
inline std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace bench
