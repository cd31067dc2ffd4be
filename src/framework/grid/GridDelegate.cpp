#include "GridDelegate.h"

#include "EnterAsTab.h"
#include "GridModel.h"
#include "GridRoles.h"
#include "LookupList.h"
#include "NumEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velta::framework {

namespace {

const GridModel *gridModelOf(const QModelIndex &index)
{
    return qobject_cast<const GridModel *>(index.model());
}

bool isCheckColumn(const QModelIndex &index)
{
    const GridModel *model = gridModelOf(index);
    return model && model->column(index.column()).isCheckBox();
}

LookupList *lookupOf(const QModelIndex &index)
{
    const GridModel *model = gridModelOf(index);
    return model ? model->column(index.column()).lookup() : nullptr;
}

} // namespace

GridDelegate::GridDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

int GridDelegate::decimalsOf(const QString &format)
{
    bool quoted = false;
    QChar quote;
    int decimals = -1;
    for (const QChar c : format) {
        if (quoted) {
            quoted = c != quote;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quoted = true;
            quote = c;
        } else if (c == u';') {
            break;
        } else if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else if (decimals >= 0 && (c == u'0' || c == u'#')) {
            ++decimals;
        }
    }
    return decimals;
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    if (isCheckColumn(index))
        return nullptr;
    if (LookupList *list = lookupOf(index)) {
        auto *combo = new QComboBox(parent);
        combo->setModel(list);
        combo->setFrame(false);
        return combo;
    }
    const GridModel *model = gridModelOf(index);
    const int field = model ? model->fieldIndex(index.column()) : -1;
    if (field >= 0 && model->dataset()->field(field).type() == data::FieldType::Number) {
        QString format = model->column(index.column()).displayFormat();
        if (format.isEmpty())
            format = model->dataset()->field(field).def().displayFormat;
        const int decimals = decimalsOf(format);
        if (decimals >= 0 || !format.isEmpty()) {
            auto *edit = new TNumEdit(parent);
            edit->setDecimals(std::max(decimals, 0));
            edit->setFrame(false);
            return edit;
        }
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant raw = index.data(RawValueRole);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const LookupList *list = lookupOf(index);
        combo->setCurrentIndex(list ? list->rowOfKey(raw) : -1);
        return;
    }
    if (auto *edit = qobject_cast<TNumEdit *>(editor)) {
        if (raw.isValid())
            edit->setValue(raw.toDouble());
        else
            edit->clear();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const LookupList *list = lookupOf(index);
        if (list && combo->currentIndex() >= 0)
            model->setData(index, list->key(combo->currentIndex()), Qt::EditRole);
        return;
    }
    if (auto *edit = qobject_cast<TNumEdit *>(editor)) {
        model->setData(index, edit->text().trimmed().isEmpty() ? QVariant() : QVariant(edit->value()), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

QRect GridDelegate::checkRect(const QStyleOptionViewItem &option) const
{
    const QWidget *widget = option.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem probe = option;
    probe.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QSize size = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &probe, widget).size();
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!isCheckColumn(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const bool checked = cell.checkState == Qt::Checked;
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionViewItem box = option;
    box.rect = checkRect(option);
    box.state = (option.state & ~QStyle::State_HasFocus) | (checked ? QStyle::State_On : QStyle::State_Off);
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        box.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

bool GridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (!isCheckColumn(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const Qt::ItemFlags flags = model->flags(index);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !checkRect(option).contains(mouse->position().toPoint()))
            return false;
        if (event->type() == QEvent::MouseButtonDblClick)
            return true; // the press of a double click toggles once, not twice
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    const bool checked = Qt::CheckState(index.data(Qt::CheckStateRole).toInt()) == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (event->type() == QEvent::ShortcutOverride) {
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                event->accept(); // the cell's Esc, not the window's
                return true;
            }
        } else if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                   && !(key->modifiers() & ~Qt::KeypadModifier)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            moveToNextColumn(m_view);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace velta::framework
