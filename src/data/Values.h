#pragma once
// The value model of the data layer. Every column has one of five kinds, chosen from its
// PostgreSQL type: numbers (every integer, numeric and floating type) are doubles in the
// program, as the suite's Oracle numbers were; texts are QString; dates and timestamps are
// QDateTime (naive, local); bytea is QByteArray; boolean is bool. Other types (time,
// interval, json, ...) are read as text. A null is an invalid QVariant, and an empty text
// counts as null, as it did in Oracle.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <string_view>

namespace velta::data {

enum class FieldType { Number, Text, DateTime, Bytes, Bool };

FieldType fieldTypeForOid(unsigned oid);

// A cell as the server sent it in text format -> the typed value (invalid when null or
// empty text; a timestamp the program cannot represent, such as 'infinity', is null too).
QVariant decodeText(FieldType type, std::string_view text);

// ISO date or timestamp as the server writes it ("2024-03-03", "2024-03-03 14:05:09.5",
// optionally with a zone offset, which is dropped); invalid when it is not one.
QDateTime parseIsoDateTime(std::string_view text);

// Converts a value assigned to a field of the given kind. Empty text becomes null. Throws
// DatasetError when the value cannot be converted (for example "abc" for a number).
QVariant normalizeValue(FieldType type, const QVariant &value, const QString &fieldName);

// The text form of a value: numbers as formatNumber(), date-times "dd/MM/yyyy HH:mm:ss"
// (only "dd/MM/yyyy" at midnight), booleans "True"/"False", bytes as Latin-1, null as "".
QString valueToText(const QVariant &value);

// Whether two values are the same once written as text (the rule used to tell whether a
// record changed).
bool sameValue(const QVariant &a, const QVariant &b);

} // namespace velta::data
