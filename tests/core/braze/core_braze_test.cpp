/*
 * Tests the Braze adapter and the desktop messaging SDK beneath it. CoreBraze takes the SDK, an
 * analytics object that records user properties and events, and a permissions source. Here that
 * source is ScriptedPermissions, which reports one status and answers a prompt with another.
 * DesktopMessagingSdk records its calls and can listen on a named local socket that takes one JSON
 * line per push. The tests write such lines and check several things: which tab screens or URLs
 * come out, what is dropped, how bursts are collapsed, and how an existing file or a second
 * instance at the socket's name is handled.
 */
#include "core/analytics/core_amplitude_analytics.h"
#include "core/braze/core_braze.h"
#include "core/braze/desktop_messaging_sdk.h"
#include "core/crashlytics/core_crashlytics.h"
#include "infrastructure/analytics/firebase_crashlytics_service.h"
#include "infrastructure/notifications/braze_remote_notifications_service.h"
#include "platform/permissions/system_permissions.h"
#include "support/captured_log.h"
#include "support/scoped_configuration.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace {

// The notification permission reads one state and answers a request with another.
class ScriptedPermissions : public SystemPermissions {
public:
    // status() never prompts; only request() counts as a prompt.
    QCoro::Task<PermissionStatus> status(SystemPermission) override { co_return current; }
    QCoro::Task<PermissionStatus> request(SystemPermission) override {
        ++prompts;
        co_return answer;
    }

    // current is what status() reports, answer is what a prompt returns, and prompts counts the
    // prompts made.
    PermissionStatus current = PermissionStatus::denied;
    PermissionStatus answer = PermissionStatus::granted;
    int prompts = 0;
};

class CoreBrazeTest : public ::testing::Test {
protected:
    // Every test starts with a key set. The analytics object is initialised here so it can record
    // from the start.
    CoreBrazeTest() {
        configuration.set(QStringLiteral("braze_api_key"), QStringLiteral("test-key"));
        test::waitFor(amplitude.init());
    }

    // Replaces the sdk member so the test can inspect the calls made on the SDK this adapter
    // received. arguments stand for the process command line and serverName for the push socket's
    // name.
    std::unique_ptr<CoreBraze> braze(QStringList arguments = {}, QString serverName = {}) {
        sdk = std::make_shared<DesktopMessagingSdk>(serverName, arguments);
        return std::make_unique<CoreBraze>(sdk, amplitude, permissions);
    }

    test::ScopedConfiguration configuration;
    CoreCrashlytics crashlytics;
    CoreAmplitudeAnalytics amplitude{std::make_shared<FirebaseCrashlyticsService>(crashlytics)};
    ScriptedPermissions permissions;
    std::shared_ptr<DesktopMessagingSdk> sdk;
};

TEST_F(CoreBrazeTest, ThePermissionFlowAsksOnlyWhenNotGrantedAndTellsTheAnswer) {
    struct Case {
        const char* name;
        PermissionStatus current;
        PermissionStatus answer;
        std::optional<QString> told;
    };
    // Only a status other than granted leads to a prompt. The answer is recorded as text:
    // provisional counts as given and denied as not given.
    const Case cases[] = {
        {"already granted", PermissionStatus::granted, PermissionStatus::granted, std::nullopt},
        {"provisional", PermissionStatus::denied, PermissionStatus::provisional, QStringLiteral("true")},
        {"refused", PermissionStatus::denied, PermissionStatus::denied, QStringLiteral("false")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh analytics object and SDK for each case keep one case's properties, events and
        // calls out of the next. The shared permissions are reset by hand.
        CoreAmplitudeAnalytics caseAmplitude(std::make_shared<FirebaseCrashlyticsService>(crashlytics));
        test::waitFor(caseAmplitude.init());
        permissions.current = c.current;
        permissions.answer = c.answer;
        permissions.prompts = 0;
        auto caseSdk = std::make_shared<DesktopMessagingSdk>(QString(), QStringList());
        CoreBraze adapter(caseSdk, caseAmplitude, permissions);
        test::waitFor(adapter.init());
        test::waitFor(adapter.requestPushPermissions());

        EXPECT_EQ(permissions.prompts, c.told ? 1 : 0);
        if (!c.told) {
            // When permission is already granted, nothing is recorded: no property and no event.
            EXPECT_TRUE(caseAmplitude.userProperties().isEmpty());
            EXPECT_TRUE(caseAmplitude.events().isEmpty());
            continue;
        }
        // The answer is stored in the notification_permission user property and sent once in the
        // decide_notification_permission event, with the same text.
        EXPECT_EQ(caseAmplitude.userProperties().value(QStringLiteral("notification_permission")), Value(*c.told));
        ASSERT_EQ(caseAmplitude.events().size(), 1);
        EXPECT_EQ(caseAmplitude.events()[0].name, QStringLiteral("decide_notification_permission"));
        EXPECT_EQ(caseAmplitude.events()[0].parameters->value(QStringLiteral("notification_permission_given")),
                  Value(*c.told));
        const bool given = *c.told == QLatin1String("true");
        // Only a given permission opts the SDK into push and flushes its data at once.
        EXPECT_EQ(caseSdk->calls().contains(QStringLiteral("setPushSubscriptionOptedIn")), given);
        EXPECT_EQ(caseSdk->calls().contains(QStringLiteral("requestImmediateDataFlush")), given);
    }
}

TEST_F(CoreBrazeTest, WithoutAKeyNothingStartsAndNothingIsAsked) {
    // With an empty key the adapter never starts. Identifying and asking for permission both do
    // nothing, the user is never prompted and the SDK sees no call.
    configuration.set(QStringLiteral("braze_api_key"), QString());
    auto adapter = braze();
    test::waitFor(adapter->init());
    adapter->identifyUser(QStringLiteral("installation-1"));
    test::waitFor(adapter->requestPushPermissions());

    EXPECT_FALSE(adapter->isStarted());
    EXPECT_EQ(permissions.prompts, 0);
    EXPECT_TRUE(sdk->calls().calls().isEmpty());
}

TEST_F(CoreBrazeTest, APushThatLaunchedTheAppIsRoutedOnceTheListenerIsRegistered) {
    // The first argument is the program name; --push-opened followed by a URL stands for a push
    // that launched the app. Only the host part selects the screen: the path and query after it do
    // not change the tab.
    auto adapter = braze({QStringLiteral("tivora"), QStringLiteral("--push-opened"),
                          QStringLiteral("tivora://code-creation-menu-screen/ignored?x=1")});
    test::waitFor(adapter->init());
    BrazeRemoteNotificationsService notifications(*adapter);
    QList<TabScreen> tabs;
    notifications.registerPushRedirectionListener([&tabs](TabScreen tab, const QVariant&) { tabs.append(tab); });
    // A second registration must still not cause a second delivery of the launch push.
    notifications.registerPushRedirectionListener([&tabs](TabScreen tab, const QVariant&) { tabs.append(tab); });
    EXPECT_TRUE(tabs.isEmpty()) << "delivered on the next turn of the event loop";

    ASSERT_TRUE(test::waitUntil([&] { return !tabs.isEmpty(); }));
    // One more turn of the event loop gives a late duplicate the chance to arrive before the list
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs, QList<TabScreen>{TabScreen::createCodes});
}

TEST_F(CoreBrazeTest, PushLinesOnTheLocalSocketSelectTabsAndBadOnesAreDropped) {
    // The process id in the name keeps concurrent test runs from sharing a socket.
    const QString serverName = QStringLiteral("tivora-push-test-%1").arg(QCoreApplication::applicationPid());
    auto adapter = braze({}, serverName);
    test::waitFor(adapter->init());
    ASSERT_TRUE(sdk->isListening());
    BrazeRemoteNotificationsService notifications(*adapter);
    QList<TabScreen> tabs;
    notifications.registerPushRedirectionListener([&tabs](TabScreen tab, const QVariant&) { tabs.append(tab); });

    QLocalSocket socket;
    socket.connectToServer(serverName);
    ASSERT_TRUE(socket.waitForConnected(5000));
    // This line begins like a valid push but runs past 9000 bytes. It must be dropped as a whole,
    // not read up to some limit.
    const QByteArray longLine = R"({"type": "push_opened", "url": "tivora://main-screen/)" + QByteArray(9000, 'a') + "\"}\n";
    socket.write(R"({"type": "push_opened", "url": "tivora://code-creation-menu-screen"})" "\n");
    socket.flush();
    // Waiting for the first delivery before sending more confirms the connection works, so each
    // later line is judged on its own.
    ASSERT_TRUE(test::waitUntil([&] { return tabs.size() == 1; }));
    // Of the lines below, only the last is a valid opened push. The others are, in order, a
    // received rather than opened push, an unknown screen, an empty URL, a missing URL, text that
    // is not JSON, and the over-long line.
    socket.write(R"({"type": "push_received", "url": "tivora://main-screen"})" "\n");
    socket.write(R"({"type": "push_opened", "url": "tivora://unknown-screen"})" "\n");
    socket.write(R"({"type": "push_opened", "url": ""})" "\n");
    socket.write(R"({"type": "push_opened"})" "\n");
    socket.write("not json at all\n");
    socket.write(longLine);
    socket.write(R"({"type": "push_opened", "url": "tivora://main-screen"})" "\n");
    socket.flush();

    ASSERT_TRUE(test::waitUntil([&] { return tabs.size() == 2; }));
    QCoreApplication::processEvents();
    // main-screen selects the camera tab, and no bad line disturbed the lines after it.
    EXPECT_EQ(tabs, (QList<TabScreen>{TabScreen::createCodes, TabScreen::camera}));
}

TEST_F(CoreBrazeTest, AFloodOfPushLinesDeliversOnlyTheLatestOfEachTurn) {
    const QString serverName = QStringLiteral("tivora-push-flood-%1").arg(QCoreApplication::applicationPid());
    // Used here without CoreBraze, so subscribeToPushEvents hands each push's type and optional
    // URL straight to the test.
    DesktopMessagingSdk flooded(serverName, {});
    flooded.initialise({}, {});
    ASSERT_TRUE(flooded.isListening());
    QStringList delivered;
    flooded.subscribeToPushEvents([&delivered](const QString&, const std::optional<QString>& url) {
        delivered.append(url.value_or(QString()));
    });

    QLocalSocket socket;
    socket.connectToServer(serverName);
    ASSERT_TRUE(socket.waitForConnected(5000));
    constexpr int lines = 20000;
    // The lines are written without waiting, so many of them reach the SDK within a single turn of
    // the event loop.
    for (int line = 0; line < lines; ++line) {
        socket.write(line % 2 == 0 ? R"({"type": "push_opened", "url": "tivora://main-screen"})" "\n"
                                   : R"({"type": "push_opened", "url": "tivora://code-creation-menu-screen"})" "\n");
    }
    // A distinct final URL marks the end of the flood, so the wait can tell when every line has
    // been read.
    socket.write(R"({"type": "push_opened", "url": "tivora://main-screen/last"})" "\n");
    // Hundreds of turns of the event loop go through the flood: far more than a single push takes.
    ASSERT_TRUE(test::waitUntil([&] { return delivered.contains(QStringLiteral("tivora://main-screen/last")); },
                                std::chrono::seconds(60)));

    EXPECT_EQ(delivered.last(), QStringLiteral("tivora://main-screen/last"));
    // Fewer than 2000 deliveries for 20001 lines shows that lines read in one turn collapse into a
    // single delivery of the latest, and the final line is never lost.
    EXPECT_LT(delivered.size(), lines / 10);
}

// What a push socket's name may already hold when an instance starts.
struct HeldName {
    // name labels the case. arrange puts something at the socket path before start, listens says
    // whether the SDK must end up listening, and logged is a text the log must contain, or null
    // when the log is not checked.
    const char* name;
    std::function<void(const QString& path)> arrange;
    bool listens;
    const char* logged;
};

// A socket file nobody listens on, as a run that ended abruptly leaves it.
void leaveStaleSocket(const QString& path) {
    // Binding a Unix socket creates its file. Closing it without listen or unlink leaves a file
    // that no server answers on.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    // The zeroed address leaves the byte after the copied path as its terminator.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
    EXPECT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
}

// Writes one push to the socket of that name; true once it was delivered.
bool receivesPush(const QString& serverName, QStringList& delivered) {
    // Returns false when no server accepts within five seconds; otherwise it waits until the list
    // has grown past its size before the write.
    const qsizetype before = delivered.size();
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(5000))
        return false;
    socket.write(R"({"type": "push_opened", "url": "tivora://main-screen"})" "\n");
    socket.flush();
    return test::waitUntil([&] { return delivered.size() > before; });
}

TEST(DesktopMessagingSdkTest, OnlyAStaleSocketAtTheNameIsReplaced) {
    const HeldName cases[] = {
        {"nothing", [](const QString&) {}, true, nullptr},
        {"a stale socket", leaveStaleSocket, true, nullptr},
        {"a file that is no socket",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_EQ(file.write("keep me"), 7);
         },
         false, "is a file, not a socket"},
    };
    for (const HeldName& held : cases) {
        SCOPED_TRACE(held.name);
        // The path is the name under the temporary folder, where the test expects the SDK's socket
        // file. It is cleared first so an earlier case or run leaves nothing behind.
        const QString serverName = QStringLiteral("tivora-push-held-%1").arg(QCoreApplication::applicationPid());
        const QString path = QDir::tempPath() + QLatin1Char('/') + serverName;
        QFile::remove(path);
        held.arrange(path);
        test::CapturedLog log;
        {
            // The SDK lives in its own scope so that its shutdown has run before the file is
            // checked.
            DesktopMessagingSdk sdk(serverName, {});
            QStringList delivered;
            sdk.subscribeToPushEvents([&delivered](const QString&, const std::optional<QString>& url) {
                delivered.append(url.value_or(QString()));
            });
            sdk.initialise({}, {});
            // A stale socket is replaced and served. A regular file stops the SDK from listening.
            EXPECT_EQ(sdk.isListening(), held.listens);
            if (held.listens) {
                EXPECT_TRUE(receivesPush(serverName, delivered));
            }
        }
        // After the SDK is gone, the regular file must still hold its contents, and the log must
        // say why it was not used.
        if (held.logged) {
            EXPECT_TRUE(log.contains(QString::fromLatin1(held.logged))) << log.messages().join('\n').toStdString();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "keep me");
        }
        QFile::remove(path);
    }
}

TEST(DesktopMessagingSdkTest, ASecondInstanceLeavesTheSocketToTheFirst) {
    const QString serverName = QStringLiteral("tivora-push-shared-%1").arg(QCoreApplication::applicationPid());
    DesktopMessagingSdk first(serverName, {});
    QStringList delivered;
    first.subscribeToPushEvents([&delivered](const QString&, const std::optional<QString>& url) {
        delivered.append(url.value_or(QString()));
    });
    first.initialise({}, {});
    // The first instance owns the socket and receives into delivered.
    ASSERT_TRUE(first.isListening());

    test::CapturedLog log;
    {
        DesktopMessagingSdk second(serverName, {});
        second.initialise({}, {});
        // The second instance finds the name served by a live listener and does not take it over;
        // a push sent now still reaches the first.
        EXPECT_FALSE(second.isListening());
        EXPECT_TRUE(receivesPush(serverName, delivered));
    }

    EXPECT_TRUE(log.contains(QStringLiteral("another instance receives the opened pushes")))
        << log.messages().join('\n').toStdString();
    // Destroying the second instance leaves the first instance's socket working.
    EXPECT_TRUE(receivesPush(serverName, delivered));
}

}  // namespace
