#pragma once
// The binding of a data-aware editor to one field of a dataset through a data source.
//
// The link tells its editor when the value to show may have changed (another record, a
// field set by code, a post or cancel, the dataset opened, closed or refreshed) and whether
// the record is being edited. It puts the dataset in edit state when the user starts typing
// (edit()), and writes values into the field (setValue()). While edit() runs, the changes
// it causes are not told (the editor keeps what the user is typing). fieldsChanged() tells
// when the field's settings may have changed.
//
// While the editor's window is hidden (not shown yet, or a screen closed and kept for its
// next opening), changes of the value are not told one by one: the editor re-reads the value
// once, when its window is shown, before the window's own show handling runs. A list moving
// through its records, or closing and reopening its record, thus does not lay out every
// editor of a hidden detail screen or dialog for each record. An editor that is a window of
// its own is always told.

#include "data/DataSource.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

namespace velta::framework::editors {

class FieldDataLink : public QObject
{
    Q_OBJECT
public:
    // The control is the editor (the context of reported errors); the link is its child.
    FieldDataLink(data::DataSource *source, const QString &fieldName, QWidget *control);
    ~FieldDataLink() override;

    data::DataSource *dataSource() const { return m_source; }
    void setDataSource(data::DataSource *source);
    const QString &fieldName() const { return m_fieldName; }
    void setFieldName(const QString &fieldName);

    data::Dataset *dataset() const;
    // The field in the open dataset; invalid when the dataset is closed or has no such field.
    data::Field field() const;
    // The field's value in the current record (null when there is none).
    QVariant value() const;
    QString displayFormat() const;
    bool isEditing() const;
    // The field can be changed now: the dataset is open and not read-only, the field is
    // there and not read-only.
    bool canModify() const;

    // Puts the dataset in edit state (insert when it is empty), unless it is already being
    // edited. False when it cannot be modified or edit() failed (the error is reported
    // through the exception guard).
    bool edit();
    // edit(), then sets the field. Exceptions of the dataset (a conversion, a validation)
    // propagate.
    void setValue(const QVariant &value);

signals:
    // Re-read the value.
    void dataChanged();
    // The field may have other settings (FieldDef) or be another field: the dataset was
    // opened, closed, refreshed or replaced, its after-open handler (which sets formats and
    // masks) has run, or the link was pointed elsewhere.
    void fieldsChanged();
    void editingChanged(bool editing);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void connectSource();
    void tell();
    bool deferWhileHidden();
    int fieldIndex() const;

    QPointer<data::DataSource> m_source;
    QString m_fieldName;
    QWidget *m_control;
    QList<QMetaObject::Connection> m_connections;
    bool m_inEdit = false;
    QPointer<QWidget> m_waitingWindow; // the hidden window whose showing tells the value
};

} // namespace velta::framework::editors
