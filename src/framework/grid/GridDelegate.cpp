/*
 * Edits and paints the cells of a view, reading each column's settings from the GridModel behind
 * the index. An edit passes through createEditor(), setEditorData() and setModelData(); the last
 * two recognise the editor by its widget class, so a new kind of editor has to be added to all
 * three. Check columns open no editor: editorEvent() writes their state straight to the model.
 * Painting keeps the style's measures and the last font's line height between cells, so these are
 * taken again when the style or font differs. An index whose model is not itself a GridModel gets
 * the base class's editors and painting.
 */
#include "framework/grid/GridDelegate.h"

#include "framework/core/EnterAsTab.h"
#include "framework/core/NumEdit.h"
#include "framework/grid/GridModel.h"
#include "framework/grid/GridRoles.h"
#include "framework/grid/LookupList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

using namespace velta::framework::core;

namespace velta::framework::grid {

namespace {

// Null for an index of another model, a proxy over a GridModel included, and for an invalid index,
// so callers test the result before asking for a column.
const GridModel *gridModelOf(const QModelIndex &index)
{
    return qobject_cast<const GridModel *>(index.model());
}

bool isCheckColumn(const QModelIndex &index)
{
    const GridModel *model = gridModelOf(index);
    return model && model->column(index.column()).isCheckBox();
}

// Null also once the list has been destroyed, since the column holds it by QPointer; the column is
// then edited like one without a list.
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

// Counts the 0 and # marks after the first point and stops at the first semicolon outside quotes.
// "#,##0.00" gives 2, "0.0#;(0.000)" gives 2 from its first section, "0." gives 0 and "#,##0"
// gives -1.
int GridDelegate::decimalsOf(const QString &format)
{
    bool quoted = false;
    QChar quote;
    int decimals = -1;
    for (const QChar c : format) {
        if (quoted) {
            // Only the mark that opened the quoted text closes it, so an apostrophe within double
            // quotes is skipped like the rest, as are points and semicolons there.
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
    // A null editor keeps the view from opening one; the value changes through editorEvent()
    // instead.
    if (isCheckColumn(index))
        return nullptr;
    if (LookupList *list = lookupOf(index)) {
        auto *combo = new QComboBox(parent);
        // The list itself is the combo's model, so a combo index is a list row. setEditorData()
        // and setModelData() rely on that when they go from key to row and back.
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
        // The numeric edit needs a format, from the column or else from the field. "#,##0" has no
        // decimal part, so its -1 becomes 0 decimals; with no format at all nothing says how many
        // decimals to allow, and the base class's editor is used.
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
    // The raw value rather than the shown text: a drop-down has to find the stored key, and a
    // numeric edit has to tell null from 0.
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
        // A combo at -1 has no entry chosen; the field then keeps its value instead of being
        // overwritten.
        if (list && combo->currentIndex() >= 0)
            model->setData(index, list->key(combo->currentIndex()), Qt::EditRole);
        return;
    }
    if (auto *edit = qobject_cast<TNumEdit *>(editor)) {
        // Blank text stores null rather than a number, the counterpart of the clear() in
        // setEditorData().
        model->setData(index, edit->text().trimmed().isEmpty() ? QVariant() : QVariant(edit->value()), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void GridDelegate::measure(const QStyle *style, const QStyleOptionViewItem &option) const
{
    if (style == m_measuredStyle)
        return;
    QStyleOptionViewItem probe = option;
    // The style reserves room for a check indicator only in items that have this feature; without
    // it the size asked for below would be empty.
    probe.features |= QStyleOptionViewItem::HasCheckIndicator;
    m_checkSize = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &probe, option.widget).size();
    // Qt's common style insets item text by this metric plus one pixel, so text painted here lines
    // up with text the style draws.
    m_textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    m_measuredStyle = style;
}

QRect GridDelegate::checkRect(const QStyleOptionViewItem &option) const
{
    const QWidget *widget = option.widget;
    // Measures first, because m_checkSize is empty until a style has been asked.
    measure(widget ? widget->style() : QApplication::style(), option);
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, m_checkSize, option.rect);
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // An expanded row (TDBGrid's detail levels) paints its cells on its top line.
    if (const auto *table = qobject_cast<const QTableView *>(m_view)) {
        const int line = table->verticalHeader()->defaultSectionSize();
        if (option.rect.height() > line) {
            QStyleOptionViewItem top = option;
            top.rect.setHeight(line);
            // The copy is exactly one line high, so the nested call fails the height test and goes
            // on to paint; the recursion is one level deep.
            paint(painter, top, index);
            return;
        }
    }
    const GridModel *model = gridModelOf(index);
    const QWidget *widget = option.widget;
    // The code below fills the whole cell with the highlight, which matches the style only when
    // showDecorationSelected is set; otherwise the style highlights less than the cell.
    if (!model || (widget && widget->testAttribute(Qt::WA_StyleSheet)) || !option.showDecorationSelected
        || (option.state & QStyle::State_Editing)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle *style = widget ? widget->style() : QApplication::style();
    measure(style, option);

    // The colour group and the selection as the style's item view panel takes them.
    QPalette::ColorGroup group = (widget ? widget->isEnabled() : bool(option.state & QStyle::State_Enabled))
                                     ? QPalette::Normal
                                     : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    if (model->column(index.column()).isCheckBox()) {
        QStyleOptionViewItem box = option;
        box.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, m_checkSize, option.rect);
        const bool checked = Qt::CheckState(model->data(index, Qt::CheckStateRole).toInt()) == Qt::Checked;
        // The box loses the focus state because the focus frame goes around the whole cell, at the
        // end of this method.
        box.state = (option.state & ~QStyle::State_HasFocus) | (checked ? QStyle::State_On : QStyle::State_Off);
        // A box that cannot be toggled is drawn disabled, by the same flag that editorEvent()
        // tests before it changes a value.
        if (!(model->flags(index) & Qt::ItemIsUserCheckable))
            box.state &= ~QStyle::State_Enabled;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
    } else if (QString text = model->data(index, Qt::DisplayRole).toString(); !text.isEmpty()) {
        // Cells are one line high: a line break shows as a blank.
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QColor color;
        if (selected) {
            color = option.palette.color(group, QPalette::HighlightedText);
        } else {
            // The row's colour (a QBrush, as the style takes it from the model).
            const QVariant foreground = model->data(index, Qt::ForegroundRole);
            color = foreground.isValid() ? foreground.value<QBrush>().color() : option.palette.color(group, QPalette::Text);
        }
        const QVariant aligned = model->data(index, Qt::TextAlignmentRole);
        const Qt::Alignment alignment = aligned.isValid() ? Qt::Alignment(aligned.toInt()) : option.displayAlignment;
        const QRect area = option.rect.adjusted(m_textMargin, 0, -m_textMargin, 0);
        // Metrics are built again only when the font differs from the previous cell's. A height of
        // 0 means nothing has been measured yet, which matters when the first cell's font equals
        // the default m_font.
        if (option.font != m_font || !m_lineHeight) {
            const QFontMetricsF metrics(option.font);
            m_font = option.font;
            // The sum is rounded up, not its parts: an ascent of 11.2 and a descent of 3.1 make
            // 14.3 and give 15 pixels.
            m_lineHeight = qCeil(metrics.ascent() + metrics.descent());
        }
        // The line placed on whole pixels as the style places it, the text aligned in it.
        const QRect line = QStyle::alignedRect(option.direction, (alignment & Qt::AlignVertical_Mask) | Qt::AlignLeft,
                                               QSize(area.width(), m_lineHeight), area);
        painter->save();
        painter->setPen(color);
        // Intersecting keeps the clip the painter arrived with; restore() takes back both this
        // clip and the pen.
        painter->setClipRect(option.rect, Qt::IntersectClip);
        // One layout of the text; a second, of the elided text, only when it does not fit.
        QTextOption textOption(QStyle::visualAlignment(option.direction, alignment & Qt::AlignHorizontal_Mask));
        // With ManualWrap the text does not break at the line width, so the one line created below
        // holds all of it and its natural width shows whether it fits.
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(option.direction);
        QTextLayout layout(text, option.font, painter->device());
        layout.setTextOption(textOption);
        const auto layOut = [&] {
            layout.beginLayout();
            QTextLine single = layout.createLine();
            single.setLineWidth(area.width());
            layout.endLayout();
            return single.naturalTextWidth();
        };
        // For a text of 130 pixels in an area of 100, the first pass returns 130, the text is
        // replaced by its elided form and laid out again. A text of 90 is drawn from the first
        // pass.
        if (layOut() > area.width()) {
            layout.setText(option.fontMetrics.elidedText(text, option.textElideMode, area.width()));
            layOut();
        }
        // Only y comes from the placed line; the horizontal position comes from the alignment in
        // textOption, applied across the area's width.
        layout.draw(painter, QPointF(area.x(), line.y()));
        painter->restore();
    }

    // Drawn last, so that the frame lies over the highlight and the text.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect;
        // Some styles leave the focus frame out unless State_KeyboardFocusChange is set.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

bool GridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (!isCheckColumn(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const Qt::ItemFlags flags = model->flags(index);
    // Returning false here and below reports the event as unhandled, so the view carries on with
    // it. A read-only box therefore ignores both mouse and keyboard.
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
    // Any state other than Checked turns into Checked. The model's answer is passed on, so a
    // change it refuses counts as unhandled.
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt deliver Esc as an ordinary key press, which the base
            // class's filter then takes to close the editor without storing.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                event->accept(); // the cell's Esc, not the window's
                return true;
            }
        } else if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                   && !(key->modifiers() & ~Qt::KeypadModifier)) {
            // The order matters: the value is read while the editor is still open, then the editor
            // closes, then the current cell moves. NoHint leaves the move to moveToNextColumn().
            // Keypad Enter arrives here too, as its modifier is masked out; Enter with Ctrl, Shift
            // or Alt goes to the base class.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            moveToNextColumn(m_view);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace velta::framework::grid
