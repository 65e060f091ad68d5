/*
 * Decides for each notification whether to hand it to an AttachmentHandling or to answer at once
 * with the content as it arrived. didReceive reads the address and type from the user information
 * and parses the address strictly. It checks the type twice, once for use as a file extension and
 * once for a known kind, and then makes the media folder. The first check that fails answers at
 * once; a notification that passes all of them goes to an AttachmentHandling, which owns the
 * handler from then on.
 */
#include "braze_notification_service.h"

#include "attachment_file_name.h"
#include "attachment_handling.h"
#include "media_address.h"
#include "media_type.h"
#include "payload_path.h"
#include "pushlet_log.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QStandardPaths>

namespace {

// Creates the media folder readable by the user only.
bool makeMediaFolder(const QString& folder) {
    // mkpath also succeeds when the folder exists, and the owner-only permissions are set again on
    // every call.
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

BrazeNotificationService::BrazeNotificationService() : network_(std::make_unique<QNetworkAccessManager>()) {}

BrazeNotificationService::~BrazeNotificationService() = default;

QString BrazeNotificationService::mediaFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/pushlet/media");
}

void BrazeNotificationService::didReceive(const NotificationRequest& request, ContentHandler contentHandler) {
    const NotificationContent& arrived = request.content;
    // Both keys must hold text; if either is missing, the content is answered as it arrived.
    const std::optional<QString> address = textAtPath(arrived.userInfo(), QStringLiteral("ab.att.url"));
    const std::optional<QString> type = textAtPath(arrived.userInfo(), QStringLiteral("ab.att.type"));
    if (!address || !type)
        return contentHandler(arrived);

    const QUrl url(*address, QUrl::StrictMode);
    // A relative address has no scheme or host to download from, so it is refused before any
    // folder is made.
    if (!url.isValid() || url.isRelative()) {
        qCWarning(pushletLog) << "media not attached: the address does not parse";
        return contentHandler(arrived);
    }
    const std::optional<MediaKind> kind = mediaKindOf(*type);
    if (!isUsableMediaType(*type) || !kind) {
        qCWarning(pushletLog).noquote() << "media from" << originOf(url) << "not attached: unsupported type";
        return contentHandler(arrived);
    }
    const QString folder = mediaFolder();
    if (!makeMediaFolder(folder)) {
        qCWarning(pushletLog).noquote() << "media from" << originOf(url) << "not attached: no media folder";
        return contentHandler(arrived);
    }
    // The handling is parented to this service and deletes itself once answered; the cap follows
    // the kind, so "mp4" allows 50 MiB.
    auto* handling = new AttachmentHandling(arrived, *type, std::move(contentHandler), this);
    handling->start(*network_, url, folder, sizeCapOf(*kind));
}
