#pragma once
// Radio groups: a captioned group of radio buttons, each item with a caption and a value,
// laid out in columns (filled column by column).
//
// TRadioGroup is unbound: the screen reads itemIndex() or value().
//
//   auto *gpSituacao = new TRadioGroup(QString(), this);
//   gpSituacao->addItem(tr("Abertas"), QStringLiteral("A"));
//   gpSituacao->setColumns(3);
//
// TDBRadioGroup is bound to a field: the item whose value equals the field's text is
// selected (none when no item matches); choosing an item writes its value into the field at
// once, or beeps and changes nothing when the field cannot be changed.
//
// For HabilitaControles both are acting controls (disabled when switched off).

#include "framework/editors/FieldDataLink.h"

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace velta::framework::editors {

class TRadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit TRadioGroup(const QString &caption = {}, QWidget *parent = nullptr);
    ~TRadioGroup() override;

    // An item whose value is its caption when no value is given.
    void addItem(const QString &caption, const QString &value = {});
    void clearItems();
    int count() const { return int(m_items.size()); }
    QString itemCaption(int index) const;
    QString itemValue(int index) const;
    QRadioButton *button(int index) const;

    int columns() const { return m_columns; }
    void setColumns(int columns);

    // -1: no item selected.
    int itemIndex() const { return m_index; }
    void setItemIndex(int index);
    // The selected item's value (empty when none); setValue() selects the item with the
    // value, or none.
    QString value() const;
    void setValue(const QString &value);
    int indexOfValue(const QString &value) const;

    // Without the frame around the items (the caption stays when there is one).
    void setBorderless(bool borderless);

signals:
    // The user chose the item (by click or key).
    void itemClicked(int index);
    // The selected item changed, by the user or by code.
    void itemIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The user chooses an item: false keeps the previous choice.
    virtual bool choose(int index);
    // Items were added or removed.
    virtual void itemsChanged() {}

private:
    struct Item
    {
        QString caption;
        QString value;
        QRadioButton *button;
    };

    void relayout();
    void fitBorderlessMargins();
    void buttonClicked(int index);
    void showIndex(int index);

    QList<Item> m_items;
    QButtonGroup *m_group;
    QGridLayout *m_layout;
    int m_columns = 1;
    bool m_borderless = false;
    int m_index = -1;
};

class TDBRadioGroup : public TRadioGroup
{
    Q_OBJECT
public:
    TDBRadioGroup(data::DataSource *source, const QString &fieldName, const QString &caption = {},
                  QWidget *parent = nullptr);
    ~TDBRadioGroup() override;

    FieldDataLink *dataLink() const { return m_link; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

protected:
    bool choose(int index) override;
    void itemsChanged() override { showValue(); }

private:
    void showValue();

    FieldDataLink *m_link;
    bool m_readOnly = false;
};

} // namespace velta::framework::editors
