/*
 * Exercises the factory that turns a scanned text into a code record by asking content parsers in
 * its own fixed order. Every parser is replaced by a ScriptedParser registered in the service
 * locator. Each one logs its prefix to the shared asked list, claims texts that start with that
 * prefix as phone records, and throws on "boom". The tests check that the first claim wins, that
 * unclaimed text becomes a text record, that retail symbologies skip the parsers, that thrown
 * errors are logged and ignored, and that each parser factory is used once.
 */
#include "core/di/service_locator.h"
#include "domain/codes/barcode.h"
#include "domain/codes/phone_code.h"
#include "domain/codes/text_code.h"
#include "domain/parsing/bluesky_code_parser.h"
#include "domain/parsing/calendar_code_parser.h"
#include "domain/parsing/code_object_message_factory.h"
#include "domain/parsing/contact_code_parser.h"
#include "domain/parsing/email_code_parser.h"
#include "domain/parsing/facebook_code_parser.h"
#include "domain/parsing/instagram_code_parser.h"
#include "domain/parsing/linkedin_code_parser.h"
#include "domain/parsing/location_code_parser.h"
#include "domain/parsing/phone_code_parser.h"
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
#include "fakes/recording_error_log.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Claims texts that start with its prefix as phone records, throws on texts that start with
// "boom", and records every text it is asked about.
template <class Contract>
class ScriptedParser : public Contract {
public:
    // Forwards the extra inputs to the real parser's constructor, so the subclass can stand in for
    // parsers whose constructors take dependencies.
    template <class... ContractInputs>
    ScriptedParser(QString prefix, QStringList& asked, ContractInputs&&... inputs)
        : Contract(std::forward<ContractInputs>(inputs)...), prefix_(std::move(prefix)), asked_(asked) {}

    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override {
        // The prefix is recorded before any other step, so a parser that throws or declines still
        // shows up in asked.
        asked_.append(prefix_);
        if (message.startsWith(QStringLiteral("boom")))
            throw std::runtime_error("parser broke on " + prefix_.toStdString());
        if (!message.startsWith(prefix_))
            co_return {};
        // The record's phone number is the prefix, which lets a test tell which parser claimed the
        // text.
        co_return std::make_shared<PhoneCode>(
            CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingTypes::fromSymbology(symbology)}, prefix_,
            message);
    }

private:
    QString prefix_;
    // A reference into the fixture, so the fixture must outlive every parser it creates.
    QStringList& asked_;
};

class CodeObjectMessageFactoryTest : public testing::Test {
protected:
    // The locator is cleared first so nothing from an earlier test remains; the recording log
    // becomes the ErrorLogService that parser failures are reported to.
    void SetUp() override {
        auto& locator = ServiceLocator::instance();
        locator.reset();
        locator.registerSingleton<ErrorLogService>(log);
        registerParsers();
    }
    // Clearing the locator again drops the factories that captured this fixture.
    void TearDown() override { ServiceLocator::instance().reset(); }

    // Registration order does not set the asking order; the last test shows the factory's own
    // order. UrlCodeParser gets the prefix "ph", which also starts "phone", to show that an
    // earlier claim stops the search.
    void registerParsers() {
        registerParser<CalendarCodeParser>(QStringLiteral("calendar"));
        registerParser<EmailCodeParser>(QStringLiteral("email"));
        registerParser<FacebookCodeParser>(QStringLiteral("facebook"));
        registerParser<InstagramCodeParser>(QStringLiteral("instagram"));
        registerParser<TwitterCodeParser>(QStringLiteral("twitter"));
        registerParser<SnapchatCodeParser>(QStringLiteral("snapchat"));
        // These constructors need a connectivity service and a redirect lookup. A null service and
        // a lookup with no client and no hosts are enough, because the scripted parse uses
        // neither.
        registerParser<TikTokCodeParser>(QStringLiteral("tiktok"), nullptr, RedirectLookup(nullptr, {}));
        registerParser<BlueskyCodeParser>(QStringLiteral("bluesky"));
        registerParser<LinkedinCodeParser>(QStringLiteral("linkedin"), nullptr, RedirectLookup(nullptr, {}));
        registerParser<SpotifyCodeParser>(QStringLiteral("spotify"));
        registerParser<VCardCodeParser>(QStringLiteral("vcard"));
        registerParser<ContactCodeParser>(QStringLiteral("contact"));
        registerParser<ViberCodeParser>(QStringLiteral("viber"));
        registerParser<WhatsappCodeParser>(QStringLiteral("whatsapp"));
        registerParser<PhoneCodeParser>(QStringLiteral("phone"));
        registerParser<SmsCodeParser>(QStringLiteral("sms"));
        registerParser<WifiCodeParser>(QStringLiteral("wifi"));
        registerParser<LocationCodeParser>(QStringLiteral("location"));
        registerParser<UrlCodeParser>(QStringLiteral("ph"));
    }

    template <class Contract, class... ContractInputs>
    void registerParser(const QString& prefix, const ContractInputs&... inputs) {
        // Each call of the factory bumps lookups, so the count shows how many parser instances the
        // factory fetched.
        ServiceLocator::instance().registerFactory<Contract>([this, prefix, inputs...] {
            ++lookups;
            return std::make_shared<ScriptedParser<Contract>>(prefix, asked, inputs...);
        });
    }

    std::shared_ptr<const CodeObject> execute(const QString& message, CodeSymbologies symbology) {
        // Blocks until the factory's coroutine finishes and returns its record.
        return test::waitFor(factory.execute(message, symbology));
    }

    std::shared_ptr<test::RecordingErrorLog> log = std::make_shared<test::RecordingErrorLog>();
    QStringList asked;
    int lookups = 0;
    // Built with the fixture, before SetUp registers any parser.
    CodeObjectMessageFactory factory;
};

TEST_F(CodeObjectMessageFactoryTest, TheFirstParserThatClaimsTheTextWinsAndLaterOnesAreNotAsked) {
    // The scripted phone parser is the fifth asked and the first whose prefix matches "phone and
    // more".
    const auto record = execute(QStringLiteral("phone and more"), CodeSymbologies::QR_CODE);
    ASSERT_TRUE(dynamic_cast<const PhoneCode*>(record.get()));
    EXPECT_EQ(static_cast<const PhoneCode&>(*record).phoneNumber(), QStringLiteral("phone"));
    // The link parser's prefix "ph" would claim the text too, but it comes last.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("calendar"), QStringLiteral("email"), QStringLiteral("facebook"),
                                  QStringLiteral("instagram"), QStringLiteral("phone")}));
}

// Empty and padded messages are kept as given, UNKNOWN falls back to QR encoding, and a digit
// string in a QR code stays text.
TEST_F(CodeObjectMessageFactoryTest, UnclaimedTextBecomesATextRecordWithTheSymbologysEncoding) {
    const struct {
        QString message;
        CodeSymbologies symbology;
        EncodingType encoding;
    } cases[] = {
        {QStringLiteral("just words"), CodeSymbologies::QR_CODE, EncodingType::qr},
        {QString(), CodeSymbologies::QR_CODE, EncodingType::qr},
        {QStringLiteral(" padded \n"), CodeSymbologies::DATA_MATRIX, EncodingType::dataMatrix},
        {QStringLiteral("aztec"), CodeSymbologies::AZTEC, EncodingType::aztec},
        {QStringLiteral("phone number"), CodeSymbologies::UNKNOWN, EncodingType::qr},
        {QStringLiteral("4006381333931"), CodeSymbologies::QR_CODE, EncodingType::qr},
    };
    // None of the messages starts with a prefix. So each of the five cases with a known symbology
    // asks all 19 parsers, and email is counted five times; the UNKNOWN case adds nothing.
    for (const auto& c : cases) {
        const auto record = execute(c.message, c.symbology);
        const auto* text = dynamic_cast<const TextCode*>(record.get());
        ASSERT_TRUE(text) << c.message.toStdString();
        EXPECT_EQ(text->text(), c.message);
        EXPECT_EQ(text->message(), c.message);
        EXPECT_EQ(text->encodingType(), c.encoding);
    }
    // UNKNOWN reaches no content parser.
    EXPECT_EQ(asked.count(QStringLiteral("email")), 5);
}

// EAN and UPC symbologies give barcode records directly, and asked stays empty over all four
// cases.
TEST_F(CodeObjectMessageFactoryTest, RetailSymbologiesGiveBarcodesWithoutAskingTheContentParsers) {
    const struct {
        CodeSymbologies symbology;
        BarcodeType type;
    } cases[] = {{CodeSymbologies::EAN_8, BarcodeType::ean8},
                 {CodeSymbologies::EAN_13, BarcodeType::ean13},
                 {CodeSymbologies::UPCA, BarcodeType::upca},
                 {CodeSymbologies::UPCE, BarcodeType::upce}};
    for (const auto& c : cases) {
        // Digits as detected, even ones a content parser would claim.
        const auto record = execute(QStringLiteral("phone 123"), c.symbology);
        const auto* barcode = dynamic_cast<const Barcode*>(record.get());
        ASSERT_TRUE(barcode);
        EXPECT_EQ(barcode->barcodeType(), c.type);
        EXPECT_EQ(barcode->message(), QStringLiteral("phone 123"));
    }
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(CodeObjectMessageFactoryTest, AFailingParserIsReportedAndCountsAsNoMatch) {
    const auto record = execute(QStringLiteral("boom"), CodeSymbologies::QR_CODE);
    EXPECT_TRUE(dynamic_cast<const TextCode*>(record.get()));
    // Every parser throws on "boom", so all 19 are asked and each failure is logged once.
    // Calendar's error comes first because calendar is asked first.
    EXPECT_EQ(asked.size(), 19);
    ASSERT_EQ(log->errors.size(), 19);
    EXPECT_TRUE(log->errors.first().contains(QStringLiteral("parser broke on calendar")));
}

TEST_F(CodeObjectMessageFactoryTest, AFailureIsToleratedWithoutAnErrorLog) {
    // Resetting the locator and registering only the parsers leaves no error log, and a failure
    // must still fall back to a text record.
    ServiceLocator::instance().reset();
    registerParsers();
    EXPECT_TRUE(dynamic_cast<const TextCode*>(execute(QStringLiteral("boom"), CodeSymbologies::QR_CODE).get()));
}

TEST_F(CodeObjectMessageFactoryTest, TheParserListIsLookedUpOnceAndKeptInOrder) {
    execute(QStringLiteral("a"), CodeSymbologies::QR_CODE);
    execute(QStringLiteral("b"), CodeSymbologies::AZTEC);
    // Two runs give only 19 lookups, one per parser, so the list is fetched once and reused. The
    // first 19 entries of asked give the order of a single run.
    EXPECT_EQ(lookups, 19);
    EXPECT_EQ(asked.mid(0, 19),
              (QStringList{QStringLiteral("calendar"), QStringLiteral("email"), QStringLiteral("facebook"),
                           QStringLiteral("instagram"), QStringLiteral("phone"), QStringLiteral("sms"),
                           QStringLiteral("spotify"), QStringLiteral("twitter"), QStringLiteral("vcard"),
                           QStringLiteral("contact"), QStringLiteral("viber"), QStringLiteral("whatsapp"),
                           QStringLiteral("wifi"), QStringLiteral("location"), QStringLiteral("snapchat"),
                           QStringLiteral("tiktok"), QStringLiteral("bluesky"), QStringLiteral("linkedin"),
                           QStringLiteral("ph")}));
}

}  // namespace
