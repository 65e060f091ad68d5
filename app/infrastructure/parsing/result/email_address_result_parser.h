#pragma once

#include "infrastructure/parsing/result/email_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads "mailto:" links (any letter case; addresses in the path or, without them, in "to=";
// "cc=", "bcc=", "subject=" and "body=" parameters) and plain e-mail addresses.
class EmailAddressResultParser {
public:
    std::optional<EmailParsedResult> parse(QStringView text) const;

    // A local part and a domain around one "@", made of the characters addresses may hold.
    static bool isBasicallyValidEmailAddress(QStringView text);
};
