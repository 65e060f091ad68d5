#pragma once

#include "infrastructure/parsing/result/address_book_parsed_result.h"

#include <QStringView>

#include <optional>

// Reads "MECARD:" cards, also those without a "N:" name.
class AddressBookDocomoResultParserExtension {
public:
    std::optional<AddressBookParsedResult> parseWithoutName(QStringView text) const;

private:
    // "Last,First" becomes "First Last".
    static QString _parseName(const QString& name);
};
