/*
 * Lets a report read an item model row by row through field names. The constructor maps each named
 * column to its index, and value() uses that map for the current row.
 */
#include "framework/print/ModelCursor.h"

#include "framework/grid/GridModel.h"
#include "framework/grid/GridRoles.h"

#include <QAbstractItemModel>

using namespace velta::framework::grid;

namespace velta::framework::print {

ModelCursor::ModelCursor(const QAbstractItemModel *model)
    : m_model(model)
{
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString field = model->headerData(c, Qt::Horizontal, framework::grid::FieldNameRole).toString();
        // Names match without regard to case, and the first column with a name wins; columns
        // without one cannot be reached.
        if (field.isEmpty() || m_columns.contains(field.toUpper()))
            continue;
        m_fields.append(field);
        m_columns.insert(field.toUpper(), c);
    }
}

int ModelCursor::rows() const
{
    // Counts records only, so a grid's new-item row is not read as data.
    if (const auto *grid = qobject_cast<const framework::grid::GridModel *>(m_model.data()))
        return grid->recordCount();
    return m_model ? m_model->rowCount() : 0;
}

bool ModelCursor::eof() const
{
    return m_row >= rows();
}

qint64 ModelCursor::rowCount() const
{
    return rows();
}

QVariant ModelCursor::value(const QString &fieldName) const
{
    const auto column = m_columns.constFind(fieldName.toUpper());
    if (column == m_columns.constEnd() || eof())
        return {};
    const QModelIndex index = m_model->index(m_row, *column);
    const QVariant shown = m_model->data(index, Qt::DisplayRole);
    // Falls back to the raw value when the model gives no display value.
    return shown.isValid() ? shown : m_model->data(index, framework::grid::RawValueRole);
}

} // namespace velta::framework::print
