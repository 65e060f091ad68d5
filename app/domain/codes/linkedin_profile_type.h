#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Which kind of LinkedIn page a link names; stored by name.
enum class LinkedinProfileType { personal, company, job };

namespace LinkedinProfileTypes {
QString toString(LinkedinProfileType type);
std::optional<LinkedinProfileType> fromString(QStringView name);
}  // namespace LinkedinProfileTypes
