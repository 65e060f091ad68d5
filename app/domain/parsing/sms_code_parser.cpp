/*
 * Reads the SMS link form that has a body. The numbers between "sms:" and "&body=" are split on
 * commas, and everything after the marker is the body. parse answers at once with the synchronous
 * result of parseBodyLink.
 */
#include "domain/parsing/sms_code_parser.h"

#include "domain/codes/sms_code.h"
#include "domain/parsing/scanned_code_common.h"

#include <algorithm>

namespace {

const QString scheme = QStringLiteral("sms:");
const QString bodyMarker = QStringLiteral("&body=");

// These characters end a line. Numbers that span one mean that the "sms:" and its marker sit on
// different lines.
bool isLineTerminator(QChar c) { return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029'; }

}  // namespace

QCoro::Task<std::shared_ptr<const CodeObject>> SmsCodeParser::parse(QString message, CodeSymbologies symbology) {
    co_return parseBodyLink(message, symbology);
}

std::shared_ptr<const CodeObject> SmsCodeParser::parseBodyLink(const QString& message,
                                                               CodeSymbologies symbology) const {
    // The text must begin with the scheme, although a later "sms:" may be the one that is read.
    if (!message.startsWith(scheme))
        return nullptr;
    // The first "sms:" whose "&body=" follows on the same line; the body is all the rest.
    for (qsizetype start = 0; start >= 0; start = message.indexOf(scheme, start + 1)) {
        // Each candidate "sms:" searches for the next "&body=" after it. If there is none, no
        // later candidate can have one either.
        const qsizetype numbersStart = start + scheme.size();
        const qsizetype marker = message.indexOf(bodyMarker, numbersStart);
        if (marker < 0)
            return nullptr;
        const QStringView numbers = QStringView(message).sliced(numbersStart, marker - numbersStart);
        // A line break between the scheme and the marker moves on to the next "sms:":
        // "sms:1\nsms:2&body=hi" gives the number "2" and the body "hi".
        if (std::any_of(numbers.begin(), numbers.end(), isLineTerminator))
            continue;
        // An empty number part, as in "sms:&body=x", gives no record.
        if (numbers.isEmpty())
            return nullptr;
        QStringList numberList;
        // Numbers are trimmed but empty ones are kept, so "1,,2" yields three entries.
        for (const QStringView number : numbers.split(u','))
            numberList.append(number.trimmed().toString());
        // The body may span several lines; an empty body is stored as absent.
        const QString body = message.sliced(marker + bodyMarker.size());
        return std::make_shared<SmsCode>(
            scannedCodeCommon(symbology),
            SmsCode::Fields{.numbers = numberList, .body = body.isEmpty() ? std::nullopt : std::optional(body)},
            message);
    }
    // Reached when every candidate had a line break before its marker.
    return nullptr;
}
