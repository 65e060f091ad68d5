#pragma once

#include "infrastructure/parsing/result/address_book_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads "BIZCARD:" cards: "N:" first name, "X:" last name, "C:" company, "A:" addresses,
// "B:", "M:", "F:" phone numbers and "E:" e-mail.
class BizcardResultParser {
public:
    std::optional<AddressBookParsedResult> parse(QStringView text) const;
};
