#pragma once
// The statements a connection has prepared on the server. A statement with parameters is
// prepared (a named prepared statement) the second time it runs, so that a screen's
// repeated statements are parsed once and planned as the server's plan cache decides; a
// statement that runs once costs nothing more. The key is the text with the parameters'
// types. Names carry a token of this load of the library and a counter, so a connection
// handed over again never meets the name of an earlier cache.

#include <QByteArray>
#include <QHash>

#include <vector>

namespace velta::data {

class StatementCache
{
public:
    // What to do with one run of a statement.
    struct Use
    {
        QByteArray key;  // empty: run it unprepared
        QByteArray name; // the server's name of the statement
        bool prepareFirst = false;
    };

    // At most this many statements are prepared per connection, and at most MaxCounted
    // texts are remembered while they wait for a second run.
    static constexpr int MaxPrepared = 400;
    static constexpr int MaxCounted = 2000;

    // Counts a run of `text` with parameters of the types `oids`.
    Use use(const QByteArray &text, const std::vector<unsigned> &oids);
    // The statement of `key` is now prepared on the server.
    void prepared(const QByteArray &key);
    // The server's statement of `key` cannot be used any more (its result type changed, or
    // it is gone): the next run prepares it anew under another name. Returns the old name
    // when the statement was prepared.
    QByteArray forget(const QByteArray &key);
    // Forgets everything (a new session: reconnect, a handle handed over, closed) and
    // returns the names that were prepared.
    std::vector<QByteArray> clear();

    int preparedCount() const { return m_preparedCount; }

private:
    struct Entry
    {
        QByteArray name;
        int runs = 0;
        bool prepared = false;
    };
    QHash<QByteArray, Entry> m_entries;
    int m_preparedCount = 0;
};

} // namespace velta::data
