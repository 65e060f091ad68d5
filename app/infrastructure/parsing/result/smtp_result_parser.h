#pragma once

#include "infrastructure/parsing/result/email_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads "smtp:address:subject:body" (also "SMTP:"); subject and body are optional.
class SmtpResultParser {
public:
    std::optional<EmailParsedResult> parse(QStringView text) const;
};
