#pragma once
// Small helpers the order lines' rules share: a statement's lines for a writer, whether a
// value is set, whether a code names something, and the save of a record dialog that stays
// open in edit state.

#include "framework/screens/RecordScreen.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace velta::screens::order_lines {

inline QStringList linhas(const char *statement)
{
    return QString::fromUtf8(statement).split(QLatin1Char('\n'));
}

// Not null and not blank.
inline bool preenchido(const QVariant &v)
{
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

// A code that names something: set and not 0.
inline bool informado(const QVariant &v)
{
    return preenchido(v) && v.toDouble() != 0;
}

// The dialog's record stored and put back into edit state, the dialog staying open (before
// rows that refer to it are added); false when the record is locked or the field being
// left refused. A refused save throws.
inline bool gravaEEditaRegistro(framework::screens::RecordScreen &screen)
{
    if (!screen.MainTable || screen.isRecordLocked())
        return false;
    if (!screen.ExecutaOnExit())
        return false;
    screen.Grava();
    if (!screen.MainTable->isEditing())
        screen.MainTable->edit();
    return true;
}

} // namespace velta::screens::order_lines
