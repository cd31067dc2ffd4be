#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The report library's own formatter of the module's display formats (",0.00",
// "#,0.000;-#,0.000", "0.00 %", "dd/mm/yyyy", "dd/mm/yyyy hh:nn") with the separators of the
// locale. Reports and writers take a ValueFormatter, so the framework's shared formatter
// can be plugged in where it is set up.
namespace velta::report {

using ValueFormatter = std::function<QString(const QVariant &value, const QString &format)>;

// Numeric format: up to three sections "positive;negative;zero"; '0' a digit, '#' an
// optional digit, '.' the decimal point, ',' anywhere asks for thousands separators, quoted
// text and other characters are copied. An empty format gives the plain number.
QString formatFloat(double value, const QString &format, const QLocale &locale = QLocale());

// Date/time format: d dd ddd dddd, m mm mmm mmmm (minutes right after an hour), yy yyyy,
// h hh, n nn, s ss, z zzz, '/' the locale's date separator, ':' the time separator.
QString formatDateTime(const QDateTime &value, const QString &format, const QLocale &locale = QLocale());
QString formatDateAndTime(QDate date, QTime time, const QString &format, const QLocale &locale = QLocale());

// What a value holds, as formatting and spreadsheets tell values apart.
enum class ValueKind { Null, Integer, Float, Date, DateTime, Time, Bool, Bytes, Text };
ValueKind valueKind(const QVariant &value);

// The display text of a value: numbers and dates through the two functions above (dates
// default to "dd/mm/yyyy"), texts unchanged, null as an empty text.
QString displayText(const QVariant &value, const QString &format = {}, const QLocale &locale = QLocale());

// A ValueFormatter over displayText with the default locale of when it is made.
ValueFormatter defaultFormatter();

// The spreadsheet number format equal to a numeric display format.
QString spreadsheetNumberFormat(const QString &format);

// Reading a text back: a number in the locale's notation, or a date "dd/mm/yyyy" with an
// optional time "hh:nn" or "hh:nn:ss".
std::optional<double> readNumber(const QString &text, const QLocale &locale = QLocale());
std::optional<QDateTime> readDateTime(const QString &text, const QLocale &locale = QLocale());
// The same without a time zone (no local-time conversion: cheap in bulk).
struct DateAndTime
{
    QDate date;
    QTime time;
};
std::optional<DateAndTime> readDateAndTime(const QString &text, const QLocale &locale = QLocale());

QChar dateSeparator(const QLocale &locale);

} // namespace velta::report
