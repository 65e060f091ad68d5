// A marketplace offer of 20 pictures whose links each answer a 5600 × 5600 PNG, loaded into a
// carousel page of 390 × 156: the time until all are shown, and the longest stretch in which the
// main thread (the window) did not run its event loop. Pictures are served from 127.0.0.1.
#include "gui_benchmark_main.h"
#include "ui/result/network_picture_provider.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QQuickImageResponse>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int pictureCount = 20;

QByteArray largePng() {
    QImage image(5600, 5600, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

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

// The peak resident memory since the last reset, in MB (Linux: VmHWM, reset through clear_refs).
double peakMemoryMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

void resetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_CarouselOfLargePictures(benchmark::State& state) {
    PictureServer server(largePng());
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
        for (const auto& response : responses) {
            if (!response->errorString().isEmpty())
                state.SkipWithError(response->errorString().toStdString().c_str());
        }
    }
    state.counters["longest_main_thread_stall_ms"] = double(longestStall);
    state.counters["peak_memory_MB"] = peakMemoryMB();
}
BENCHMARK(BM_CarouselOfLargePictures)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv);
}
