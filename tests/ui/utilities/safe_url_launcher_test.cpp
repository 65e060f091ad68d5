/*
 * Tests SafeUrlLauncher::launchUrlSafely against fakes registered in the process-wide locator: a
 * connectivity checker, an error log and a link opener chosen per test. The launcher answers
 * whether the link was opened and, when it was not, asks ScreenDialogs for a dialog, which the
 * fixture records by kind. The context object passed in decides whether that dialog is still
 * wanted.
 */
#include "core/di/service_locator.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/recording_error_log.h"
#include "fakes/recording_link_opener.h"
#include "support/wait_for.h"
#include "ui/utilities/safe_url_launcher.h"
#include "ui/widgets/screen_dialogs.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Opening fails with an error of the platform.
class FailingLinkOpener : public LinkOpener {
public:
    QCoro::Task<bool> canOpen(QUrl) override { co_return true; }
    // canOpen says yes, so the launcher goes on to open(), which throws from inside the coroutine.
    QCoro::Task<bool> open(QUrl) override {
        throw std::runtime_error("no handler");
        co_return false;
    }
};

class SafeUrlLauncherTest : public ::testing::Test {
protected:
    // The link opener is left out here: each test registers its own.
    SafeUrlLauncherTest() {
        locator.reset();
        locator.registerSingleton<ConnectivityCheckerService>(connectivity);
        locator.registerSingleton<ErrorLogService>(errorLog);
        // The connection is tied to screen, so Qt drops it when the fixture's screen object is
        // destroyed.
        QObject::connect(&ScreenDialogs::instance(), &ScreenDialogs::requested, &screen,
                         [this](const QString& kind) { dialogs << kind; });
    }
    ~SafeUrlLauncherTest() override { locator.reset(); }

    bool launch(const QString& url, QObject* context) {
        return test::waitFor(SafeUrlLauncher::launchUrlSafely(QUrl(url), context));
    }

    ServiceLocator& locator = ServiceLocator::instance();
    std::shared_ptr<test::FixedConnectivityChecker> connectivity = std::make_shared<test::FixedConnectivityChecker>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    QObject screen;
    QStringList dialogs;
};

TEST_F(SafeUrlLauncherTest, AnAllowedLinkIsOpened) {
    // The recording opener accepts the https scheme, so the link is opened once and no dialog is
    // asked for.
    auto opener = std::make_shared<test::RecordingLinkOpener>(QSet<QString>{QStringLiteral("https")});
    locator.registerSingleton<LinkOpener>(opener);
    EXPECT_TRUE(launch(QStringLiteral("https://example.com"), &screen));
    EXPECT_EQ(opener->opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com"))});
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(SafeUrlLauncherTest, OfflineTheNoConnectionDialogShowsAndTheSystemIsNotAsked) {
    auto opener = std::make_shared<test::RecordingLinkOpener>(QSet<QString>{QStringLiteral("https")});
    locator.registerSingleton<LinkOpener>(opener);
    // With connectivity off the launcher stops before the opener, so nothing is opened and only
    // the no-connection dialog appears.
    connectivity->connected = false;
    EXPECT_FALSE(launch(QStringLiteral("https://example.com"), &screen));
    EXPECT_TRUE(opener->opened.isEmpty());
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("noConnection")});
}

TEST_F(SafeUrlLauncherTest, ALinkNobodyOpensShowsTheUnavailableDialogOnlyWhileTheScreenIsThere) {
    // An opener built without schemes refuses the link, and the unavailable dialog is asked for.
    locator.registerSingleton<LinkOpener>(std::make_shared<test::RecordingLinkOpener>());
    EXPECT_FALSE(launch(QStringLiteral("javascript:alert(1)"), &screen));
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("linkUnavailable")});

    // The context is destroyed before the launch, so the QPointer is null, the failed launch shows
    // no dialog and the count stays at one.
    auto closed = std::make_unique<QObject>();
    QPointer<QObject> context(closed.get());
    closed.reset();
    EXPECT_FALSE(launch(QStringLiteral("unknown:thing"), context));
    EXPECT_EQ(dialogs.size(), 1);
}

TEST_F(SafeUrlLauncherTest, AnErrorWhileOpeningIsLoggedAndAnswersFalse) {
    // The thrown error is caught: its message goes to the error log, the call answers false and
    // the unavailable dialog is shown.
    locator.registerSingleton<LinkOpener>(std::make_shared<FailingLinkOpener>());
    EXPECT_FALSE(launch(QStringLiteral("https://example.com"), &screen));
    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors[0].contains(QStringLiteral("no handler")));
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("linkUnavailable")});
}

}  // namespace
