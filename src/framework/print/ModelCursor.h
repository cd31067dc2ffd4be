#pragma once
// The rows of a grid as a report reads them: the model's rows in order. Fields are the
// columns' fields (GridRoles.h FieldNameRole); a field's value is the text the grid shows
// in the cell (display format applied, lookups resolved), or the raw value where the grid
// shows no text (check-box columns). Walking it does not move the dataset's record. A
// grid's new-item row is no row of it.

#include "framework/report/DataCursor.h"

#include <QHash>
#include <QPointer>

class QAbstractItemModel;

namespace velta::framework::print {

class ModelCursor : public framework::report::DataCursor
{
public:
    explicit ModelCursor(const QAbstractItemModel *model);

    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool eof() const override;
    QVariant value(const QString &fieldName) const override;
    QStringList fieldNames() const override { return m_fields; }
    qint64 rowCount() const override;

private:
    QPointer<const QAbstractItemModel> m_model;
    QStringList m_fields;
    QHash<QString, int> m_columns;  // upper-case field -> first column showing it
    int m_row = 0;

    int rows() const;
};

} // namespace velta::framework::print
