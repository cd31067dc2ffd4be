#pragma once
// The choices of a lookup: pairs of a key (what the field stores) and a text (what the user
// sees), either a fixed list or the rows of a list dataset (key field, list field) followed
// through its data source. A list model, so a combo box can show it; keys are found through
// a hash of their text form, built when first needed after a change.

#include "data/DataSource.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <utility>

namespace velta::framework::grid {

class LookupList : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Item
    {
        QVariant key;
        QString text;
    };

    explicit LookupList(QObject *parent = nullptr);
    LookupList(QList<Item> items, QObject *parent = nullptr);
    LookupList(data::DataSource *listSource, const QString &keyField, const QString &listField,
               QObject *parent = nullptr);
    ~LookupList() override;

    void setItems(QList<Item> items);
    void setSource(data::DataSource *listSource, const QString &keyField, const QString &listField);
    // The list dataset (null for a fixed list).
    data::Dataset *dataset() const;

    int count() const { return m_source ? m_rowCount : int(m_items.size()); }
    QVariant key(int row) const;
    QString text(int row) const;
    // The row of the key, -1 when it is not in the list (a null key never is).
    int rowOfKey(const QVariant &key) const;
    // The text of the key; empty when it is not in the list.
    QString textOf(const QVariant &key) const;

    // Display: the text; Qt::UserRole and RawValueRole: the key.
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void resetFromSource();
    void invalidateIndex() { m_indexValid = false; }
    // The field's column in the open list dataset; -1 when none.
    int columnOf(const QString &fieldName) const;

    QList<Item> m_items;
    QPointer<data::DataSource> m_source;
    QString m_keyField;
    QString m_listField;
    int m_rowCount = 0;
    QList<QMetaObject::Connection> m_connections;
    mutable QHash<QString, int> m_index; // key text -> first row
    mutable bool m_indexValid = false;
};

} // namespace velta::framework::grid
