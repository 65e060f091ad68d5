/*
 * Chooses the parsers for a symbology and asks them in turn for a record, falling back to a plain
 * text record. QR, Data Matrix and Aztec use the list of content parsers, fetched from the service
 * locator on first use and kept in codeObjectQRParsers_. Retail symbologies get a new parser of
 * their own. Unknown symbologies get no parsers, so they always end as text. execute copies the
 * chosen list before its first await, so the parsers stay alive across the suspensions.
 */
#include "domain/parsing/code_object_message_factory.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/plugins/feature_library.h"
#include "domain/codes/text_code.h"
#include "domain/parsing/bluesky_code_parser.h"
#include "domain/parsing/calendar_code_parser.h"
#include "domain/parsing/contact_code_parser.h"
#include "domain/parsing/email_code_parser.h"
#include "domain/parsing/facebook_code_parser.h"
#include "domain/parsing/instagram_code_parser.h"
#include "domain/parsing/linkedin_code_parser.h"
#include "domain/parsing/location_code_parser.h"
#include "domain/parsing/phone_code_parser.h"
#include "domain/parsing/retail_barcode_parsers.h"
#include "domain/parsing/scanned_code_common.h"
#include "domain/parsing/sms_code_parser.h"
#include "domain/parsing/snapchat_code_parser.h"
#include "domain/parsing/spotify_code_parser.h"
#include "domain/parsing/tiktok_code_parser.h"
#include "domain/parsing/twitter_code_parser.h"
#include "domain/parsing/url_code_parser.h"
#include "domain/parsing/vcard_code_parser.h"
#include "domain/parsing/viber_code_parser.h"
#include "domain/parsing/whatsapp_code_parser.h"
#include "domain/parsing/wifi_code_parser.h"

namespace {

// The content parsers in the order they are asked. The link parser comes last: it claims too much.
std::vector<std::shared_ptr<CodeObjectParser>> lookUpContentParsers(ServiceLocator& locator) {
    return {
        locator.get<CalendarCodeParser>(),
        locator.get<EmailCodeParser>(),
        locator.get<FacebookCodeParser>(),
        locator.get<InstagramCodeParser>(),
        locator.get<PhoneCodeParser>(),
        locator.get<SmsCodeParser>(),
        locator.get<SpotifyCodeParser>(),
        locator.get<TwitterCodeParser>(),
        locator.get<VCardCodeParser>(),
        locator.get<ContactCodeParser>(),
        locator.get<ViberCodeParser>(),
        locator.get<WhatsappCodeParser>(),
        locator.get<WifiCodeParser>(),
        locator.get<LocationCodeParser>(),
        locator.get<SnapchatCodeParser>(),
        locator.get<TikTokCodeParser>(),
        locator.get<BlueskyCodeParser>(),
        locator.get<LinkedinCodeParser>(),
        locator.get<UrlCodeParser>(),
    };
}

}  // namespace

// Each parser is awaited in list order, and the first non-null record ends the search. An earlier
// parser therefore shadows a later one that would also match: a Facebook link that
// FacebookCodeParser accepts is never offered to UrlCodeParser.
QCoro::Task<std::shared_ptr<const CodeObject>> CodeObjectMessageFactory::execute(QString message,
                                                                                 CodeSymbologies symbology) {
    // A copy, so a call that is still waiting keeps its parsers even when the factory is gone.
    const Parsers parsers = parsersFor(symbology);
    for (const auto& parser : parsers) {
        std::shared_ptr<const CodeObject> record;
        try {
            record = co_await parser->parse(message, symbology);
        } catch (const FeatureUnavailable&) {
            // The parser cannot tell what the text is: no other kind is made of it.
            throw;
        } catch (...) {
            // Any other failure is reported and counted as a decline, so one failing parser does
            // not keep the later ones from being asked.
            reportUnhandledFailure(std::current_exception());
            continue;
        }
        if (record)
            co_return record;
    }
    // Reached when every parser declined or failed. It is reached at once when the list is empty,
    // which is the case for an unknown symbology. The message is passed on unchanged.
    co_return std::make_shared<TextCode>(scannedCodeCommon(symbology), message, message);
}

const CodeObjectMessageFactory::Parsers& CodeObjectMessageFactory::codeObjectQRParsers() {
    // The locator is asked only once per factory. Later calls reuse the cached list, so the
    // parsers registered at first use serve for the factory's whole life.
    if (!codeObjectQRParsers_)
        codeObjectQRParsers_ = lookUpContentParsers(ServiceLocator::instance());
    return *codeObjectQRParsers_;
}

CodeObjectMessageFactory::Parsers CodeObjectMessageFactory::parsersFor(CodeSymbologies symbology) {
    switch (symbology) {
    case CodeSymbologies::QR_CODE:
    case CodeSymbologies::DATA_MATRIX:
    case CodeSymbologies::AZTEC:
        // The cached list is copied into the returned Parsers value, which is the copy execute
        // holds on to.
        return codeObjectQRParsers();
    case CodeSymbologies::EAN_8:
    case CodeSymbologies::EAN_13:
    case CodeSymbologies::UPCA:
    case CodeSymbologies::UPCE:
        // Each call builds a new retail parser. That parser accepts every text, so a retail code
        // becomes a text record only when its parser throws.
        if (auto parser = retailBarcodeParser(symbology))
            return {parser};
        return {};
    case CodeSymbologies::UNKNOWN:
        return {};
    }
    // Reached only for a value outside the listed enumerators. It yields no parsers, so the text
    // record is made.
    return {};
}
