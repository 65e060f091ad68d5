#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <memory>

class QTcpSocket;

namespace test {

// Where an endless answer stops by itself, and the pause between its pieces.
struct EndlessAnswerBounds {
    qint64 bytes = qint64(1) << 30;
    std::chrono::milliseconds time{10000};
    std::chrono::milliseconds pause{0};
};

// A server on 127.0.0.1 that answers one request with a 200 whose body never ends: pieces of 64 KB,
// as fast as the client takes them or one per `pause`, until the client closes the connection or
// the server's own bounds of bytes and time are reached. It runs on a thread of its own, as a
// remote server does, so the client never paces it.
class EndlessAnswerServer {
public:
    // How the answer says where its body ends: as chunks, by the connection's end, or by a length
    // far past any limit; or as chunks of a gzip stream, each piece a few bytes that inflate to
    // 64 KB.
    enum class Framing { chunked, untilClose, hugeLength, gzipChunked };

    // The body starts with `start`, then repeats one byte.
    EndlessAnswerServer(Framing framing, QByteArray start = {}, EndlessAnswerBounds bounds = {});
    ~EndlessAnswerServer();
    EndlessAnswerServer(const EndlessAnswerServer&) = delete;
    EndlessAnswerServer& operator=(const EndlessAnswerServer&) = delete;

    // "http://127.0.0.1:<port>" followed by the path.
    QUrl url(const QString& path = QStringLiteral("/")) const;
    // Processes events until the answer ended; true when the client closed the connection, false
    // when the server reached its bounds first.
    bool waitUntilEnded();
    // The body's bytes the client's side of the connection took, as sent (compressed when gzip).
    qint64 bodyBytesSent() const { return sent_; }

private:
    void serveOn(QTcpSocket& socket, const QDeadlineTimer& deadline);

    Framing framing_;
    QByteArray start_;
    EndlessAnswerBounds bounds_;
    quint16 port_ = 0;
    std::atomic<qint64> sent_{0};
    std::atomic<bool> ended_{false};
    std::atomic<bool> closedByClient_{false};
    std::atomic<bool> stopping_{false};
    std::unique_ptr<QThread> thread_;
};

}  // namespace test
