#pragma once

#include "notification_service_extension.h"

#include <QObject>
#include <QString>
#include <QUrl>

class MediaDownload;
class QNetworkAccessManager;

// The handling of one notification that names a media file: downloads it within the handling
// time, checks it, attaches it to the mutable copy and calls the content handler exactly once;
// on every failure the handler gets the content as it arrived. Deletes itself once answered.
class AttachmentHandling : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds handlingTime{25};

    AttachmentHandling(NotificationContent content, QString type,
                       NotificationServiceExtension::ContentHandler contentHandler, QObject* parent);

    // Downloads `address` into `folder`, which must exist.
    void start(QNetworkAccessManager& network, const QUrl& address, const QString& folder, qint64 sizeCap);

private:
    void onCompleted();
    void onExpired();
    void refuse(const QString& reason);
    void answer();

    NotificationContent content_;
    QString type_;
    NotificationServiceExtension::ContentHandler contentHandler_;
    QString origin_;
    QString identifier_;
    QString filePath_;
    MediaDownload* download_ = nullptr;
    bool answered_ = false;
};
