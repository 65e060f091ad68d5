/*
 * Converts each sort order to the text under which it is stored and back again. fromStoredText
 * compares the text against every value's stored form in turn.
 */
#include "application/history/code_object_sort_type.h"

namespace CodeObjectSortTypes {

QString storedText(CodeObjectSortType type) {
    switch (type) {
    case CodeObjectSortType::createdDesc:
        return QStringLiteral("code_object_sort_by_created_desc");
    case CodeObjectSortType::createdAsc:
        return QStringLiteral("code_object_sort_by_created_asc");
    case CodeObjectSortType::titleAsc:
        return QStringLiteral("code_object_sort_by_title_asc");
    case CodeObjectSortType::titleDesc:
        return QStringLiteral("code_object_sort_by_title_desc");
    }
    // Reached only for a value outside the enum, which then has no stored text.
    return {};
}

CodeObjectSortType fromStoredText(const QString& text) {
    for (CodeObjectSortType type : values) {
        if (storedText(type) == text)
            return type;
    }
    // Any text that matches none of the four stored forms reads as createdDesc.
    return CodeObjectSortType::createdDesc;
}

}  // namespace CodeObjectSortTypes
