#include "host/host_process.h"

#include <QTemporaryDir>

#include <csignal>

namespace {

// The real host with its sounds on: a scan plays the beep, and quitting afterwards ends cleanly.
TEST(HostQuitTest, QuittingAfterAScanWithSoundOnExitsCleanly) {
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("TIVORA_CAMERA_FILES"), test::testdataDir() + QStringLiteral("/codes/qrcode-6/1.png"));
    QProcess host;
    ASSERT_TRUE(test::startHost(host, environment));
    QByteArray output;
    ASSERT_TRUE(test::hostPrints(host, output, "at \"/code-result\""));

    ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
    ASSERT_TRUE(host.waitForFinished(20000));
    output += host.readAll();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << output.toStdString();
}

}  // namespace
