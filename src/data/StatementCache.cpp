/*
 * Decides for each run of a statement whether it goes out unprepared, is prepared first or reuses
 * a prepared name. use() counts the run and offers a name, but the entry counts as prepared only
 * once prepared() is called with the same key. forget() and clear() drop entries and return the
 * names that had been prepared.
 */
#include "data/StatementCache.h"

#include <QRandomGenerator>

namespace velta::data {

namespace {

// A name no earlier load of the library used on a connection it may meet again.
QByteArray nextName()
{
    static const QByteArray token = QByteArray::number(QRandomGenerator::system()->generate(), 36);
    static unsigned long long counter = 0;
    return "velta_" + token + '_' + QByteArray::number(++counter);
}

} // namespace

StatementCache::Use StatementCache::use(const QByteArray &text, const std::vector<unsigned> &oids)
{
    QByteArray key = text;
    // The zero byte keeps the text apart from the type list: "a" with types 23 and 25 becomes a, a
    // zero byte, then "23,25,".
    key.append('\0');
    for (unsigned oid : oids)
        key.append(QByteArray::number(oid)).append(',');
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        if (m_entries.size() - m_preparedCount >= MaxCounted) {
            // Texts built anew each time (values written into them) would pile up: start
            // counting afresh, keeping the prepared ones.
            for (auto e = m_entries.begin(); e != m_entries.end();)
                e = e->prepared ? std::next(e) : m_entries.erase(e);
        }
        it = m_entries.insert(key, Entry{});
    }
    Entry &entry = *it;
    ++entry.runs;
    if (entry.prepared)
        return {key, entry.name, false};
    if (entry.runs < 2 || m_preparedCount >= MaxPrepared)
        return {};
    // Reached from the second run on. If prepared() is not called afterwards, the next run that
    // gets here draws another name.
    entry.name = nextName();
    return {key, entry.name, true};
}

void StatementCache::prepared(const QByteArray &key)
{
    auto it = m_entries.find(key);
    if (it != m_entries.end() && !it->prepared) {
        it->prepared = true;
        ++m_preparedCount;
    }
}

QByteArray StatementCache::forget(const QByteArray &key)
{
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return {};
    QByteArray name;
    if (it->prepared) {
        name = it->name;
        --m_preparedCount;
    }
    m_entries.erase(it);
    return name;
}

std::vector<QByteArray> StatementCache::clear()
{
    std::vector<QByteArray> names;
    for (const Entry &e : std::as_const(m_entries))
        if (e.prepared)
            names.push_back(e.name);
    m_entries.clear();
    m_preparedCount = 0;
    return names;
}

} // namespace velta::data
