#pragma once

#include "translations/Language.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>

// Values as reports and spreadsheets show them, and texts read back as values. Numbers and
// dates are written by the framework's formatter (Formats.h: ",0.00", "#,0.000;-#,0.000",
// "dd/mm/yyyy hh:nn" with the separators of the module's language unless a locale is
// passed); this file only chooses by a value's type and adds what spreadsheets need.
// Reports and writers take a ValueFormatter, so a screen can still pass a formatter of its
// own.
namespace velta::framework::report {

using ValueFormatter = std::function<QString(const QVariant &value, const QString &format)>;

// What a value holds, as formatting and spreadsheets tell values apart.
enum class ValueKind { Null, Integer, Float, Date, DateTime, Time, Bool, Bytes, Text };
ValueKind valueKind(const QVariant &value);

// The display text of a value: numbers and dates through the framework's formatter (dates
// default to "dd/mm/yyyy", with the time "hh:nn:ss" when it is not midnight; integers
// without a format as plain digits), texts unchanged, null as an empty text.
QString displayText(const QVariant &value, const QString &format = {}, const QLocale &locale = languageLocale());

// A ValueFormatter over displayText with the language's locale of when it is made.
ValueFormatter defaultFormatter();

// The spreadsheet number format equal to a numeric display format.
QString spreadsheetNumberFormat(const QString &format);

// Reading a text back, as the spreadsheet typing rule does: a number in the locale's
// notation (group separators only between groups of three digits, so that codes such as
// "0202.30.00" stay texts), or a date "dd/mm/yyyy" with an optional time "hh:nn" or
// "hh:nn:ss".
std::optional<double> readNumber(const QString &text, const QLocale &locale = languageLocale());
std::optional<QDateTime> readDateTime(const QString &text, const QLocale &locale = languageLocale());
// The same without a time zone (no local-time conversion: cheap in bulk).
struct DateAndTime
{
    QDate date;
    QTime time;
};
std::optional<DateAndTime> readDateAndTime(const QString &text, const QLocale &locale = languageLocale());

} // namespace velta::framework::report
