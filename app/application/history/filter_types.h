#pragma once

#include <QString>

#include <array>

// The history's filter; the stored text survives restarts in the preference store.
enum class FilterTypes { all, scanned, created, favorites };

namespace FilterTypesNames {

inline constexpr std::array<FilterTypes, 4> values{FilterTypes::all, FilterTypes::scanned, FilterTypes::created,
                                                   FilterTypes::favorites};

QString storedText(FilterTypes type);
// The first value whose stored text is the given one; `all` for any other text.
FilterTypes fromStoredText(const QString& text);

}  // namespace FilterTypesNames
