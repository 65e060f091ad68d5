#include "ui/result/network_picture_provider.h"

#include "core/async/run_in_background.h"
#include "core/async/start_detached.h"
#include "core/async/thread_hand_over.h"
#include "core/network/http_client.h"
#include "core/network/http_error.h"
#include "core/logging/picture_failures.h"
#include "pictures/picture_threads.h"
#include "pictures/shown_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QSet>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcPictures, "tivora.result.pictures")

// What the fetch on the main thread and the response on the image thread share.
struct PictureDelivery {
    QMutex mutex;
    QImage image;
    // Why the picture is not had for now, when that may pass.
    QString passingFailure;
    // Cleared when the engine deletes the response, so a late fetch leaves it alone.
    QQuickImageResponse* response = nullptr;

    void deliver(QImage picture, QString failure = {}) {
        QMutexLocker lock(&mutex);
        image = std::move(picture);
        passingFailure = std::move(failure);
        if (response)
            Q_EMIT response->finished();
    }
};

void callOff(std::shared_ptr<PictureDelivery> delivery);

class NetworkPictureResponse : public QQuickImageResponse {
public:
    explicit NetworkPictureResponse(std::shared_ptr<PictureDelivery> delivery) : delivery_(std::move(delivery)) {
        delivery_->response = this;
    }
    ~NetworkPictureResponse() override {
        QMutexLocker lock(&delivery_->mutex);
        delivery_->response = nullptr;
    }

    // The engine no longer wants the picture (its page was scrolled away): a fetch not yet started
    // is dropped. The engine still waits for the finish to let go of the response.
    void cancel() override {
        ThreadHandOver::give(delivery_.get());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [delivery = delivery_] {
                ThreadHandOver::take(delivery.get());
                callOff(delivery);
            },
            Qt::QueuedConnection);
    }

    QQuickTextureFactory* textureFactory() const override {
        QMutexLocker lock(&delivery_->mutex);
        return QQuickTextureFactory::textureFactoryForImage(delivery_->image);
    }

    // An error, unlike an empty picture, is not kept by the engine's image cache: the picture is
    // asked for again at its next showing (a page or the image detail opened again).
    QString errorString() const override {
        QMutexLocker lock(&delivery_->mutex);
        return delivery_->passingFailure.isEmpty()
                   ? QString()
                   : QStringLiteral("Picture unavailable for now: ") + delivery_->passingFailure;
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

struct FetchedPicture {
    // Null when the picture cannot be had.
    QImage image;
    // Why, when it may pass: worth asking again, unlike an answer that was no picture.
    QString passingFailure;
    // The answer itself was no picture, whatever size it is drawn at; a body refused as decoded to
    // one size (over the memory budget) may still be drawn smaller.
    bool atEverySize = false;
};

// The server could not be reached, did not answer in time, broke off its answer or could not make
// a secure connection: it may do better later.
bool mayPass(HttpError::Kind kind) {
    switch (kind) {
    case HttpError::Kind::timeout:
    case HttpError::Kind::network:
    case HttpError::Kind::refused:
    case HttpError::Kind::brokenOff:
    case HttpError::Kind::tls:
        return true;
    default:
        return false;
    }
}

// A server failing or too busy for now, or a request it did not wait for; any other answer that
// is no picture (missing, gone, forbidden …) stays so.
bool mayPass(int status) {
    return status == 408 || status == 425 || status == 429 || status >= 500;
}

FetchedPicture fetchFailed(const QUrl& url, const QString& error, bool passing, bool atEverySize) {
    if (PictureFailures::first(url.toString()))
        qCWarning(lcPictures).noquote() << "Picture unavailable:" << url.toString(QUrl::RemoveQuery) << "-" << error;
    return {QImage(), passing ? error : QString(), atEverySize};
}

// The picture decoded to the size asked.
QCoro::Task<FetchedPicture> fetch(QUrl url, QSize requestedSize, std::chrono::milliseconds timeLimit) {
    QImage image;
    QString error;
    bool passing = false;
    bool decoded = false;
    try {
        HttpClient client;
        HttpRequest request;
        request.url = url;
        request.timeout = timeLimit;
        request.maxBodyBytes = NetworkPictureProvider::maxBytes;
        if (!HttpClient::isAllowed(url))
            throw std::runtime_error("refused address");
        const HttpResponse response = co_await client.send(std::move(request));
        if (response.status < 200 || response.status > 299) {
            error = QStringLiteral("HTTP status %1").arg(response.status);
            passing = mayPass(response.status);
        } else {
            auto decoding = runInBackground(PictureThreads::pool(),
                                            [body = response.body, requestedSize] { return decode(body, requestedSize); });
            DecodedPicture picture = co_await std::move(decoding);
            decoded = true;
            image = std::move(picture.image);
            error = std::move(picture.error);
        }
    } catch (const HttpError& failure) {
        error = QString::fromUtf8(failure.what());
        passing = mayPass(failure.kind());
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
    }
    if (!error.isEmpty())
        co_return fetchFailed(url, error, passing, !decoded);
    co_return FetchedPicture{std::move(image), {}};
}

// The fetches of picture links, on the main thread: a few at a time, in the order asked, so that
// a carousel of hundreds of links neither floods the server nor holds hundreds of bodies at once.
// A picture asked for again while its fetch waits or runs (a page made anew as it is swiped) joins
// that fetch; one called off before its turn is dropped. A link whose answer was no picture is
// not fetched again, at any size; one whose picture could not be decoded to a size is not fetched
// again at that size; one that failed in a way that may pass is fetched again at its next asking.
class PictureFetches {
public:
    static PictureFetches& instance() {
        static PictureFetches fetches;
        return fetches;
    }

    void add(const QUrl& url, QSize size, std::chrono::milliseconds timeLimit, std::shared_ptr<PictureDelivery> delivery) {
        const QString fetchKey = key(url, size);
        if (failedLinks_.contains(url.toString()) || failedAtSize_.contains(fetchKey)) {
            delivery->deliver(QImage());
            return;
        }
        std::shared_ptr<Fetch>& fetch = fetches_[fetchKey];
        if (!fetch) {
            fetch = std::make_shared<Fetch>(Fetch{url, size, timeLimit, fetchKey, {}, false});
            waiting_.push_back(fetch);
        }
        fetch->deliveries.push_back(std::move(delivery));
        startWhatFits();
    }

    void callOff(const std::shared_ptr<PictureDelivery>& delivery) {
        for (const std::shared_ptr<Fetch>& fetch : std::as_const(fetches_)) {
            auto& deliveries = fetch->deliveries;
            const auto found = std::find(deliveries.begin(), deliveries.end(), delivery);
            if (found == deliveries.end())
                continue;
            deliveries.erase(found);
            delivery->deliver(QImage());
            if (deliveries.empty() && !fetch->started) {
                waiting_.erase(std::find(waiting_.begin(), waiting_.end(), fetch));
                fetches_.remove(fetch->key);
            }
            return;
        }
    }

private:
    struct Fetch {
        QUrl url;
        QSize size;
        std::chrono::milliseconds timeLimit;
        QString key;
        std::vector<std::shared_ptr<PictureDelivery>> deliveries;
        bool started;
    };

    static QString key(const QUrl& url, QSize size) {
        return QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height()) + url.toString();
    }

    void startWhatFits() {
        while (running_ < NetworkPictureProvider::maxInFlight && !waiting_.empty()) {
            std::shared_ptr<Fetch> next = std::move(waiting_.front());
            waiting_.pop_front();
            next->started = true;
            ++running_;
            startDetached(run(std::move(next)));
        }
    }

    QCoro::Task<> run(std::shared_ptr<Fetch> fetched) {
        const auto [image, passingFailure, atEverySize] =
            co_await fetch(fetched->url, fetched->size, fetched->timeLimit);
        fetches_.remove(fetched->key);
        if (image.isNull() && passingFailure.isEmpty()) {
            if (atEverySize)
                remember(failedLinks_, fetched->url.toString());
            else
                remember(failedAtSize_, fetched->key);
        }
        for (const std::shared_ptr<PictureDelivery>& delivery : fetched->deliveries)
            delivery->deliver(image, passingFailure);
        --running_;
        startWhatFits();
    }

    // So that endless failing links cannot fill the memory; beyond it, a link may be tried again.
    static constexpr qsizetype maxFailuresHeld = 1024;

    static void remember(QSet<QString>& failures, const QString& failure) {
        if (failures.size() >= maxFailuresHeld)
            failures.clear();
        failures.insert(failure);
    }

    // Waiting or running, by link and size.
    QHash<QString, std::shared_ptr<Fetch>> fetches_;
    std::deque<std::shared_ptr<Fetch>> waiting_;
    int running_ = 0;
    // Links whose answer was no picture.
    QSet<QString> failedLinks_;
    // Links and sizes whose picture could not be decoded to that size.
    QSet<QString> failedAtSize_;
};

void callOff(std::shared_ptr<PictureDelivery> delivery) {
    PictureFetches::instance().callOff(delivery);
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

NetworkPictureProvider::NetworkPictureProvider(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}

QQuickImageResponse* NetworkPictureProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    auto delivery = std::make_shared<PictureDelivery>();
    auto* response = new NetworkPictureResponse(delivery);
    const QUrl url(QUrl::fromPercentEncoding(id.toLatin1()));
    // The app's network traffic runs on the main thread; the delivery goes there under Qt's lock.
    ThreadHandOver::give(delivery.get());
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [url, requestedSize, timeLimit = timeLimit_, delivery] {
            ThreadHandOver::take(delivery.get());
            PictureFetches::instance().add(url, requestedSize, timeLimit, delivery);
        },
        Qt::QueuedConnection);
    return response;
}
