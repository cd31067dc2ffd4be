// The field handles of a dataset.
#include "data/Dataset.h"

#include "data/DbError.h"

#include <QLocale>

namespace velta::data {

// =======================================================================================
// Field

namespace {

[[noreturn]] void invalidField()
{
    throw DatasetError(QStringLiteral("The field handle does not refer to a field of an open dataset"));
}

} // namespace

// Doubles as the range check of the handle: the accessors below reach it, directly or through
// another accessor, before they touch the dataset, so a null dataset or an index outside
// 0..fieldCount()-1 ends in DatasetError.
const QString &Field::name() const
{
    if (!m_dataset || m_index < 0 || m_index >= m_dataset->fieldCount())
        invalidField();
    return m_dataset->m_fields[size_t(m_index)].name;
}

FieldType Field::type() const
{
    name();
    return m_dataset->m_fields[size_t(m_index)].type;
}

bool Field::isCalculated() const
{
    name();
    // A field without a column in the result, marked by a negative resultColumn, counts as
    // calculated.
    return m_dataset->m_fields[size_t(m_index)].resultColumn < 0;
}

bool Field::isLargeObject() const
{
    return type() == FieldType::Bytes && !isCalculated();
}

QVariant Field::value() const
{
    name();
    return m_dataset->currentValue(m_index);
}

QVariant Field::oldValue() const
{
    name();
    return m_dataset->currentOldValue(m_index);
}

bool Field::isNull() const
{
    return !value().isValid();
}

QString Field::asString() const
{
    return valueToText(value());
}

double Field::asDouble() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::QString: {
        bool ok = false;
        // The C locale is tried first, so "12.5" reads the same on every machine; "12,5" fails
        // there and is then read by the default locale, if that one uses a decimal comma. Null
        // gives 0 above, but text that neither locale accepts throws.
        double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        if (!ok)
            d = QLocale().toDouble(v.toString().trimmed(), &ok);
        if (!ok)
            throw DatasetError(QStringLiteral("'%1' is not a valid number (field '%2')").arg(v.toString(), name()));
        return d;
    }
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return v.toDouble();
    }
}

int Field::asInt() const
{
    // Goes through asDouble(), so a text such as "2.6" is accepted and gives 3, and null gives 0.
    return qRound(asDouble());
}

qint64 Field::asInt64() const
{
    return qRound64(asDouble());
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (!v.isValid())
        return {};
    return normalizeValue(FieldType::DateTime, v, name()).toDateTime();
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : asString().toUtf8();
}

bool Field::asBool() const
{
    const QVariant v = value();
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return false;
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString:
        // normalizeValue() decides which words mean true; numbers, handled below, are true unless
        // zero.
        return normalizeValue(FieldType::Bool, v, name()).toBool();
    default:
        return v.toDouble() != 0;
    }
}

void Field::setValue(const QVariant &value) const
{
    name();
    m_dataset->setFieldValue(m_index, value);
}

bool Field::isModified() const
{
    name();
    const Dataset *ds = m_dataset;
    // The index test must stand before the m_blobModified lookup, which is meant for data fields
    // only; outside editing the answer is false whatever the flag holds.
    return ds->isEditing() && m_index < ds->dataFieldCount() && ds->m_blobModified[size_t(m_index)];
}

FieldDef &Field::def() const
{
    name();
    return *m_dataset->m_fields[size_t(m_index)].def;
}

QString Field::displayLabel() const
{
    const QString &label = def().displayLabel;
    return label.isEmpty() ? name() : label;
}

} // namespace velta::data
