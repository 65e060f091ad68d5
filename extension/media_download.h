#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads one media file into a temporary file beside its target. Every hop, redirects
// included, must be an allowed media address; the body may not pass its cap. The file takes
// the target's name only on `commit`; on failure or `cancel` no file stays behind.
class MediaDownload : public QObject {
    Q_OBJECT

public:
    static constexpr int maxRedirects = 3;

    MediaDownload(QNetworkAccessManager& network, QString targetPath, qint64 sizeCap, QObject* parent = nullptr);
    ~MediaDownload() override;

    void start(const QUrl& address);
    // Stops the download and removes what was written.
    void cancel();

    // The first bytes of the body, once `completed` was emitted.
    const QByteArray& head() const { return head_; }
    // Renames the complete file into place; false (and no file) when that fails.
    bool commit();

Q_SIGNALS:
    void completed();
    // The reason names no address: addresses may carry tokens.
    void failed(const QString& reason);

private:
    void request(const QUrl& address);
    void onHeaders();
    void onData();
    void onFinished();
    void fail(const QString& reason);
    void failTooLarge();
    void dropReply();

    QNetworkAccessManager& network_;
    QSaveFile file_;
    qint64 sizeCap_;
    qint64 received_ = 0;
    int redirects_ = 0;
    QByteArray head_;
    QPointer<QNetworkReply> reply_;
};
