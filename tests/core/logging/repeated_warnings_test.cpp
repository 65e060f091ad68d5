/*
 * Tests RepeatedWarnings, which sits in front of the installed Qt message handler. Within its time
 * window it passes on the first copy of a warning and holds later copies as a count. The count
 * comes out as "(repeated N more times)" when flush() runs after the window has passed, or when
 * the filter is destroyed. Info messages go through every time. The second test drives two real
 * sources of floods and checks that each leaves one line: a push socket fed junk, and a camera fed
 * an oversized picture.
 */
#include "core/braze/desktop_messaging_sdk.h"
#include "core/logging/repeated_warnings.h"
#include "fakes/fake_clock.h"
#include "platform/camera/file_camera_controller.h"
#include "support/large_picture.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

Q_LOGGING_CATEGORY(lcFlood, "tivora.test.flood")

QStringList* written = nullptr;

// Records every non-debug message as "category: message" while written points at a list. It is
// installed beneath the filter, so it sees only what the filter lets through.
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (written && type != QtDebugMsg)
        written->append(QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), message));
}

// What reaches the handler behind the filter while the test runs.
class RepeatedWarningsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so previous is set before filter. collect is
    // therefore already installed when RepeatedWarnings takes its place in front of it.
    RepeatedWarningsTest() : previous(qInstallMessageHandler(collect)) { written = &lines; }
    ~RepeatedWarningsTest() override {
        // The filter goes first, while collect still writes into lines, so any counts it holds on
        // destruction are recorded. Only then is the old handler restored and written cleared.
        filter.reset();
        qInstallMessageHandler(previous);
        written = nullptr;
    }

    // The lines written that contain the text.
    QStringList containing(const QString& text) const { return lines.filter(text); }

    test::ScopedFakeClock clock;
    QStringList lines;
    QtMessageHandler previous;
    // A 10 second window, measured on the fake clock, so the tests move time themselves.
    std::unique_ptr<RepeatedWarnings> filter = std::make_unique<RepeatedWarnings>(std::chrono::seconds(10));
};

TEST_F(RepeatedWarningsTest, AWarningRepeatedWithinTheWindowIsWrittenOnceAndThenItsCount) {
    for (int n = 0; n < 1000; ++n) {
        // 1000 copies of one warning, plus one copy of another at n = 0, 100, …, 900, which makes
        // 10 copies.
        qCWarning(lcFlood) << "a malformed push line was dropped";
        if (n % 100 == 0)
            qCWarning(lcFlood) << "a push line over 8192 bytes was dropped";
    }
    // Info messages are not held back, so both lines appear.
    qCInfo(lcFlood) << "window shown";
    qCInfo(lcFlood) << "window shown";
    EXPECT_EQ(lines, (QStringList{QStringLiteral("tivora.test.flood: a malformed push line was dropped"),
                                  QStringLiteral("tivora.test.flood: a push line over 8192 bytes was dropped"),
                                  QStringLiteral("tivora.test.flood: window shown"),
                                  QStringLiteral("tivora.test.flood: window shown")}));

    // Moving the fake clock to the end of the window and flushing writes the held counts: 1000 − 1
    // = 999 and 10 − 1 = 9.
    clock->advance(std::chrono::seconds(10));
    filter->flush();
    qCWarning(lcFlood) << "a malformed push line was dropped";
    ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('\n')).toStdString();
    // The two count lines may come in either order, so they are sorted before comparing.
    QStringList counts = lines.mid(4, 2);
    counts.sort();
    EXPECT_EQ(counts, (QStringList{
        QStringLiteral("tivora.test.flood: a malformed push line was dropped (repeated 999 more times)"),
        QStringLiteral("tivora.test.flood: a push line over 8192 bytes was dropped (repeated 9 more times)")}));
    // After the window, the same warning starts afresh and is written in full.
    EXPECT_EQ(lines.last(), QStringLiteral("tivora.test.flood: a malformed push line was dropped"));
}

TEST_F(RepeatedWarningsTest, AFloodOnThePushSocketAndACameraFileOverTheDecodersLimitFillNoLog) {
    // The process id keeps the local server name apart from other processes on the machine.
    const QString serverName = QStringLiteral("tivora-push-junk-%1").arg(QCoreApplication::applicationPid());
    DesktopMessagingSdk messaging(serverName, {});
    messaging.initialise({}, {});
    ASSERT_TRUE(messaging.isListening());
    QLocalSocket socket;
    socket.connectToServer(serverName);
    ASSERT_TRUE(socket.waitForConnected(5000));
    bool lastRead = false;
    messaging.subscribeToPushEvents([&lastRead](const QString&, const std::optional<QString>&) { lastRead = true; });
    for (int line = 0; line < 2000; ++line)
        socket.write("not json at all\n");
    socket.write(R"({"type": "push_opened", "url": "tivora://main-screen"})" "\n");
    socket.flush();
    // The valid line is written last, so once its event arrives, the 2000 junk lines before it
    // have been read.
    ASSERT_TRUE(test::waitUntil([&] { return lastRead; }));

    // A picture over the decoder's limit, played as the camera's frames.
    test::TempFolder folder;
    const QString picture = folder.filePath(QStringLiteral("huge.gif"));
    QFile huge(picture);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_GT(huge.write(test::pictureHeader("GIF", {9000, 9000})), 0);
    huge.close();
    // Plays the picture as frames every 800 ms. Waiting for "passing over" makes sure the picture
    // was rejected before any time is moved.
    FileCameraController camera({picture}, std::chrono::milliseconds(800));
    test::waitFor(camera.initialize());
    ASSERT_TRUE(test::waitUntil([&] { return !containing(QStringLiteral("passing over")).isEmpty(); }));
    // Eight seconds of frames: within one window. The camera reads the file once and passes over it.
    for (int frame = 0; frame < 10; ++frame) {
        clock->advance(std::chrono::milliseconds(800));
        QCoreApplication::processEvents();
    }
    test::waitFor(camera.dispose());
    QCoreApplication::processEvents();

    const QStringList junk = containing(QStringLiteral("malformed push line"));
    ASSERT_GE(junk.size(), 1);
    // Within the window, the junk gives one line and the rejected picture gives one line.
    EXPECT_EQ(junk.size(), 1) << junk.join(QLatin1Char('\n')).toStdString();
    const QStringList rejected = containing(QStringLiteral("passing over"));
    ASSERT_GE(rejected.size(), 1);
    EXPECT_EQ(rejected.size(), 1) << rejected.join(QLatin1Char('\n')).toStdString();

    // Destroying the filter writes the held count. The junk gains one line and the picture none,
    // since the file was read once, so there is one "more times" line in all.
    filter.reset();
    EXPECT_EQ(containing(QStringLiteral("malformed push line")).size(), 2);
    EXPECT_EQ(containing(QStringLiteral("passing over")).size(), 1);
    EXPECT_EQ(containing(QStringLiteral("more times")).size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
