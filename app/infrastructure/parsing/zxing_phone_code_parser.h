/*
 * Declares the phone parser, which keeps one tel reader as its only state and asks it in parse.
 */
#pragma once

#include "domain/parsing/phone_code_parser.h"
#include "infrastructure/parsing/result/tel_result_parser.h"

// "tel:" links with a number.
class ZxingPhoneCodeParser : public PhoneCodeParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

private:
    TelResultParser telParser_;
};
