#pragma once
// Roles that the grid model over a dataset answers besides Qt's own, so that views, title
// clicks, footers and exports use field names and raw values instead of display strings.

#include <Qt>

namespace velta::framework::grid {

enum GridRole {
    // headerData(section, Qt::Horizontal, FieldNameRole): the dataset field of the column.
    FieldNameRole = Qt::UserRole + 1,
    // data(index, RawValueRole): the field's value as a QVariant (null when null), unformatted.
    RawValueRole,
    // headerData(section, Qt::Horizontal, BandRole): the caption of the column's band ("" when none).
    BandRole,
    // data(index, RowColorRole): a QColor for the row's text, when the screen colours rows.
    RowColorRole,
    // headerData(section, Qt::Horizontal, BandIndexRole): the column's band number (-1 when
    // none), so that neighbouring bands with equal captions stay apart.
    BandIndexRole,
    // data(index, NewItemRowRole): true on the cells of the new-item row (GridModel.h).
    NewItemRowRole,
};

} // namespace velta::framework::grid
