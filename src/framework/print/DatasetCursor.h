#pragma once
// A dataset read by a report or a spreadsheet writer: walking the cursor moves the dataset's
// current record (callers that walk a dataset shown in grids disable its controls first).

#include "data/Dataset.h"
#include "framework/report/DataCursor.h"

namespace velta::framework::print {

// The values of a row of the dataset in field order (none out of range).
inline QVariantList rowValuesOf(const data::Dataset &dataset, int row)
{
    QVariantList values;
    if (row < 0 || row >= dataset.rowCount())
        return values;
    const int columns = dataset.columnCount();
    values.reserve(columns);
    for (int column = 0; column < columns; ++column)
        values.append(dataset.value(row, column));
    return values;
}

class DatasetCursor : public framework::report::DataCursor
{
public:
    explicit DatasetCursor(data::Dataset &dataset)
        : m_dataset(dataset)
    {
    }

    void first() override { m_dataset.first(); }
    void next() override { m_dataset.next(); }
    bool eof() const override { return !m_dataset.isActive() || m_dataset.isEmpty() || m_dataset.eof(); }
    QVariant value(const QString &fieldName) const override
    {
        const data::Field field = m_dataset.findField(fieldName);
        return field.isValid() ? field.value() : QVariant();
    }
    QStringList fieldNames() const override { return m_dataset.fieldNames(); }
    qint64 rowCount() const override { return m_dataset.recordCount(); }
    QVariantList rowValues() const override { return rowValuesOf(m_dataset, m_dataset.recNo()); }

private:
    data::Dataset &m_dataset;
};

} // namespace velta::framework::print
