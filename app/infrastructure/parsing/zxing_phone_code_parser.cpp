/*
 * Builds a PhoneCode from the number the tel reader finds. A text it rejects, or one whose number
 * is empty, gives an empty pointer.
 */
#include "infrastructure/parsing/zxing_phone_code_parser.h"

#include "domain/codes/phone_code.h"
#include "domain/parsing/scanned_code_common.h"

QCoro::Task<std::shared_ptr<const CodeObject>> ZxingPhoneCodeParser::parse(QString message, CodeSymbologies symbology) {
    const auto number = telParser_.parse(message);
    if (!number || number->isEmpty())
        co_return {};
    co_return std::make_shared<PhoneCode>(scannedCodeCommon(symbology), *number, message);
}
