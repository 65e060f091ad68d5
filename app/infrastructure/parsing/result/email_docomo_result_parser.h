#pragma once

#include "infrastructure/parsing/result/email_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads DoCoMo e-mails: "MATMSG:TO:address;SUB:subject;BODY:body;;". Every "TO:" must hold a
// valid address.
class EmailDoCoMoResultParser {
public:
    std::optional<EmailParsedResult> parse(QStringView text) const;
};
