#pragma once
// Numbers and dates as the screens show them: format strings of the original component
// library (",0.00", "#,0.000;-#,0.000", "dd/mm/yyyy hh:nn:ss"), written with the separators
// of the module's language (languageLocale() unless a locale is passed), whatever the
// machine's locale is.
//
// Number formats. Sections "positive;negative;zero"; an empty or missing negative section
// means the positive one with "-" in front, an empty or missing zero section means the
// positive one. A value that rounds to zero at the section's decimals counts as zero (no
// "-0,00"). In a section:
//   0   a digit, always shown (zeros pad the integer part from the first 0 on, and the
//       decimals up to the last 0)
//   #   a digit, shown when significant
//   .   the decimal separator (the first one; shown only when decimals follow)
//   ,   anywhere: group the integer part in thousands (the comma is not shown itself)
//   "x" 'x' literal text; any other character is literal too
// Scientific notation (E+00) is not supported; an empty format gives the shortest general
// form (up to 15 significant digits).
//
// Date formats (letters in either case): d dd ddd dddd, m mm mmm mmmm (m or mm right after
// h or hh: minutes), yy yyyy, h hh, n nn (minutes), s ss, z zzz, "/" the locale's date
// separator, ":" its time separator, quoted literals, anything else literal. An invalid
// date gives an empty text.

#include "translations/Language.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace velta::framework::core::Formats {

// The formats the screens use most.
inline constexpr char Money[] = ",0.00";
inline constexpr char Quantity[] = ",0.000";  // weights and quantities
inline constexpr char ExchangeRate[] = ",0.00000";
inline constexpr char ContractRate[] = ",0.0000";
inline constexpr char Date[] = "dd/mm/yyyy";
inline constexpr char DateTime[] = "dd/mm/yyyy hh:nn:ss";

// The ";"-separated sections of a number format (positive;negative;zero), a ";" inside
// quotes belonging to its section. Views into `format`.
QList<QStringView> formatSections(QStringView format);

QString formatFloat(const QString &format, double value, const QLocale &locale = languageLocale());

// A fixed number of decimals, grouped in thousands or not (the numeric edits' two forms).
QString formatNumber(double value, int decimals, bool thousands,
                     const QLocale &locale = languageLocale());

QString formatDateTime(const QString &format, const QDateTime &value,
                       const QLocale &locale = languageLocale());
QString formatDate(const QString &format, QDate value, const QLocale &locale = languageLocale());

// A number the user typed: optional sign, digits, the locale's group separators (ignored)
// and decimal separator, blanks at either end. Nothing for an empty or malformed text.
std::optional<double> parseNumber(const QString &text, const QLocale &locale = languageLocale());

} // namespace velta::framework::core::Formats
