#include "media_download.h"

#include "media_address.h"
#include "media_type.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr qint64 replyBufferBytes = 64 * 1024;

bool isRedirectStatus(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isSuccessStatus(int status) {
    return status >= 200 && status <= 299;
}

QString answeredReason(int status) {
    return QStringLiteral("the server answered %1").arg(status);
}

QString writeFailedReason(const QSaveFile& file) {
    return QStringLiteral("cannot write the media file: %1").arg(file.errorString());
}

QString errorName(QNetworkReply::NetworkError error) {
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

}  // namespace

MediaDownload::MediaDownload(QNetworkAccessManager& network, QString targetPath, qint64 sizeCap, QObject* parent)
    : QObject(parent), network_(network), file_(std::move(targetPath)), sizeCap_(sizeCap) {}

MediaDownload::~MediaDownload() {
    dropReply();
}

void MediaDownload::start(const QUrl& address) {
    if (!file_.open(QIODevice::WriteOnly))
        return fail(writeFailedReason(file_));
    request(address);
}

void MediaDownload::cancel() {
    dropReply();
    if (!file_.isOpen())
        return;
    file_.cancelWriting();
    file_.commit();
}

bool MediaDownload::commit() {
    return file_.commit();
}

void MediaDownload::request(const QUrl& address) {
    if (!isAllowedMediaAddress(address))
        return fail(QStringLiteral("refused address %1").arg(originOf(address)));
    QNetworkRequest request(address);
    // Redirects are followed here, so that each hop is checked and counted.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The file comes as it is: Qt would inflate a compressed body on this thread, as far as it goes,
    // before the cap could see a byte of it. Qt leaves the body alone when the request names its
    // own encodings.
    request.setRawHeader("Accept-Encoding", "identity");
    reply_ = network_.get(request);
    // Qt keeps the whole body when it arrives faster than it is read, and then signals nothing:
    // the reply holds at most one piece, so the cap is checked on the bytes as they come.
    reply_->setReadBufferSize(replyBufferBytes);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &MediaDownload::onHeaders);
    connect(reply_, &QNetworkReply::readyRead, this, &MediaDownload::onData);
    connect(reply_, &QNetworkReply::finished, this, &MediaDownload::onFinished);
}

void MediaDownload::onHeaders() {
    const int status = statusOf(*reply_);
    if (isRedirectStatus(status)) {
        const QUrl next = reply_->url().resolved(QUrl::fromEncoded(reply_->rawHeader("Location")));
        if (++redirects_ > maxRedirects)
            return fail(QStringLiteral("more than %1 redirects").arg(maxRedirects));
        dropReply();
        return request(next);
    }
    if (!isSuccessStatus(status))
        return fail(answeredReason(status));
    if (const QByteArray encoding = reply_->rawHeader("Content-Encoding");
        !encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0)
        return fail(QStringLiteral("the body is encoded as %1, which was not asked for").arg(QString::fromLatin1(encoding)));
    if (reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong() > sizeCap_)
        return failTooLarge();
}

void MediaDownload::onData() {
    const QByteArray chunk = reply_->readAll();
    received_ += chunk.size();
    if (received_ > sizeCap_)
        return failTooLarge();
    if (head_.size() < mediaSignatureLength)
        head_.append(chunk.left(mediaSignatureLength - head_.size()));
    if (file_.write(chunk) != chunk.size())
        fail(writeFailedReason(file_));
}

void MediaDownload::onFinished() {
    if (reply_->error() != QNetworkReply::NoError)
        return fail(QStringLiteral("the download failed: %1").arg(errorName(reply_->error())));
    if (const int status = statusOf(*reply_); !isSuccessStatus(status))
        return fail(answeredReason(status));
    onData();
    if (!reply_)
        return;
    dropReply();
    Q_EMIT completed();
}

void MediaDownload::fail(const QString& reason) {
    cancel();
    Q_EMIT failed(reason);
}

void MediaDownload::failTooLarge() {
    fail(QStringLiteral("the body is larger than %1 bytes").arg(sizeCap_));
}

void MediaDownload::dropReply() {
    if (!reply_)
        return;
    // Aborted and deleted, which closes its connection, on the next turn: this may run inside the
    // reply's own signals, where aborting it confuses its bookkeeping.
    reply_->disconnect(this);
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
    reply_->deleteLater();
    reply_ = nullptr;
}
