#pragma once

#include "infrastructure/parsing/result/uri_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads DoCoMo bookmarks: "MEBKM:TITLE:title;URL:link;;". The link must look like one.
class BookmarkDoCoMoResultParser {
public:
    std::optional<UriParsedResult> parse(QStringView text) const;
};
