#pragma once
// The ticks of a check-box column (GridColumn::setCheckBox with 1 and 0) kept in a dataset
// field: the screens' "mark all / unmark all / invert" buttons, what they do, and the keys
// of the ticked rows handed on (a key list, a report).

#include <QString>
#include <QVariantList>

#include <functional>

class QBoxLayout;
class QToolButton;
class QWidget;

namespace velta::data {
class Dataset;
} // namespace velta::data

namespace velta::framework::grid {

// The three small buttons beside such a grid, with the object names given, added to the
// layout in that order: icons only (the screen sets their hints), flat until hovered, never
// taking the focus from the grid.
struct MarkButtons
{
    QToolButton *markAll = nullptr;
    QToolButton *unmarkAll = nullptr;
    QToolButton *invert = nullptr;
};
MarkButtons createMarkButtons(QWidget *parent, QBoxLayout *layout, const QString &markAllName,
                              const QString &unmarkAllName, const QString &invertName);

// Sets markField of every record to mark(its current value, 0 for null), posting each one,
// with the bound controls frozen; then the record that was current is current again.
// Nothing happens on a closed or empty dataset.
void markEveryRecord(data::Dataset &dataset, const QString &markField, const std::function<int(int current)> &mark);

// keyField of every record whose markField is 1, in record order, as numbers.
QVariantList markedValues(const data::Dataset &dataset, const QString &markField, const QString &keyField);

} // namespace velta::framework::grid
