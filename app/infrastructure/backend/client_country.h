#pragma once

#include <QString>

#include <optional>

// The upper-case two-letter region of a locale name such as "en_US" or "de_DE.UTF-8"; none when
// the name has no such region.
std::optional<QString> clientCountry(const QString& localeName);

// The device's locale name as the system gives it ("en_US.UTF-8", "zh_Hans_CN"), script and code
// set included: the first of LC_ALL, LC_MESSAGES and LANG that is set.
QString deviceLocaleName();
