/*
 * Tests the EEA region bridge, which asks a native handler on the eea_region_bridge channel
 * whether the user is in the EEA and turns the answer into an EeaRegion. ScopedChannelHandler
 * installs a handler on that channel for one scope. That handler is either a scripted one that
 * answers with a set value or fails, no handler at all, or the desktop handler that answers from
 * configuration.
 */
#include "core/consent/eea_region_bridge.h"
#include "fakes/scripted_method_call_handler.h"
#include "platform/consent/desktop_eea_region_handler.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

namespace {

// answer is what the scripted handler returns, a non-empty failure makes the call fail instead,
// and expected is the region the bridge must report.
struct NativeAnswerCase {
    const char* name;
    QVariant answer;
    QString failure;
    EeaRegion expected;
};

TEST(EeaRegionBridgeTest, TheNativeAnswerBecomesARegionAndEveryOtherOutcomeIsUnknown) {
    // Only a real boolean gives a region. An absent value, a null, the text "true" and a failed
    // call all give unknown.
    const NativeAnswerCase cases[] = {
        {"true", QVariant(true), {}, EeaRegion::inside},
        {"false", QVariant(false), {}, EeaRegion::outside},
        {"absent", QVariant(), {}, EeaRegion::unknown},
        {"null", QVariant::fromValue(nullptr), {}, EeaRegion::unknown},
        {"not a boolean", QVariant(QStringLiteral("true")), {}, EeaRegion::unknown},
        {"failure", QVariant(true), QStringLiteral("native check failed"), EeaRegion::unknown},
    };
    for (const NativeAnswerCase& example : cases) {
        // A new handler for each case, so its record holds only this case's calls.
        auto handler = std::make_shared<test::ScriptedMethodCallHandler>();
        handler->answer = example.answer;
        handler->failure = example.failure;
        test::ScopedChannelHandler installed(QStringLiteral("eea_region_bridge"), handler);

        EXPECT_EQ(test::waitFor(EeaRegionBridge::instance().userIsFromEEA()), example.expected) << example.name;
        // Each query makes exactly one call, userIsFromEEA, and passes no arguments.
        EXPECT_EQ(handler->methods, QStringList{QStringLiteral("userIsFromEEA")}) << example.name;
        EXPECT_FALSE(handler->argumentsSeen.value(0).isValid()) << example.name;
    }
}

TEST(EeaRegionBridgeTest, WithoutANativeSideTheRegionIsUnknown) {
    // With no handler on the channel the call cannot be answered, and that too gives unknown.
    test::ScopedChannelHandler removed(QStringLiteral("eea_region_bridge"), nullptr);
    EXPECT_EQ(test::waitFor(EeaRegionBridge::instance().userIsFromEEA()), EeaRegion::unknown);
}

TEST(EeaRegionBridgeTest, TheDesktopSideAnswersFromTheConfiguredRegionOrNotAtAll) {
    test::ScopedChannelHandler installed(QStringLiteral("eea_region_bridge"),
                                         std::make_shared<DesktopEeaRegionHandler>());
    // Only the exact lowercase texts inside and outside count; an empty or differently cased value
    // gives unknown.
    const std::pair<QString, EeaRegion> cases[] = {
        {QStringLiteral("inside"), EeaRegion::inside},
        {QStringLiteral("outside"), EeaRegion::outside},
        {QString(), EeaRegion::unknown},
        {QStringLiteral("Inside"), EeaRegion::unknown},
    };
    for (const auto& [configured, expected] : cases) {
        test::ScopedConfiguration configuration;
        configuration.set(QStringLiteral("eea_region"), configured);
        EXPECT_EQ(test::waitFor(EeaRegionBridge::instance().userIsFromEEA()), expected) << configured.toStdString();
    }
}

}  // namespace
