#pragma once

#include "infrastructure/parsing/result/sms_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads "sms:" and "mms:" links (also upper case): numbers separated by ",", each optionally
// followed by ";via=…", then optional "subject=" and "body=" parameters. Without parameters a "?"
// belongs to the numbers part.
class SmsMmsResultParser {
public:
    std::optional<SmsParsedResult> parse(QStringView text) const;
};
