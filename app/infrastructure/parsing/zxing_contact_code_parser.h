#pragma once

#include "domain/parsing/contact_code_parser.h"
#include "infrastructure/parsing/result/address_book_au_result_parser.h"
#include "infrastructure/parsing/result/address_book_docomo_result_parser_extension.h"
#include "infrastructure/parsing/result/bizcard_result_parser.h"

// "MECARD:" cards (also without a name), then the AU form, then "BIZCARD:" cards.
class ZxingContactCodeParser : public ContactCodeParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

private:
    AddressBookDocomoResultParserExtension doCoMoParser_;
    AddressBookAUResultParser auParser_;
    BizcardResultParser bizcardParser_;
};
