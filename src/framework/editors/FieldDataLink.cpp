/*
 * Stands between a data source and one editor. Signals of the source come in through
 * connectSource() and go out as dataChanged(), fieldsChanged() and editingChanged(); the editor
 * then fetches the value itself with value(). Changes of the value pass through tell(), which
 * holds them back while m_inEdit is set or the editor's window is hidden. In the other direction
 * edit() and setValue() bring the dataset into edit state under m_inEdit before anything is
 * written.
 */
#include "framework/editors/FieldDataLink.h"

#include "data/DbError.h"
#include "framework/core/ExceptionGuard.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QWidget>

using namespace velta::framework::core;

namespace velta::framework::editors {

using data::DataSource;

FieldDataLink::FieldDataLink(DataSource *source, const QString &fieldName, QWidget *control)
    : QObject(control)
    , m_source(source)
    , m_fieldName(fieldName)
    , m_control(control)
{
    connectSource();
}

FieldDataLink::~FieldDataLink() = default;

void FieldDataLink::setDataSource(DataSource *source)
{
    if (source == m_source)
        return;
    m_source = source;
    connectSource();
    emit fieldsChanged();
    tell();
}

void FieldDataLink::setFieldName(const QString &fieldName)
{
    m_fieldName = fieldName;
    emit fieldsChanged();
    tell();
}

void FieldDataLink::connectSource()
{
    // The old source may live on after the link is pointed elsewhere; its signals would otherwise
    // still reach this editor.
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (!m_source)
        return;
    // Qt calls slots in the order they were connected, so the editor hears of new field settings
    // before it is told to read the value. The same order holds for activeChanged below.
    for (auto signal : {&DataSource::datasetChanged, &DataSource::dataReset}) {
        m_connections << connect(m_source, signal, this, &FieldDataLink::fieldsChanged);
        m_connections << connect(m_source, signal, this, &FieldDataLink::tell);
    }
    m_connections << connect(m_source, &DataSource::activeChanged, this, &FieldDataLink::fieldsChanged);
    m_connections << connect(m_source, &DataSource::fieldDefsChanged, this, &FieldDataLink::fieldsChanged);
    m_connections << connect(m_source, &DataSource::activeChanged, this, &FieldDataLink::tell);
    m_connections << connect(m_source, &DataSource::currentChanged, this, &FieldDataLink::tell);
    // The index is looked up at each signal, not kept, because the field name or the open dataset
    // may have changed since.
    m_connections << connect(m_source, &DataSource::fieldChanged, this, [this](int field) {
        if (field == fieldIndex())
            tell();
    });
    m_connections << connect(m_source, &DataSource::rowChanged, this, [this](int row) {
        if (const data::Dataset *ds = dataset(); ds && row == ds->recNo())
            tell();
    });
    // While edit() or setValue() starts the edit state this stays silent; they emit the signal
    // themselves once the flag is off again.
    m_connections << connect(m_source, &DataSource::stateChanged, this, [this] {
        if (!m_inEdit)
            emit editingChanged(isEditing());
    });
}

void FieldDataLink::tell()
{
    if (m_inEdit || deferWhileHidden())
        return;
    emit dataChanged();
}

// A hidden window (not yet shown, or closed and kept): the value is told when it is shown.
bool FieldDataLink::deferWhileHidden()
{
    QWidget *window = m_control->window();
    if (window == m_control || window->isVisible())
        return false;
    // Several changes while hidden need one filter and end in one telling. If the editor has moved
    // to another window, the filter moves with it.
    if (m_waitingWindow != window) {
        if (m_waitingWindow)
            m_waitingWindow->removeEventFilter(this);
        m_waitingWindow = window;
        window->installEventFilter(this);
    }
    return true;
}

bool FieldDataLink::eventFilter(QObject *watched, QEvent *event)
{
    // The window's Show comes before its own show handler (a screen's FormShow), which
    // finds the editors showing the record.
    if (event->type() == QEvent::Show && watched == m_waitingWindow) {
        // The wait ends before tell() runs, which checks the window afresh: an editor that has
        // meanwhile moved to another hidden window starts waiting there.
        m_waitingWindow->removeEventFilter(this);
        m_waitingWindow = nullptr;
        tell();
    }
    // The Show event is passed on, so the window's own handling still runs.
    return false;
}

data::Dataset *FieldDataLink::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

data::Field FieldDataLink::field() const
{
    const data::Dataset *ds = dataset();
    return ds && ds->isActive() && !m_fieldName.isEmpty() ? ds->findField(m_fieldName) : data::Field();
}

int FieldDataLink::fieldIndex() const
{
    const data::Field f = field();
    return f.isValid() ? f.index() : -1;
}

QVariant FieldDataLink::value() const
{
    const data::Field f = field();
    // A negative record number means there is no current record to read from, even though the
    // field itself exists.
    return f.isValid() && f.dataset()->recNo() >= 0 ? f.value() : QVariant();
}

QString FieldDataLink::displayFormat() const
{
    const data::Field f = field();
    return f.isValid() ? f.def().displayFormat : QString();
}

bool FieldDataLink::isEditing() const
{
    const data::Dataset *ds = dataset();
    return ds && ds->isEditing();
}

bool FieldDataLink::canModify() const
{
    const data::Field f = field();
    return f.isValid() && !f.dataset()->isReadOnly() && !f.def().readOnly;
}

bool FieldDataLink::edit()
{
    if (isEditing())
        return true;
    if (!canModify())
        return false;
    {
        // The inner block ends before editingChanged() is emitted, so the slots of that signal run
        // with changes being told again. The flag is also restored when edit() fails.
        const QScopedValueRollback<bool> inEdit(m_inEdit, true);
        if (!guard(m_control, [this] { dataset()->edit(); }))
            return false;
    }
    emit editingChanged(isEditing());
    return isEditing();
}

// Unlike edit(), this has no guard: an error goes to the caller. If the dataset refuses the edit
// state, editingChanged() is not emitted and the field is not touched.
void FieldDataLink::setValue(const QVariant &value)
{
    if (!isEditing()) {
        if (!canModify())
            throw data::DatasetError(QStringLiteral("Field '%1' cannot be modified").arg(m_fieldName));
        {
            const QScopedValueRollback<bool> inEdit(m_inEdit, true);
            dataset()->edit();
        }
        emit editingChanged(isEditing());
    }
    // The flag is off by now, so a change signal caused by this write does reach the editor.
    field().setValue(value);
}

} // namespace velta::framework::editors
