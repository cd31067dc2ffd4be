#pragma once

#include "framework/report/ReportLayout.h"

#include <initializer_list>

// Short constructors for declaring the module's reports in C++:
//
//   using namespace velta::report::build;
//   layout.body.detail = band(5, {field("CODIGO_PRODUTO", {0, 0, 20, 5}),
//                                 field("PROGRAMADO", {150, 0, 30, 5}, "#,0.000;-#,0.000").right()});
//
// Rectangles are {left, top, width, height} in millimetres from the band's top-left.
namespace velta::framework::report::build {

Element label(QString text, QRectF mm);
Element field(QString fieldName, QRectF mm, QString format = {});
Element memo(QString fieldName, QRectF mm); // a field that wraps and grows its band
Element sum(QString fieldName, QRectF mm, QString format = {}, QString resetGroup = {});
Element count(QRectF mm, QString resetGroup = {});
Element system(SystemValue value, QRectF mm, QString format = {});
Element hline(double top, double left, double right, double penWidth = 0.2);
Element vline(double left, double top, double bottom, double penWidth = 0.2);
Element box(QRectF mm, double penWidth = 0.2);
Element picture(QString name, QRectF mm, QByteArray data = {});
Element pictureField(QString fieldName, QRectF mm);
Element checkBox(QString fieldName, QRectF mm, QString checkedValue = QStringLiteral("1"));

Band band(double height, std::initializer_list<Element> elements = {});
Group group(QString field, Band header = {}, Band footer = {});
SubReport subReport(QString name, QString cursor, double top, double left = 0);

// Width in millimetres of a static text element's text on one line, in the layout's font as
// the report draws it: for placing what follows a caption whose length depends on the language.
double textWidth(const ReportLayout &layout, const Element &element);

} // namespace velta::framework::report::build
