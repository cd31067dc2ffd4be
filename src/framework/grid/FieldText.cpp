/*
 * Converts field values to the text a grid shows or edits, and typed text back to a value. The
 * type held by the variant chooses the formatting, whereas the field's declared type chooses the
 * parsing.
 */
#include "framework/grid/FieldText.h"

#include "data/DbError.h"
#include "framework/core/Formats.h"

using namespace velta::framework::core;

namespace velta::framework::grid {

namespace {

QString defaultDateTimeText(const QDateTime &value)
{
    // A time of exactly 00:00 counts as no time, so only the date is shown.
    const bool midnight = value.time() == QTime(0, 0);
    return Formats::formatDateTime(QLatin1String(midnight ? Formats::Date : Formats::DateTime), value);
}

} // namespace

QString displayText(const QVariant &value, const QString &displayFormat)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Double:
        return Formats::formatFloat(displayFormat, value.toDouble());
    case QMetaType::QDateTime:
        return displayFormat.isEmpty() ? defaultDateTimeText(value.toDateTime())
                                       : Formats::formatDateTime(displayFormat, value.toDateTime());
    // Strings and the types handled by default ignore displayFormat.
    case QMetaType::QString:
        return value.toString();
    default:
        return data::valueToText(value);
    }
}

QString editText(const QVariant &value)
{
    return displayText(value);
}

QVariant parseText(const QString &text, data::FieldType type, const QString &fieldName)
{
    // Blank input of any type means null: "  " in a number field gives null, not 0.
    if (text.trimmed().isEmpty())
        return {};
    // Other types, dates included, are handed on as typed, untrimmed.
    if (type != data::FieldType::Number)
        return text;
    if (const std::optional<double> number = Formats::parseNumber(text))
        return *number;
    throw data::DatasetError(QStringLiteral("'%1' is not a valid number value for field '%2'")
                                 .arg(text, fieldName));
}

bool isCheckedValue(const QVariant &value, const QString &checkedValue)
{
    // A null value is unchecked whatever checkedValue holds; otherwise the texts must match
    // exactly, including case.
    return value.isValid() && data::valueToText(value) == checkedValue;
}

} // namespace velta::framework::grid
