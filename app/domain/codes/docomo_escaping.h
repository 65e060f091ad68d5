#pragma once

#include <QString>
#include <QStringView>

// The escaping of the "FIELD:value;" payloads (MECARD, WIFI): a backslash before each reserved
// character, so a value cannot end or split its field.
QString docomoEscaped(const QString& value, QStringView reserved);
