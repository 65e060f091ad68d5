/*
 * Turns a scanned text into an SMS record. A record from parseBodyLink is returned at once;
 * otherwise the sms/mms reader and then the SMSTO/MMSTO reader are tried. The numbers found are
 * tidied by numbersOf.
 */
#include "infrastructure/parsing/zxing_sms_code_parser.h"

#include "domain/codes/sms_code.h"
#include "domain/parsing/scanned_code_common.h"

#include <algorithm>

namespace {

// Several numbers are each trimmed; a single one may still hold several separated by ",".
QStringList numbersOf(const QStringList& found) {
    QStringList numbers;
    // One entry " 123 , 456" becomes "123" and "456". The two entries "1,2" and "3" are not split
    // and become "1,2" and "3".
    const QStringList pieces = found.size() == 1 ? found.first().split(QLatin1Char(',')) : found;
    for (const QString& number : pieces)
        numbers.append(number.trimmed());
    return numbers;
}

}  // namespace

QCoro::Task<std::shared_ptr<const CodeObject>> ZxingSmsCodeParser::parse(QString message, CodeSymbologies symbology) {
    if (auto record = parseBodyLink(message, symbology))
        co_return record;
    auto sms = smsMmsParser_.parse(message);
    if (!sms)
        sms = smstoMmstoParser_.parse(message);
    // all_of also holds on an empty range, so a result with no numbers at all is dropped as well.
    if (!sms || std::all_of(sms->numbers.begin(), sms->numbers.end(), [](const QString& n) { return n.isEmpty(); }))
        co_return {};
    co_return std::make_shared<SmsCode>(
        scannedCodeCommon(symbology),
        SmsCode::Fields{.numbers = numbersOf(sms->numbers), .subject = sms->subject, .body = sms->body}, message);
}
