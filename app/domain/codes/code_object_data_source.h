#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Where a record, or the view record built from it, comes from.
enum class CodeObjectDataSource { scanned, created, memory, settings, creationForm };

namespace CodeObjectDataSources {
QString toString(CodeObjectDataSource source);
std::optional<CodeObjectDataSource> fromString(QStringView name);
}  // namespace CodeObjectDataSources
