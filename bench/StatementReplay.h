#pragma once
// A statement as the module's connection sent it (its text with $n placeholders and its
// values as they went), and the replay of such statements through bare libpq that the
// screen benchmarks take as their reference.

#include "data/SqlText.h"

#include <QByteArray>
#include <QHash>

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

struct Statement
{
    QByteArray text;
    std::vector<velta::data::EncodedValue> values;
};

// Replays statements through bare libpq. With `prepared`, a statement with parameters runs
// by the name it was prepared under (prepared on first sight, outside any timing).
class Replay
{
public:
    Replay(PGconn *c, bool prepare)
        : m_conn(c)
        , m_prepare(prepare)
    {
    }

    void prepareAll(const std::vector<Statement> &trace)
    {
        for (const Statement &s : trace)
            if (m_prepare && !s.values.empty() && !m_names.contains(s.text)) {
                static int counter = 0;
                const QByteArray name = "ref_" + QByteArray::number(++counter);
                std::vector<Oid> oids;
                for (const auto &v : s.values)
                    oids.push_back(v.oid);
                check(PQprepare(m_conn, name.constData(), s.text.constData(), int(oids.size()), oids.data()));
                m_names.insert(s.text, name);
            }
    }

    void run(const std::vector<Statement> &trace)
    {
        for (const Statement &s : trace)
            run(s);
    }

    void run(const Statement &s) { readAll(execute(s)); }

    // The statement's result, checked, for the caller to read and PQclear.
    PGresult *fetch(const Statement &s)
    {
        PGresult *r = execute(s);
        check(r);
        return r;
    }

private:
    PGresult *execute(const Statement &s)
    {
        if (s.values.empty())
            return PQexec(m_conn, s.text.constData());
        std::vector<const char *> ptrs;
        std::vector<int> lengths, formats;
        std::vector<Oid> oids;
        for (const auto &v : s.values) {
            ptrs.push_back(v.isNull ? nullptr : v.data.constData());
            lengths.push_back(int(v.data.size()));
            formats.push_back(v.binary ? 1 : 0);
            oids.push_back(v.oid);
        }
        const auto name = m_names.constFind(s.text);
        if (name != m_names.cend())
            return PQexecPrepared(m_conn, name->constData(), int(ptrs.size()), ptrs.data(), lengths.data(),
                                  formats.data(), 0);
        return PQexecParams(m_conn, s.text.constData(), int(ptrs.size()), oids.data(), ptrs.data(), lengths.data(),
                            formats.data(), 0);
    }

    static void check(PGresult *r)
    {
        const auto st = PQresultStatus(r);
        if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            std::fprintf(stderr, "bench: %s\n", PQresultErrorMessage(r));
            std::exit(3);
        }
    }

    void readAll(PGresult *r)
    {
        check(r);
        const int rows = PQntuples(r), cols = PQnfields(r);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                m_bytes += std::char_traits<char>::length(PQgetvalue(r, i, j));
        PQclear(r);
    }

    PGconn *m_conn;
    bool m_prepare;
    QHash<QByteArray, QByteArray> m_names;
    size_t m_bytes = 0;
};

} // namespace bench
