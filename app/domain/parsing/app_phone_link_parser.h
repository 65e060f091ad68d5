#pragma once

#include "domain/parsing/code_object_parser.h"
#include "domain/parsing/scanned_code_common.h"

// Links of the form "<the record's prefix><phone number>", the prefix in its exact letter case.
// Whatever follows the prefix is the number, a query part included.
template <class Record>
class AppPhoneLinkParser : public CodeObjectParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override {
        if (!message.startsWith(Record::prefix) || message.size() == Record::prefix.size())
            co_return {};
        co_return std::make_shared<Record>(scannedCodeCommon(symbology), message.sliced(Record::prefix.size()),
                                           message);
    }
};
