#pragma once
// Cell painting and cell editors of grids over a GridModel: check-box columns draw a
// centred box that a click or the space bar toggles (the model posts it at once), lookup
// columns edit through a drop-down of their list, number columns with decimals in their
// format through a numeric edit (TNumEdit), the rest through a line edit. Enter in a cell
// editor stores the value and moves to the next column; Esc reverts the cell (and is not
// taken by the window's Esc shortcut).
//
// Cells of a GridModel are painted here directly (background, selection, focus frame,
// elided text in the column's alignment and the row's colour, the style drawing only the
// check boxes), as the style would paint them but without its per-cell layout work; other
// models, style sheets and cells being edited go through the style.

#include <QFont>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace velta::framework::grid {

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
    // The style's measures used for every cell, asked for once per style.
    void measure(const QStyle *style, const QStyleOptionViewItem &option) const;

    QAbstractItemView *m_view;
    mutable const QStyle *m_measuredStyle = nullptr;
    mutable int m_textMargin = 0;
    mutable QSize m_checkSize;
    mutable QFont m_font; // the font of m_lineHeight
    mutable int m_lineHeight = 0;
};

} // namespace velta::framework::grid
