#pragma once

#include "support/test_paths.h"
#include "support/wait_for.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace test {

// Starts the real host executable offscreen, with the given variables added to the environment.
inline ::testing::AssertionResult startHost(QProcess& host, const QProcessEnvironment& added = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(added);
    host.setProcessEnvironment(environment);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(binDir() + QStringLiteral("/tivora"), {});
    if (host.waitForStarted(10000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the host did not start";
}

// Reads what the host prints, adding it to `output`, until it holds the text or the host ends.
inline ::testing::AssertionResult hostPrints(QProcess& host, QByteArray& output, const char* text) {
    const bool printed = waitUntil(
        [&] {
            output += host.readAll();
            return output.contains(text) || host.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(60));
    if (printed && output.contains(text))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << output.toStdString();
}

}  // namespace test
