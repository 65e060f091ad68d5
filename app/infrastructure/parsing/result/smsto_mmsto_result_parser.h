#pragma once

#include "infrastructure/parsing/result/sms_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads "SMSTO:number:body" and "MMSTO:number:body" (also lower case); the body is optional.
class SmstoMmstoResultParser {
public:
    std::optional<SmsParsedResult> parse(QStringView text) const;
};
