#pragma once

#include "core/time/date_time.h"

#include <QString>

#include <optional>

// The names of export files.
namespace ExportFileNames {

// At most the first 24 UTF-16 units of the name.
QString getFileName(const QString& name);
// The sanitised title cut to 24 units; "Tivora" when nothing of the title is left.
QString titleName(const QString& title);
// The sanitised title, uncut, then "_" and the number; cut so that it fits with the extension.
QString numberedName(const QString& title, int number, const QString& extension);
// The given name, or "Tivora", then "_" and the day in the pattern "yyyy_MM_dd".
QString datedName(const std::optional<QString>& name, const DateTime& today);

}  // namespace ExportFileNames
