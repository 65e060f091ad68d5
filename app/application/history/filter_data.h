#pragma once

#include "application/history/code_object_sort_type.h"
#include "application/history/filter_types.h"

#include <QString>

#include <memory>
#include <optional>

// The query of the history list. Queries are compared by identity, not by value: the list
// shown is the one the very query produced.
struct FilterData {
    FilterTypes filterType = FilterTypes::all;
    CodeObjectSortType sortType = CodeObjectSortType::createdDesc;
    QString searchText = {};

    struct Changes {
        std::optional<FilterTypes> filterType = std::nullopt;
        std::optional<CodeObjectSortType> sortType = std::nullopt;
        std::optional<QString> searchText = std::nullopt;
    };

    std::shared_ptr<const FilterData> copyWith(const Changes& changes) const {
        return std::make_shared<const FilterData>(FilterData{changes.filterType.value_or(filterType),
                                                             changes.sortType.value_or(sortType),
                                                             changes.searchText.value_or(searchText)});
    }

    // A new default query: all, newest first, no search.
    static std::shared_ptr<const FilterData> defaults() { return std::make_shared<const FilterData>(); }
};

using FilterDataPtr = std::shared_ptr<const FilterData>;
