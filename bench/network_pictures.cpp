// A marketplace offer of 20 pictures whose links each answer a 5600 × 5600 picture of one kind
// (PNGs of every kind, JPEGs, GIF, WebP), loaded into a carousel page of 390 × 156: for each kind,
// the time until all are shown or refused, the peak memory, and the longest stretch in which the
// main thread (the window) did not run its event loop. Pictures are served from 127.0.0.1.
#include "gui_benchmark_main.h"
#include "picture_memory.h"
#include "ui/result/network_picture_provider.h"

#include <QElapsedTimer>
#include <QEventLoop>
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

private:
    QByteArray picture_;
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

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
