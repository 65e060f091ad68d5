#pragma once

#include "media_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

// Each test gets its own cache folder (where the extension keeps its media) and a media server.
class PushletFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A notification's content with this user information.
    static QJsonObject contentWith(const QJsonObject& userInfo);
    // User information naming a media attachment.
    static QJsonObject attachmentInfo(const QJsonValue& url, const QJsonValue& type);
    // Every file in the extension's media folder, temporary ones included.
    static QStringList mediaFiles();
    static QByteArray sha256Hex(const QString& text);

    QTemporaryDir cache_;
    MediaServer server_;
};

// Processes events until the condition holds; false when it did not within the limit.
template <class Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
