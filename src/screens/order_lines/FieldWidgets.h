/*
 * Three inline factories each create an editor on a data source and field, name it after the field
 * and return the raw pointer.
 */
#pragma once
// The bound editors of the order lines' dialogs, named "edt" + their field.

#include "data/DataSource.h"
#include "framework/editors/TDBDateEdit.h"
#include "framework/editors/TDBEdit.h"
#include "framework/editors/TDBNumEdit.h"

namespace velta::screens::order_lines::fields {

inline framework::editors::TDBEdit *edit(data::DataSource *source, const char *field, QWidget *parent, bool upper = false)
{
    // The field name is decoded as Latin-1, one character per byte, so an accented UTF-8 literal
    // would come out garbled.
    auto *e = new framework::editors::TDBEdit(source, QString::fromLatin1(field), parent);
    // Field NUMERO_BL gives edtNUMERO_BL; two editors of one field in a dialog share that name, so
    // findChild by name returns just one.
    e->setObjectName(QStringLiteral("edt") + QString::fromLatin1(field));
    e->setUpperCase(upper);
    return e;
}

inline framework::editors::TDBNumEdit *number(data::DataSource *source, const char *field, int decimals, QWidget *parent)
{
    auto *e = new framework::editors::TDBNumEdit(source, QString::fromLatin1(field), parent);
    e->setObjectName(QStringLiteral("edt") + QString::fromLatin1(field));
    // Passed on unchecked and without a default, so each caller must choose the decimals its field
    // needs.
    e->setDecimals(decimals);
    return e;
}

inline framework::editors::TDBDateEdit *date(data::DataSource *source, const char *field, QWidget *parent)
{
    auto *e = new framework::editors::TDBDateEdit(source, QString::fromLatin1(field), parent);
    e->setObjectName(QStringLiteral("edt") + QString::fromLatin1(field));
    return e;
}

} // namespace velta::screens::order_lines::fields
