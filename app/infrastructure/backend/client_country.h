#pragma once

#include <QString>

#include <optional>

// The upper-case two-letter region of a locale name such as "en_US" or "de_DE.UTF-8"; none when
// the name has no such region.
std::optional<QString> clientCountry(const QString& localeName);
