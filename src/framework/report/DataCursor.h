#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace velta::framework::report {

// A forward walk over rows of named fields: what reports and spreadsheet writers read.
// Field names are looked up without regard to case. A dataset is adapted to it by a small
// class that forwards first/next/eof/value; a cursor may be walked again from first().
class DataCursor
{
public:
    virtual ~DataCursor() = default;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    virtual QVariant value(const QString &fieldName) const = 0;
    virtual QStringList fieldNames() const = 0;

    // Number of rows when known cheaply (progress), else -1.
    virtual qint64 rowCount() const { return -1; }
    // Values of the current row in fieldNames() order.
    virtual QVariantList rowValues() const;
};

// Rows held in memory: for tests and for reports built from lists.
class TableCursor : public DataCursor
{
public:
    explicit TableCursor(QStringList fieldNames = {}, std::vector<QVariantList> rows = {});

    void append(QVariantList row);
    void clear();
    const std::vector<QVariantList> &rows() const { return m_rows; }

    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString &fieldName) const override;
    QStringList fieldNames() const override { return m_fields; }
    qint64 rowCount() const override { return qint64(m_rows.size()); }
    QVariantList rowValues() const override;

private:
    QStringList m_fields;
    QHash<QString, int> m_index; // upper-case name -> column
    std::vector<QVariantList> m_rows;
    size_t m_pos = 0;
};

// The values of one row kept after its cursor has moved on (group footers and the summary
// show the last row of what they close).
class RowSnapshot
{
public:
    void capture(const DataCursor &cursor);
    // Keeps only these fields (the others read as null): for callers that know which
    // fields will be asked for. A snapshot keeps the fields of its first capture.
    void capture(const DataCursor &cursor, const QStringList &fields);
    bool isEmpty() const { return m_values.isEmpty(); }
    QVariant value(const QString &fieldName) const;

private:
    QStringList m_fields;
    QHash<QString, int> m_index;
    QVariantList m_values;
};

} // namespace velta::framework::report
