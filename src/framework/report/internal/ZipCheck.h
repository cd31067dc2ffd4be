#pragma once

#include <QString>

// Reads back a zip package of XML parts (a spreadsheet) as written: libxlsxwriter stages its
// parts in temporary files whose failed writes it does not notice, so a full disk or a
// file-size limit can leave a part cut short inside an archive that looks complete.
namespace velta::framework::report::detail {

// Empty when every XML part of the package ends with the closing tag of its root element;
// otherwise what is wrong (English, for the error message's detail).
QString damagedXmlPart(const QString &zipPath);

} // namespace velta::framework::report::detail
