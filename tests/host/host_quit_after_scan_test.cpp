#include "host/host_process.h"

#include <QImage>
#include <QTemporaryDir>

#include <csignal>

namespace {

// The real host in a home of its own, its camera showing `cameraFile`.
QProcessEnvironment hostEnvironment(const QTemporaryDir& home, const QString& cameraFile) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("TIVORA_CAMERA_FILES"), cameraFile);
    return environment;
}

::testing::AssertionResult endsWithStatusZero(QProcess& host, QByteArray& output) {
    ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
    const bool ended = host.waitForFinished(20000);
    output += host.readAll();
    if (!ended)
        return ::testing::AssertionFailure() << "still running: " << output.toStdString();
    if (host.exitStatus() != QProcess::NormalExit || host.exitCode() != 0)
        return ::testing::AssertionFailure() << "status " << host.exitCode() << ": " << output.toStdString();
    return ::testing::AssertionSuccess();
}

// The real host with its sounds on: a scan plays the beep, and quitting afterwards ends cleanly.
TEST(HostQuitTest, QuittingAfterAScanWithSoundOnExitsCleanly) {
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess host;
    ASSERT_TRUE(test::startHost(
        host, hostEnvironment(home, test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"))));
    QByteArray output;
    ASSERT_TRUE(test::hostPrints(host, output, "at \"/code-result\""));

    EXPECT_TRUE(endsWithStatusZero(host, output));
}

// The result's code picture, a JPEG, is decoded by a reader that here never returns, and logs
// without pause once the app has given up on it: the app quits all the same, without destroying
// what that decode still uses, its log handler among them.
TEST(HostQuitTest, QuittingWhileADecodeNeverReturnsAndLogsEndsWithStatusZero) {
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Not a JPEG, so that the camera's own reading passes.
    const QString cameraFile = home.filePath(QStringLiteral("code.bmp"));
    ASSERT_TRUE(QImage(test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png")).save(cameraFile));
    QProcessEnvironment environment = hostEnvironment(home, cameraFile);
    environment.insert(QStringLiteral("LD_PRELOAD"), test::binDir() + QStringLiteral("/libtivora_stuck_jpeg_rows.so"));
    // A sanitizer build wants its runtime first; the stand-in is loaded before it.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    QProcess host;
    ASSERT_TRUE(test::startHost(host, environment));
    QByteArray output;
    ASSERT_TRUE(test::hostPrints(host, output, "a decode never returns"));

    EXPECT_TRUE(endsWithStatusZero(host, output));
    EXPECT_TRUE(output.contains("picture threads still decoding")) << output.toStdString();
    // Its lines pass the app's filter of repeated lines to the end: written once, and once more
    // after the counts so far were written as the app gave up, then only counted.
    EXPECT_LE(output.count("a decode left running failed\n"), 2) << output.toStdString();
}

}  // namespace
