/*
 * Keeps three things in step: the key, the item the combo shows and the list dataset's current
 * record. The key lives in the bound field, or in m_key when there is no link, and keyValue()
 * reads the right one. Changes from either side end in showKey(), which selects the item and moves
 * the list. Only a user's choice writes to the bound field, and the field is read back afterwards.
 */
#include "framework/editors/TDBLookupComboBox.h"

#include "framework/core/DialogService.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/grid/LookupList.h"

#include <QScopedValueRollback>

using namespace velta::framework::core;
using namespace velta::framework::grid;

namespace velta::framework::editors {

TDBLookupComboBox::TDBLookupComboBox(data::DataSource *listSource, const QString &keyField,
                                     const QString &listField, QWidget *parent)
    : QComboBox(parent)
    , m_list(new LookupList(listSource, keyField, listField, this))
{
    init();
}

TDBLookupComboBox::TDBLookupComboBox(data::DataSource *source, const QString &fieldName,
                                     data::DataSource *listSource, const QString &keyField,
                                     const QString &listField, QWidget *parent)
    : QComboBox(parent)
    , m_list(new LookupList(listSource, keyField, listField, this))
    , m_link(new FieldDataLink(source, fieldName, this))
{
    init();
}

TDBLookupComboBox::~TDBLookupComboBox() = default;

void TDBLookupComboBox::init()
{
    setModel(m_list);
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Connected after the combo's own handling of the model, so the item is chosen again
    // once the list was re-read.
    connect(m_list, &QAbstractItemModel::modelReset, this, [this] { showKey(keyValue()); });
    connect(m_list, &QAbstractItemModel::dataChanged, this, [this] { showKey(keyValue()); });
    connect(this, &QComboBox::activated, this, &TDBLookupComboBox::userChose);
    if (m_link)
        connect(m_link, &FieldDataLink::dataChanged, this, [this] { showKey(keyValue()); });
    showKey(keyValue());
}

QVariant TDBLookupComboBox::keyValue() const
{
    return m_link ? m_link->value() : m_key;
}

void TDBLookupComboBox::showKey(const QVariant &key)
{
    // While this is set userChose() returns at once, so showing a key is not taken for a choice.
    const QScopedValueRollback<bool> showing(m_showing, true);
    const int row = m_list->rowOfKey(key);
    setCurrentIndex(row);
    followList(row);
}

void TDBLookupComboBox::followList(int row)
{
    data::Dataset *ds = m_list->dataset();
    // No item (a negative row) leaves the list where it is, and a list already on the row is not
    // moved again.
    if (!ds || row < 0 || row >= ds->rowCount() || ds->recNo() == row)
        return;
    guard(this, [&] { ds->moveTo(row); });
}

void TDBLookupComboBox::setKeyValue(const QVariant &key)
{
    if (m_link) {
        showKey(key);
        return;
    }
    // Going between null and a value counts as a change even if sameValue() holds the two equal.
    const bool changed = !data::sameValue(key, m_key) || key.isValid() != m_key.isValid();
    // Kept even when no item has this key, so that a later re-read of the list can select it.
    m_key = key;
    showKey(key);
    if (changed)
        emit keyValueChanged(key);
}

void TDBLookupComboBox::userChose(int row)
{
    if (m_showing)
        return;
    const QVariant key = m_list->key(row);
    if (!m_link) {
        setKeyValue(key);
        return;
    }
    if (m_readOnly || !(m_link->isEditing() || m_link->canModify())) {
        Dialogs::beep();
        showKey(keyValue());
        return;
    }
    const QVariant before = keyValue();
    guard(this, [&] { m_link->setValue(key); });
    // Read back rather than assumed: if the write did not take, the old item returns and no
    // keyValueChanged is sent.
    showKey(keyValue());
    if (!data::sameValue(before, keyValue()))
        emit keyValueChanged(keyValue());
}

void TDBLookupComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // A choice made in the drop-down (mouse or Enter) hides it before the item becomes
    // current: the close-up is told once the event that closed it is over.
    QMetaObject::invokeMethod(this, &TDBLookupComboBox::closeUp, Qt::QueuedConnection);
}

} // namespace velta::framework::editors
