#pragma once

#include <QString>

// A name beside the file for keeping a damaged copy: the file's name, the reason and the UTC time
// ("preferences.json.unreadable-20260115-093000"), with a number added when that name is taken,
// so that no earlier copy is ever replaced.
QString asideFileName(const QString& file, const QString& reason);
