#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include "support/test_paths.h"
#include "support/wait_for.h"

namespace {

// The real host with its sounds on: a scan plays the beep, and quitting afterwards ends cleanly.
TEST(HostQuitTest, QuittingAfterAScanWithSoundOnExitsCleanly) {
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("TIVORA_CAMERA_FILES"), test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"));
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(test::binDir() + QStringLiteral("/tivora"), {});
    ASSERT_TRUE(host.waitForStarted(10000));

    QByteArray output;
    const bool scanned = test::waitUntil(
        [&] {
            output += host.readAll();
            return output.contains("at \"/code-result\"") || host.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(scanned && output.contains("at \"/code-result\"")) << output.toStdString();

    ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
    ASSERT_TRUE(host.waitForFinished(20000));
    output += host.readAll();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << output.toStdString();
}

}  // namespace
