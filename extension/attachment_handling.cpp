/*
 * Drives one attachment from download to answer. start derives the file's name and path, arms the
 * handling timer and starts a MediaDownload whose completed and failed signals lead to onCompleted
 * and refuse. onCompleted checks the first bytes against the type before committing the file, then
 * sets the attachment and answers. refuse logs only the origin and answers with the content
 * unchanged. Every path ends in answer, where answered_ lets the handler run once, whichever of
 * timer, failure or completion comes first.
 */
#include "attachment_handling.h"

#include "attachment_file_name.h"
#include "extension_clock.h"
#include "media_address.h"
#include "media_download.h"
#include "media_type.h"
#include "pushlet_log.h"

#include <QDir>

namespace {

// Videos show their first frame as thumbnail. The types are compared as given.
std::optional<double> thumbnailTimeFor(const QString& type) {
    static const QStringList videoTypes{QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("mpeg2"),
                                        QStringLiteral("mp4"), QStringLiteral("avi")};
    if (videoTypes.contains(type, Qt::CaseSensitive))
        return 0.0;
    return std::nullopt;
}

}  // namespace

AttachmentHandling::AttachmentHandling(NotificationContent content, QString type,
                                       NotificationServiceExtension::ContentHandler contentHandler, QObject* parent)
    : QObject(parent), content_(std::move(content)), type_(std::move(type)), contentHandler_(std::move(contentHandler)) {}

void AttachmentHandling::start(QNetworkAccessManager& network, const QUrl& address, const QString& folder,
                               qint64 sizeCap) {
    origin_ = originOf(address);
    // Hashing the encoded address keeps any tokens in it out of the file name and the identifier.
    identifier_ = attachmentBaseName(address.toString(QUrl::FullyEncoded));
    filePath_ = QDir(folder).filePath(identifier_ + QLatin1Char('.') + type_);
    // The timer's context is this object, so the callback is dropped once deleteLater has
    // destroyed it; until then answered_ stops a second answer.
    ExtensionClock::current().singleShot(handlingTime, this, [this] { onExpired(); });
    download_ = new MediaDownload(network, filePath_, sizeCap, this);
    connect(download_, &MediaDownload::completed, this, &AttachmentHandling::onCompleted);
    connect(download_, &MediaDownload::failed, this, &AttachmentHandling::refuse);
    download_->start(address);
}

void AttachmentHandling::onCompleted() {
    // This machine's stand-in for the system's own check of an attachment's file.
    if (!startsAsType(type_, download_->head())) {
        // Cancelling discards the temporary file, so nothing of a mismatched body stays on disk.
        download_->cancel();
        return refuse(QStringLiteral("the file is not of type %1").arg(type_));
    }
    if (!download_->commit())
        return refuse(QStringLiteral("the media file could not be stored"));
    // The attachment points at the committed target path; only video types get a thumbnail time of
    // 0.
    content_.setAttachments({NotificationAttachment{identifier_, QUrl::fromLocalFile(filePath_), thumbnailTimeFor(type_)}});
    answer();
}

void AttachmentHandling::onExpired() {
    if (answered_)
        return;
    // MediaDownload::cancel emits no failed signal, so refuse runs only once here.
    download_->cancel();
    refuse(QStringLiteral("the time for handling ran out"));
}

void AttachmentHandling::refuse(const QString& reason) {
    qCWarning(pushletLog).noquote() << "media from" << origin_ << "not attached:" << reason;
    answer();
}

void AttachmentHandling::answer() {
    if (answered_)
        return;
    answered_ = true;
    contentHandler_(content_);
    // deleteLater rather than delete, since this can run inside the download's own signal.
    deleteLater();
}
