#pragma once

#include "framework/report/ReportLayout.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>

// JSON form of a report layout, so that a layout can be kept in a database row and loaded
// at run time. Members equal to their defaults are left out when saving.
namespace velta::framework::report {

QJsonObject layoutToJson(const ReportLayout &layout);
std::optional<ReportLayout> layoutFromJson(const QJsonObject &json, QString *error = nullptr);

QByteArray saveLayout(const ReportLayout &layout);
std::optional<ReportLayout> loadLayout(const QByteArray &json, QString *error = nullptr);

} // namespace velta::framework::report
