#pragma once
// A sub-report's rows read for the whole report by one statement, handed out one master row
// at a time: the rows of a dataset whose key fields equal the master row's.

#include "data/Dataset.h"
#include "framework/print/DatasetCursor.h"
#include "framework/report/DataCursor.h"

#include <QHash>

namespace velta::framework::print {

// The dataset's rows hold each key's rows together, in the order they are to print (its
// statement sorts by the key fields first). The cursor indexes the rows by key when it is
// made, so the dataset is open by then and stays open, unchanged, while the cursor is used;
// walking the cursor reads rows by number and never moves the dataset.
class DatasetGroupCursor : public framework::report::DataCursor
{
public:
    DatasetGroupCursor(data::Dataset &dataset, const QStringList &keyFields);

    // Chooses the rows whose key fields equal `key`, in keyFields' order (numbers compare
    // by value: 100 and 100.0 are one key); no rows when there are none. Then first().
    void select(const QVariantList &key);
    // Chooses the rows of the master cursor's current row: its values of the key fields.
    void selectFor(const framework::report::DataCursor &master);

    void first() override { m_row = m_begin; }
    void next() override
    {
        if (m_row < m_end)
            ++m_row;
    }
    bool eof() const override { return m_row >= m_end; }
    QVariant value(const QString &fieldName) const override;
    QStringList fieldNames() const override { return m_dataset.fieldNames(); }
    qint64 rowCount() const override { return m_end - m_begin; }
    QVariantList rowValues() const override;

private:
    struct Range
    {
        int begin;
        int end;
    };
    static QString keyText(const QVariantList &key);

    data::Dataset &m_dataset;
    QStringList m_keyFields;
    QHash<QString, Range> m_ranges;
    mutable QHash<QString, int> m_columns; // field name as asked -> column, -1 when absent
    int m_begin = 0;
    int m_end = 0;
    int m_row = 0;
};

} // namespace velta::framework::print
