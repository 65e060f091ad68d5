/*
 * Turns a scanned text into a contact record by trying three card readers in turn, each only when
 * the one before found nothing. The first card found is copied field by field into a ContactCode,
 * together with the common scan data for the symbology and the raw text. A text that no reader
 * accepts gives an empty pointer.
 */
#include "infrastructure/parsing/zxing_contact_code_parser.h"

#include "domain/codes/contact_code.h"
#include "domain/parsing/scanned_code_common.h"

#include <QDate>

namespace {

// Eight digits "yyyyMMdd" at local midnight; an impossible day gives none.
std::optional<DateTime> birthday(const std::optional<QString>& digits) {
    if (!digits)
        return std::nullopt;
    // For "19900315" this builds 15 March 1990, while "19900230" yields a QDate that is not valid,
    // so the check below returns none.
    const QDate date(digits->first(4).toInt(), digits->sliced(4, 2).toInt(), digits->sliced(6, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return DateTime::local(date.year(), date.month(), date.day());
}

}  // namespace

QCoro::Task<std::shared_ptr<const CodeObject>> ZxingContactCodeParser::parse(QString message,
                                                                             CodeSymbologies symbology) {
    // parseWithoutName is the MECARD reading that also takes a card with no name, so such cards
    // are accepted here before the other forms are tried.
    auto card = doCoMoParser_.parseWithoutName(message);
    if (!card)
        card = auParser_.parse(message);
    if (!card)
        card = bizcardParser_.parse(message);
    if (!card)
        co_return {};
    co_return std::make_shared<ContactCode>(scannedCodeCommon(symbology),
                                            ContactCode::Fields{.names = card->names,
                                                                .pronunciation = card->pronunciation,
                                                                .phoneNumbers = card->phoneNumbers,
                                                                .emails = card->emails,
                                                                .addresses = card->addresses,
                                                                .note = card->note,
                                                                .org = card->org,
                                                                .birthday = birthday(card->birthday),
                                                                .urls = card->urls},
                                            message);
}
