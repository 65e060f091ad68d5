#pragma once

#include "infrastructure/parsing/result/address_book_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads the AU address-book form: "MEMORY:", "NAME1:", "NAME2:", "TEL1:"…, "MAIL1:"…, "ADD:"
// fields, each ending at a carriage return.
class AddressBookAUResultParser {
public:
    std::optional<AddressBookParsedResult> parse(QStringView text) const;
};
