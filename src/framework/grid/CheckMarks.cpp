/*
 * Provides the tick buttons of a check-box column and the two passes over its dataset. Writing
 * moves the dataset's cursor through the records and puts it back, while collecting the keys reads
 * rows by index and leaves the cursor alone.
 */
#include "framework/grid/CheckMarks.h"

#include "data/Dataset.h"
#include "framework/core/StandardIcon.h"

#include <QBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace velta::framework::grid {

MarkButtons createMarkButtons(QWidget *parent, QBoxLayout *layout, const QString &markAllName,
                              const QString &unmarkAllName, const QString &invertName)
{
    const auto button = [parent, layout](const QString &name, QStyle::StandardPixmap icon) {
        auto *b = new QToolButton(parent);
        b->setObjectName(name);
        b->setIcon(core::standardIcon(icon, parent));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
        return b;
    };
    // A braced list is evaluated from left to right, which fixes the order of the buttons in the
    // layout.
    return {button(markAllName, QStyle::SP_DialogYesButton), button(unmarkAllName, QStyle::SP_DialogNoButton),
            button(invertName, QStyle::SP_BrowserReload)};
}

void markEveryRecord(data::Dataset &dataset, const QString &markField, const std::function<int(int current)> &mark)
{
    if (!dataset.isActive() || dataset.isEmpty())
        return;
    const int current = dataset.recNo();
    {
        // The inner block ends the freeze before moveTo(), so the bound controls follow the return
        // to the original record.
        const data::ControlsDisabler frozen(dataset);
        const data::Field field = dataset.field(markField);
        for (dataset.first(); !dataset.eof(); dataset.next()) {
            if (!dataset.isEditing())
                dataset.edit();
            // To invert, mark can return 1 - current: 1 becomes 0, and null, read as 0, becomes 1.
            field.setValue(mark(field.asInt()));
            dataset.post();
        }
    }
    dataset.moveTo(current);
}

QVariantList markedValues(const data::Dataset &dataset, const QString &markField, const QString &keyField)
{
    QVariantList values;
    if (!dataset.isActive())
        return values;
    const int mark = dataset.field(markField).index();
    const int key = dataset.field(keyField).index();
    for (int row = 0; row < dataset.rowCount(); ++row) {
        // A null mark converts to 0 and is skipped.
        if (dataset.value(row, mark).toDouble() == 1)
            values.append(dataset.value(row, key).toDouble());
    }
    return values;
}

} // namespace velta::framework::grid
