#pragma once
// Field values as text, the way grids, labels and edit boxes show them, and typed text back
// into a value. Numbers and dates go through the framework's formatter (Formats.h) with the
// user's locale.

#include "data/Values.h"

#include <QString>
#include <QVariant>

namespace velta::framework::grid {

// The shown text: numbers and dates with the display format (an empty format gives the
// plain number, and dates "dd/mm/yyyy", with the time when it is not midnight); null as "".
QString displayText(const QVariant &value, const QString &displayFormat = {});

// The text put in an edit box while the user edits it: like displayText() without a format
// (numbers without thousands separators).
QString editText(const QVariant &value);

// A typed text as a value for a field of the type: blank is null; numbers in the locale's
// notation; dates "dd/mm/yyyy" (left to the dataset's own conversion). Throws
// data::DatasetError for a text that is not a number of a number field.
QVariant parseText(const QString &text, data::FieldType type, const QString &fieldName);

// Whether a field value stands for a checked box: its text equals the checked value
// ("1" for the number 1, also when it is stored as 1.0).
bool isCheckedValue(const QVariant &value, const QString &checkedValue);

} // namespace velta::framework::grid
