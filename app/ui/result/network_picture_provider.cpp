#include "ui/result/network_picture_provider.h"

#include "core/async/run_in_background.h"
#include "core/async/start_detached.h"
#include "core/network/http_client.h"
#include "core/logging/picture_failures.h"
#include "ui/utilities/picture_threads.h"
#include "ui/utilities/shown_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQuickTextureFactory>

#include <memory>
#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcPictures, "tivora.result.pictures")

// What the fetch on the main thread and the response on the image thread share.
struct PictureDelivery {
    QMutex mutex;
    QImage image;
    // Cleared when the engine deletes the response, so a late fetch leaves it alone.
    QQuickImageResponse* response = nullptr;
};

class NetworkPictureResponse : public QQuickImageResponse {
public:
    explicit NetworkPictureResponse(std::shared_ptr<PictureDelivery> delivery) : delivery_(std::move(delivery)) {
        delivery_->response = this;
    }
    ~NetworkPictureResponse() override {
        QMutexLocker lock(&delivery_->mutex);
        delivery_->response = nullptr;
    }

    QQuickTextureFactory* textureFactory() const override {
        QMutexLocker lock(&delivery_->mutex);
        return QQuickTextureFactory::textureFactoryForImage(delivery_->image);
    }
private:
    std::shared_ptr<PictureDelivery> delivery_;
};

struct DecodedPicture {
    QImage image;
    QString error;
};

// Off the main thread, to the size shown.
DecodedPicture decode(QByteArray bytes, QSize shown) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    DecodedPicture decoded;
    decoded.image = ShownPicture::decode(buffer, shown, ShownPicture::Fit::inside, &decoded.error);
    return decoded;
}

QCoro::Task<> fetch(QUrl url, QSize requestedSize, std::shared_ptr<PictureDelivery> delivery) {
    QImage image;
    QString error;
    try {
        HttpClient client;
        HttpRequest request;
        request.url = url;
        request.timeout = NetworkPictureProvider::timeLimit;
        request.maxBodyBytes = NetworkPictureProvider::maxBytes;
        if (!HttpClient::isAllowed(url))
            throw std::runtime_error("refused address");
        const HttpResponse response = co_await client.send(std::move(request));
        if (response.status < 200 || response.status > 299) {
            error = QStringLiteral("HTTP status %1").arg(response.status);
        } else {
            auto decoding = runInBackground(PictureThreads::pool(),
                                            [body = response.body, requestedSize] { return decode(body, requestedSize); });
            DecodedPicture decoded = co_await std::move(decoding);
            image = std::move(decoded.image);
            error = std::move(decoded.error);
        }
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
    }
    if (!error.isEmpty()) {
        image = QImage();
        if (PictureFailures::first(url.toString()))
            qCWarning(lcPictures).noquote() << "Picture unavailable:" << url.toString(QUrl::RemoveQuery) << "-" << error;
    }
    QMutexLocker lock(&delivery->mutex);
    delivery->image = std::move(image);
    if (delivery->response)
        Q_EMIT delivery->response->finished();
}

}  // namespace

void NetworkPictureProvider::install(QQmlEngine& engine) {
    if (!engine.imageProvider(providerName))
        engine.addImageProvider(providerName, new NetworkPictureProvider);
}

QString NetworkPictureProvider::source(const QString& url) {
    return QStringLiteral("image://") + providerName + QLatin1Char('/') +
           QString::fromLatin1(QUrl::toPercentEncoding(url));
}

QQuickImageResponse* NetworkPictureProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    auto delivery = std::make_shared<PictureDelivery>();
    auto* response = new NetworkPictureResponse(delivery);
    const QUrl url(QUrl::fromPercentEncoding(id.toLatin1()));
    // The app's network traffic runs on the main thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [url, requestedSize, delivery] { startDetached(fetch(url, requestedSize, delivery)); },
        Qt::QueuedConnection);
    return response;
}
