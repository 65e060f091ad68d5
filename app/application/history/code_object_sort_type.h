#pragma once

#include <QString>

#include <array>

// The history's order; the stored text survives restarts in the preference store.
enum class CodeObjectSortType { createdDesc, createdAsc, titleAsc, titleDesc };

namespace CodeObjectSortTypes {

inline constexpr std::array<CodeObjectSortType, 4> values{CodeObjectSortType::createdDesc,
                                                          CodeObjectSortType::createdAsc, CodeObjectSortType::titleAsc,
                                                          CodeObjectSortType::titleDesc};

QString storedText(CodeObjectSortType type);
// The first value whose stored text is the given one; `createdDesc` for any other text.
CodeObjectSortType fromStoredText(const QString& text);

}  // namespace CodeObjectSortTypes
