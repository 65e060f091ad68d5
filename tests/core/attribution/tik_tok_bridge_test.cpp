/*
 * Tests the TikTok bridge from bytes up: the codec that turns values into bytes, the host API that
 * sends them over a BinaryMessenger and reads the reply, and the business wrapper that configures
 * and starts the SDK. ScriptedMessenger stands in for the native side. Each test can read back the
 * channel and payload of every send and choose the reply the next call gets. Replies are read as
 * lists: one element means success, two mean an error, and an absent reply means a broken channel.
 */
#include "core/attribution/core_tik_tok_business.h"
#include "core/attribution/tiktok/binary_messenger.h"
#include "core/attribution/tiktok/platform_exception.h"
#include "core/attribution/tiktok/standard_message_codec.h"
#include "core/attribution/tiktok/tik_tok_business_sdk.h"
#include "core/crashlytics/core_crashlytics.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// Answers each message with the reply the test sets, and records what it was sent.
class ScriptedMessenger : public BinaryMessenger {
public:
    // Records the call before answering, so a test can inspect what was sent even when the reply
    // makes the caller throw.
    QCoro::Task<std::optional<QByteArray>> send(QString channel, QByteArray message) override {
        sent.append({channel, message});
        // A copy: returning the member itself would hand it over.
        std::optional<QByteArray> answer = reply;
        co_return answer;
    }

    QList<QPair<QString, QByteArray>> sent;
    // Defaults to a one-element list holding a null value, the shape the host API takes as a plain
    // success. Setting it to two elements or resetting it scripts the failing cases below.
    std::optional<QByteArray> reply = StandardMessageCodec::encode(QVariantList{QVariant()});
};

TEST(StandardMessageCodecTest, AnInitRequestRoundTripsUnderItsOwnTag) {
    const InitRequest request{QStringLiteral("token"), QStringLiteral("123456"), std::nullopt,
                              {false, true, true, false, false, false, false, false}};
    const QByteArray bytes = StandardMessageCodec::encode(QVariantList{QVariant::fromValue(request)});

    EXPECT_EQ(static_cast<quint8>(bytes[0]), 12);
    // The third byte must be the codec's own InitRequest tag, so the struct is written as its own
    // type rather than as a generic list or map. The decode then checks that every field comes
    // back equal, including the absent optional and all eight flags.
    EXPECT_EQ(static_cast<quint8>(bytes[2]), StandardMessageCodec::initRequestTag);
    EXPECT_EQ(StandardMessageCodec::decode(bytes).toList().value(0).value<InitRequest>(), request);
}

TEST(StandardMessageCodecTest, WholeNumbersAreSixtyFourBitAndLongTextsTakeAWideSize) {
    const QByteArray number = StandardMessageCodec::encode(7);
    // A small integer still takes this fixed nine-byte form, as the test's name says: whole
    // numbers are written at sixty-four bits.
    EXPECT_EQ(number, QByteArray::fromHex("040700000000000000"));
    const QString text(300, QLatin1Char('a'));
    // 300 characters is long enough to need the wider size form. The map mixes the long text with
    // a double so both survive the same round trip.
    const QByteArray encoded = StandardMessageCodec::encode(QVariantMap{{QStringLiteral("k"), text}, {QStringLiteral("d"), 1.5}});
    const QVariantMap decoded = StandardMessageCodec::decode(encoded).toMap();
    EXPECT_EQ(decoded.value(QStringLiteral("k")).toString(), text);
    EXPECT_EQ(decoded.value(QStringLiteral("d")).toDouble(), 1.5);
    // Malformed input must throw std::invalid_argument rather than decode to some value.
    EXPECT_THROW(StandardMessageCodec::decode(QByteArray::fromHex("0705616263")), std::invalid_argument);
}

TEST(TikTokHostApiTest, RepliesOfOneElementSucceedTwoAreAnErrorAndNoneIsAChannelError) {
    auto messenger = std::make_shared<ScriptedMessenger>();
    TikTokHostApi api(messenger);
    test::waitFor(api.identifyUser(QStringLiteral("installation-1")));
    ASSERT_EQ(messenger->sent.size(), 1);
    EXPECT_EQ(messenger->sent[0].first, QStringLiteral("tivora.bridge.tiktok_sdk_bridge.TikTokHostApi.identifyUser"));
    // The single argument travels wrapped in a one-element list, on a channel named after the API
    // and the method.
    EXPECT_EQ(StandardMessageCodec::decode(messenger->sent[0].second).toList(), QVariantList{QStringLiteral("installation-1")});

    // A two-element reply is read as an error: the first element becomes the code of the
    // PlatformException and the second its detail.
    messenger->reply = StandardMessageCodec::encode(QVariantList{QStringLiteral("sdk-error"), QStringLiteral("not ready")});
    try {
        test::waitFor(api.identifyUser(QStringLiteral("x")));
        FAIL() << "an error reply succeeded";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), QStringLiteral("sdk-error"));
        EXPECT_EQ(error.detail(), QStringLiteral("not ready"));
    }

    // An absent reply means nothing answered on the channel; the exception's detail names that
    // channel.
    messenger->reply.reset();
    try {
        test::waitFor(api.identifyUser(QStringLiteral("x")));
        FAIL() << "no reply succeeded";
    } catch (const PlatformException& error) {
        EXPECT_EQ(error.code(), QStringLiteral("channel-error"));
        EXPECT_EQ(error.detail(), QStringLiteral("Unable to establish connection on channel: "
                                                 "\"tivora.bridge.tiktok_sdk_bridge.TikTokHostApi.identifyUser\"."));
    }
}

TEST(CoreTikTokBusinessTest, InitSendsTheConfiguredRequestThenIdentifiesAndLogsFailures) {
    test::ScopedConfiguration configuration;
    configuration.set(QStringLiteral("tiktok_access_token"), QStringLiteral("access"));
    configuration.set(QStringLiteral("app_store_id"), QStringLiteral("987"));
    configuration.set(QStringLiteral("tiktok_app_id"), QStringLiteral("555"));
    auto messenger = std::make_shared<ScriptedMessenger>();
    TikTokBusinessSdk sdk(messenger);
    CoreCrashlytics crashlytics;
    CoreTikTokBusiness tikTok(crashlytics, &sdk);
    // init reads the access token, store id and app id from configuration, and must return without
    // throwing even when a reply fails.
    test::waitFor(tikTok.init(QStringLiteral("installation-1")));

    EXPECT_TRUE(tikTok.isInitialized());
    // identifyUser is sent after init returns, so the test waits for the second message instead of
    // checking straight away.
    ASSERT_TRUE(test::waitUntil([&] { return messenger->sent.size() == 2; }));
    const InitRequest sent = StandardMessageCodec::decode(messenger->sent[0].second).toList()[0].value<InitRequest>();
    EXPECT_EQ(sent, (InitRequest{QStringLiteral("access"), QStringLiteral("987"), QStringLiteral("555"),
                                 {false, true, true, false, false, false, false, false}}));
    EXPECT_TRUE(messenger->sent[1].first.endsWith(QStringLiteral("identifyUser")));
    // Lets any failure report posted to the event loop arrive before the report list is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(crashlytics.reports().isEmpty());

    // With no reply the init request fails. The new wrapper stays uninitialized, and the failure
    // goes to crashlytics as one report carrying the channel-error code instead of reaching the
    // caller.
    messenger->reply.reset();
    CoreTikTokBusiness failing(crashlytics, &sdk);
    test::waitFor(failing.init(QStringLiteral("installation-1")));
    EXPECT_FALSE(failing.isInitialized());
    ASSERT_EQ(crashlytics.reports().size(), 1);
    EXPECT_TRUE(crashlytics.reports()[0].error.contains(QStringLiteral("channel-error")));
}

}  // namespace
