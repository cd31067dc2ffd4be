/*
 * Splits an open dataset into runs of rows with equal keys and serves one run at a time to a
 * sub-report. The constructor makes one pass and stores each run under its key's text; selectFor()
 * takes the master's key values, and select() looks up their run. Reading then goes by row number
 * within that run.
 */
#include "framework/print/DatasetGroupCursor.h"

namespace velta::framework::print {

DatasetGroupCursor::DatasetGroupCursor(data::Dataset &dataset, const QStringList &keyFields)
    : m_dataset(dataset)
    , m_keyFields(keyFields)
{
    if (!dataset.isActive())
        return;
    std::vector<int> columns;
    for (const QString &field : keyFields)
        columns.push_back(dataset.field(field).index());
    QVariantList key;
    QString current;
    const int rows = dataset.rowCount();
    for (int row = 0; row < rows; ++row) {
        key.clear();
        for (const int column : columns)
            key.append(dataset.value(row, column));
        QString text = keyText(key);
        // Keys A, A, B give A the range 0 to 2 and B 2 to 3, the end being exclusive.
        if (row > 0 && text == current) {
            m_ranges[current].end = row + 1;
            continue;
        }
        current = std::move(text);
        // insert() replaces, so a key that returned after another would lose its first run; hence
        // the need for sorted rows.
        m_ranges.insert(current, Range{row, row + 1});
    }
}

QString DatasetGroupCursor::keyText(const QVariantList &key)
{
    QString text;
    for (const QVariant &value : key) {
        // A number's text is its value's ("100" for 100 and 100.0); a null differs from
        // every text, the empty one too.
        text += value.isNull() ? QStringLiteral("\x1b") : value.toString();
        // Closes each value, so ("ab", "c") and ("a", "bc") stay different keys.
        text += u'\x1f';
    }
    return text;
}

void DatasetGroupCursor::select(const QVariantList &key)
{
    const Range range = m_ranges.value(keyText(key), Range{0, 0});
    m_begin = range.begin;
    m_end = range.end;
    m_row = m_begin;
}

void DatasetGroupCursor::selectFor(const framework::report::DataCursor &master)
{
    QVariantList key;
    for (const QString &field : m_keyFields)
        key.append(master.value(field));
    select(key);
}

QVariant DatasetGroupCursor::value(const QString &fieldName) const
{
    if (eof())
        return {};
    auto it = m_columns.constFind(fieldName);
    // The name is looked up once, and an absent field is remembered as -1, so later rows skip the
    // search.
    if (it == m_columns.cend()) {
        const data::Field field = m_dataset.findField(fieldName);
        it = m_columns.insert(fieldName, field.isValid() ? field.index() : -1);
    }
    return it.value() < 0 ? QVariant() : m_dataset.value(m_row, it.value());
}

QVariantList DatasetGroupCursor::rowValues() const
{
    return eof() ? QVariantList() : rowValuesOf(m_dataset, m_row);
}

} // namespace velta::framework::print
