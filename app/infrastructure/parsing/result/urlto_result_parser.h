#pragma once

#include "infrastructure/parsing/result/uri_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads "URLTO:title:link" (also "urlto:"); the title may be empty.
class UrltoResultParser {
public:
    std::optional<UriParsedResult> parse(QStringView text) const;
};
