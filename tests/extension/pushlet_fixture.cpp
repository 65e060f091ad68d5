/*
 * Sets up and supports the shared fixture for the extension tests. SetUp points XDG_CACHE_HOME at
 * the per-test temporary folder, so the extension's media folder lands inside it, and TearDown
 * removes the variable again. The static helpers build notification content with an attachment
 * nested under ab.att, list what ended up in the media folder, and hash text the same way the
 * tests expect attachment identifiers to be formed.
 */
#include "pushlet_fixture.h"

#include "braze_notification_service.h"

#include <QCryptographicHash>
#include <QDir>

void PushletFixture::SetUp() {
    // ASSERT stops the test if the temporary folder could not be made, before the environment is
    // pointed at a path that does not exist.
    ASSERT_TRUE(cache_.isValid());
    qputenv("XDG_CACHE_HOME", cache_.path().toUtf8());
}

void PushletFixture::TearDown() {
    qunsetenv("XDG_CACHE_HOME");
}

QJsonObject PushletFixture::contentWith(const QJsonObject& userInfo) {
    return {{QStringLiteral("title"), QStringLiteral("New arrivals")},
            {QStringLiteral("body"), QStringLiteral("See what came in today")},
            {QStringLiteral("userInfo"), userInfo}};
}

QJsonObject PushletFixture::attachmentInfo(const QJsonValue& url, const QJsonValue& type) {
    const QJsonObject attachment{{QStringLiteral("url"), url}, {QStringLiteral("type"), type}};
    return {{QStringLiteral("ab"), QJsonObject{{QStringLiteral("att"), attachment}}},
            {QStringLiteral("cid"), QStringLiteral("campaign-7")}};
}

QStringList PushletFixture::mediaFiles() {
    // Hidden and system entries are listed too, so a leftover temporary file still counts.
    return QDir(BrazeNotificationService::mediaFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

QByteArray PushletFixture::sha256Hex(const QString& text) {
    // Lowercase hex of the SHA-256 digest of the UTF-8 text.
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}
