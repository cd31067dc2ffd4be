#pragma once
// One column of a grid over a dataset: which field it shows and how. A value type with
// chainable setters, handed to GridModel::addColumn():
//
//   model->addColumn(GridColumn(QStringLiteral("IMPRIMIR"), tr("Imprimir")).setCheckBox());
//   model->addColumn(GridColumn(QStringLiteral("PROGRAMADO"), tr("Kg Vendido")).setFooterSum("#,##0.00"));
//
// A caption in the user's language is given as its source text with the translation
// context, as QT_TRANSLATE_NOOP marks it; the grid translates it again when the language
// changes, so a screen declares its columns once, in a table, and its retranslateUi()
// leaves them alone:
//
//   const ColumnDef columns[] = {{"REF_CLIENTE", QT_TRANSLATE_NOOP("velta::screens::query::TF_X", "Ref. Cliente"), 130}, ...};
//   GridColumn(QString::fromLatin1(def.field), "velta::screens::query::TF_X", def.caption).setWidth(def.width)
//
// Unset parts come from the field's settings in the dataset (FieldDef): an empty caption is
// the field's display label, an empty format its display format; a field marked read-only
// or invisible there is read-only or hidden here too.

#include "framework/grid/LookupList.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <Qt>

#include <utility>

namespace velta::framework::grid {

class GridColumn
{
public:
    GridColumn() = default;
    explicit GridColumn(QString fieldName, QString caption = {})
        : m_fieldName(std::move(fieldName))
        , m_caption(std::move(caption))
    {
    }

    // The caption translated now from its source text in the context (both kept, not
    // copied: string literals, as QT_TRANSLATE_NOOP gives them).
    GridColumn(QString fieldName, const char *context, const char *sourceCaption)
        : m_fieldName(std::move(fieldName))
    {
        setCaption(context, sourceCaption);
    }

    const QString &fieldName() const { return m_fieldName; }

    const QString &caption() const { return m_caption; }
    // A fixed caption, in place of a translated one.
    GridColumn &setCaption(const QString &caption)
    {
        m_caption = caption;
        m_captionContext = nullptr;
        m_captionSource = nullptr;
        return *this;
    }
    // A caption translated from its source text, again on each retranslate().
    GridColumn &setCaption(const char *context, const char *sourceCaption)
    {
        m_captionContext = context;
        m_captionSource = sourceCaption;
        retranslate();
        return *this;
    }
    // Translates a translated caption again; true when its text changed.
    bool retranslate()
    {
        if (!m_captionSource)
            return false;
        QString caption = QCoreApplication::translate(m_captionContext, m_captionSource);
        if (caption == m_caption)
            return false;
        m_caption = std::move(caption);
        return true;
    }

    // Numbers and dates (Formats.h); empty: the field's display format.
    const QString &displayFormat() const { return m_displayFormat; }
    GridColumn &setDisplayFormat(const QString &format) { m_displayFormat = format; return *this; }

    // Horizontal alignment of the cells; 0: right for numbers, left otherwise.
    Qt::Alignment alignment() const { return m_alignment; }
    GridColumn &setAlignment(Qt::Alignment alignment) { m_alignment = alignment; return *this; }

    bool isVisible() const { return m_visible; }
    GridColumn &setVisible(bool visible) { m_visible = visible; return *this; }

    bool isReadOnly() const { return m_readOnly; }
    GridColumn &setReadOnly(bool readOnly = true) { m_readOnly = readOnly; return *this; }

    // A check box that stores `checked` or `unchecked` in the field; a click posts the record
    // at once. Any other value shows unchecked.
    bool isCheckBox() const { return m_checkBox; }
    const QString &checkedValue() const { return m_checked; }
    const QString &uncheckedValue() const { return m_unchecked; }
    GridColumn &setCheckBox(const QString &checked = QStringLiteral("1"),
                            const QString &unchecked = QStringLiteral("0"))
    {
        m_checkBox = true;
        m_checked = checked;
        m_unchecked = unchecked;
        return *this;
    }

    // The field stores a key of the list and the cell shows its text; the cell editor is a
    // drop-down of the list. Not owned.
    LookupList *lookup() const { return m_lookup; }
    GridColumn &setLookup(LookupList *list) { m_lookup = list; return *this; }

    // F3 in the column asks the screen for its search (TDBGrid::lookupKeyPressed), as it
    // does in lookup columns.
    bool hasSearch() const { return m_search; }
    GridColumn &setSearch(bool search = true) { m_search = search; return *this; }

    // Width in pixels; 0: from the caption, at least a few characters.
    int width() const { return m_width; }
    GridColumn &setWidth(int pixels) { m_width = pixels; return *this; }

    // The footer shows the column's sum over all rows with this number format.
    bool hasFooterSum() const { return m_footerSum; }
    const QString &footerFormat() const { return m_footerFormat; }
    GridColumn &setFooterSum(const QString &format)
    {
        m_footerSum = true;
        m_footerFormat = format;
        return *this;
    }

private:
    QString m_fieldName;
    QString m_caption;
    const char *m_captionContext = nullptr;
    const char *m_captionSource = nullptr;
    QString m_displayFormat;
    Qt::Alignment m_alignment;
    bool m_visible = true;
    bool m_readOnly = false;
    bool m_checkBox = false;
    QString m_checked;
    QString m_unchecked;
    QPointer<LookupList> m_lookup;
    bool m_search = false;
    int m_width = 0;
    bool m_footerSum = false;
    QString m_footerFormat;
};

} // namespace velta::framework::grid
