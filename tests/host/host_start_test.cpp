#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>

#include "support/wait_for.h"
#include "support/test_paths.h"

namespace {

// The real host executable, offscreen: it loads libApp.so, shows the window and quits on SIGTERM.
TEST(HostStartTest, LoadsTheLibraryShowsTheWindowAndCloses) {
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(test::binDir() + QStringLiteral("/tivora"), {});
    ASSERT_TRUE(host.waitForStarted(10000));

    QByteArray output;
    const bool shown = test::waitUntil(
        [&] {
            output += host.readAll();
            return output.contains("window shown") || host.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(shown && output.contains("window shown")) << output.toStdString();

    QFile maps(QStringLiteral("/proc/%1/maps").arg(host.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("/libApp.so"));

    ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
    ASSERT_TRUE(host.waitForFinished(20000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << host.readAll().toStdString();
}

}  // namespace
