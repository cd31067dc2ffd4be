#pragma once
// Cell painting and cell editors of grids over a GridModel: check-box columns draw a
// centred box that a click or the space bar toggles (the model posts it at once), lookup
// columns edit through a drop-down of their list, number columns with decimals in their
// format through a numeric edit (TNumEdit), the rest through a line edit. Enter in a cell
// editor stores the value and moves to the next column; Esc reverts the cell (and is not
// taken by the window's Esc shortcut).

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace velta::framework {

class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridDelegate(QAbstractItemView *view);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The decimals of a number format's first section; -1 when it has no decimal part or
    // is empty.
    static int decimalsOf(const QString &format);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QRect checkRect(const QStyleOptionViewItem &option) const;

    QAbstractItemView *m_view;
};

} // namespace velta::framework
