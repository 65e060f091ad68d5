// A marketplace offer of 20 pictures whose links each answer a 5600 × 5600 picture of one kind
// (PNGs of every kind, JPEGs, GIF, WebP), loaded into a carousel page of 390 × 156: for each kind,
// the time until all are shown or refused, the peak memory, and the longest stretch in which the
// main thread (the window) did not run its event loop. Then an offer of 400 links, each a 7.8 MB
// BMP of 2000 × 1300, all asked for at once: the peak memory above what was resident before (the
// goal: within 150 MB) and the most connections the server saw open at once. Pictures are served
// from 127.0.0.1.
#include "gui_benchmark_main.h"
#include "picture_memory.h"
#include "ui/result/network_picture_provider.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int pictureCount = 20;

// Answers every request with the picture and closes the connection.
class PictureServer : public QTcpServer {
public:
    explicit PictureServer(QByteArray picture) : picture_(std::move(picture)) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                mostOpen_ = std::max(mostOpen_, ++open_);
                connect(socket, &QTcpSocket::disconnected, this, [this] { --open_; });
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                                  QByteArray::number(picture_.size()) + "\r\n\r\n" + picture_);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    int mostOpenAtOnce() const { return mostOpen_; }

private:
    QByteArray picture_;
    int open_ = 0;
    int mostOpen_ = 0;
};

void BM_CarouselOfLargePictures(benchmark::State& state) {
    const PictureKind& kind = pictureKinds[state.range(0)];
    state.SetLabel(kind.name);
    PictureServer server(kind.make());
    const double before = statusMB("VmRSS");
    int refused = 0;
    NetworkPictureProvider provider;
    qint64 longestStall = 0;
    resetPeakMemory();
    for (auto _ : state) {
        std::vector<std::unique_ptr<QQuickImageResponse>> responses;
        int finished = 0;
        QEventLoop loop;
        for (int i = 0; i < pictureCount; ++i) {
            const QString link = QStringLiteral("http://127.0.0.1:%1/pictures/%2.png").arg(server.serverPort()).arg(i);
            responses.emplace_back(provider.requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(link)),
                                                                 QSize(390, 156)));
            QObject::connect(responses.back().get(), &QQuickImageResponse::finished, &loop, [&] {
                if (++finished == pictureCount)
                    loop.quit();
            });
        }
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] { longestStall = std::max(longestStall, sinceTick.restart()); });
        ticks.start(1);
        loop.exec();
        ticks.stop();
        // A picture that cannot be shown comes back empty.
        refused = int(std::count_if(responses.begin(), responses.end(), [](const auto& response) {
            const std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
            return !texture;
        }));
    }
    state.counters["longest_main_thread_stall_ms"] = double(longestStall);
    state.counters["resident_before_MB"] = before;
    state.counters["peak_memory_MB"] = peakMemoryMB();
    state.counters["refused"] = refused;
}
BENCHMARK(BM_CarouselOfLargePictures)->DenseRange(0, pictureKindCount - 1)->Unit(benchmark::kMillisecond)->Iterations(3);

// As a carousel or thumbnail strip would ask if it made a page for every link.
void BM_OfferOfManyPictureLinks(benchmark::State& state) {
    constexpr int linkCount = 400;
    QImage bitmap(2000, 1300, QImage::Format_RGB888);
    bitmap.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "BMP");
    buffer.close();
    bitmap = QImage();
    PictureServer server(bytes);
    bytes.clear();
    const double before = statusMB("VmRSS");
    NetworkPictureProvider provider;
    int shown = 0;
    resetPeakMemory();
    for (auto _ : state) {
        int finished = 0;
        shown = 0;
        QEventLoop loop;
        for (int i = 0; i < linkCount; ++i) {
            const QString link = QStringLiteral("http://127.0.0.1:%1/many/%2.bmp").arg(server.serverPort()).arg(i);
            QQuickImageResponse* response =
                provider.requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(link)), QSize(358, 156));
            // Let go of as it is shown, as a page scrolled past lets go of its picture: what is
            // measured is the fetching, not 400 pictures kept.
            QObject::connect(response, &QQuickImageResponse::finished, &loop, [&, response] {
                const std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
                shown += texture ? 1 : 0;
                response->deleteLater();
                if (++finished == linkCount)
                    loop.quit();
            }, Qt::QueuedConnection);  // Out of the finish, as the engine takes it.
        }
        loop.exec();
    }
    state.counters["resident_before_MB"] = before;
    state.counters["peak_above_before_MB"] = peakMemoryMB() - before;
    state.counters["most_connections_at_once"] = server.mostOpenAtOnce();
    state.counters["shown"] = shown;
}
BENCHMARK(BM_OfferOfManyPictureLinks)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
