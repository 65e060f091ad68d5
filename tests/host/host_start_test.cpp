#include "host/host_process.h"

#include <QFile>

#include <csignal>

namespace {

// The real host executable, offscreen: it loads libApp.so, shows the window and quits on SIGTERM.
TEST(HostStartTest, LoadsTheLibraryShowsTheWindowAndCloses) {
    QProcess host;
    ASSERT_TRUE(test::startHost(host));
    QByteArray output;
    ASSERT_TRUE(test::hostPrints(host, output, "window shown"));

    QFile maps(QStringLiteral("/proc/%1/maps").arg(host.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("/libApp.so"));

    ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
    ASSERT_TRUE(host.waitForFinished(20000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << host.readAll().toStdString();
}

}  // namespace
