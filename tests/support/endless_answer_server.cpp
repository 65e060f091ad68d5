/*
 * Serves one local HTTP client an answer that keeps coming. A thread listens on a free localhost
 * port and serves only the first connection: it reads the request head, writes a head chosen by
 * Framing, then sends 64 KiB pieces of 'x', the first starting with start_. Sending stops once
 * bounds_.bytes are sent, bounds_.time passes, the client closes, or the destructor sets
 * stopping_. waitUntilEnded pumps events until the thread ends and reports whether the client
 * closed.
 */
#include "support/endless_answer_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <future>

#include <zlib.h>

namespace test {

namespace {

constexpr qsizetype pieceBytes = 64 * 1024;

QByteArray headFor(EndlessAnswerServer::Framing framing) {
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    switch (framing) {
    case EndlessAnswerServer::Framing::chunked:
        head += "Transfer-Encoding: chunked\r\n";
        break;
    case EndlessAnswerServer::Framing::gzipChunked:
        head += "Transfer-Encoding: chunked\r\nContent-Encoding: gzip\r\n";
        break;
    case EndlessAnswerServer::Framing::untilClose:
        head += "Connection: close\r\n";
        break;
    case EndlessAnswerServer::Framing::hugeLength:
        // 1099511627776 is 2^40 bytes.
        head += "Content-Length: 1099511627776\r\n";
        break;
    }
    return head + "\r\n";
}

// One gzip stream, fed piece by piece; each piece comes out whole, so the client can inflate it.
class GzipStream {
public:
    // Window bits 15 + 16 ask zlib for a gzip wrapper instead of a zlib one, at best compression
    // with memory level 9.
    GzipStream() { deflateInit2(&stream_, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY); }
    ~GzipStream() { deflateEnd(&stream_); }
    GzipStream(const GzipStream&) = delete;
    GzipStream& operator=(const GzipStream&) = delete;

    QByteArray compress(QByteArray data) {
        // deflateBound plus 64 spare bytes leaves room for one deflate call and its flush marker.
        QByteArray out(qsizetype(deflateBound(&stream_, uLong(data.size()))) + 64, Qt::Uninitialized);
        stream_.next_in = reinterpret_cast<Bytef*>(data.data());
        stream_.avail_in = uInt(data.size());
        stream_.next_out = reinterpret_cast<Bytef*>(out.data());
        stream_.avail_out = uInt(out.size());
        // Z_SYNC_FLUSH ends each piece on a byte boundary so it can be inflated on its own. The
        // stream is never finished, so no gzip trailer is sent.
        deflate(&stream_, Z_SYNC_FLUSH);
        out.resize(out.size() - qsizetype(stream_.avail_out));
        return out;
    }

private:
    z_stream stream_{};
};

QByteArray framed(EndlessAnswerServer::Framing framing, const QByteArray& data) {
    if (framing != EndlessAnswerServer::Framing::chunked && framing != EndlessAnswerServer::Framing::gzipChunked)
        return data;
    // The chunk size goes in hex: 65536 bytes give "10000\r\n". With gzip it is the compressed
    // size.
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

// Writes all of `bytes`; false when the client closed the connection, or the time ran out.
bool writeAll(QTcpSocket& socket, const QByteArray& bytes, const QDeadlineTimer& deadline,
              const std::atomic<bool>& stopping, bool& closed) {
    if (socket.write(bytes) < 0) {
        closed = true;
        return false;
    }
    // Waits in 20 ms slices so the deadline and stopping are checked between them.
    while (socket.bytesToWrite() > 0) {
        if (socket.waitForBytesWritten(20))
            continue;
        // A timeout while still connected means only a slow reader. Any other error or state means
        // the client went away.
        if (socket.state() != QAbstractSocket::ConnectedState || socket.error() != QAbstractSocket::SocketTimeoutError) {
            closed = true;
            return false;
        }
        // Running out of time or stopping returns false without setting closed, so the client is
        // not blamed.
        if (deadline.hasExpired() || stopping)
            return false;
    }
    return true;
}

}  // namespace

EndlessAnswerServer::EndlessAnswerServer(Framing framing, QByteArray start, EndlessAnswerBounds bounds)
    : framing_(framing), start_(std::move(start)), bounds_(bounds) {
    // The constructor blocks on the future until the thread is listening, so port_ is set when it
    // returns. That same wait keeps the captured reference to `listening` valid.
    std::promise<quint16> listening;
    std::future<quint16> port = listening.get_future();
    thread_.reset(QThread::create([this, &listening] {
        QTcpServer listener;
        listener.listen(QHostAddress::LocalHost, 0);
        listening.set_value(listener.serverPort());
        const QDeadlineTimer deadline(bounds_.time);
        // Polls in 20 ms slices so stopping_ and the deadline are noticed.
        while (!listener.hasPendingConnections() && !deadline.hasExpired() && !stopping_)
            listener.waitForNewConnection(20);
        // Only one connection is served. The socket is deleted at the end of this scope, which
        // closes it.
        if (std::unique_ptr<QTcpSocket> socket{listener.nextPendingConnection()})
            serveOn(*socket, deadline);
        // ended_ is set last, after closedByClient_ is written in serveOn.
        ended_ = true;
    }));
    thread_->start();
    port_ = port.get();
}

EndlessAnswerServer::~EndlessAnswerServer() {
    stopping_ = true;
    // Setting stopping_ before waiting makes every loop in the thread end within about one 20 ms
    // slice, or one pause.
    thread_->wait();
}

QUrl EndlessAnswerServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
}

bool EndlessAnswerServer::waitUntilEnded() {
    // Allows 5 seconds beyond the server's own time bound.
    const QDeadlineTimer deadline(bounds_.time + std::chrono::seconds(5));
    while (!ended_ && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // False when the answer ended by time, bytes or stopping, and also if the thread has not ended
    // yet.
    return closedByClient_;
}

void EndlessAnswerServer::serveOn(QTcpSocket& socket, const QDeadlineTimer& deadline) {
    QByteArray request;
    // Reads only up to the blank line that ends the request head; any request body is ignored.
    while (!request.contains("\r\n\r\n") && !deadline.hasExpired() && !stopping_) {
        if (socket.waitForReadyRead(20))
            request += socket.readAll();
        else if (socket.state() != QAbstractSocket::ConnectedState)
            return;
    }
    bool closed = false;
    if (!writeAll(socket, headFor(framing_), deadline, stopping_, closed))
        return;
    GzipStream gzip;
    const auto encoded = [&](QByteArray data) {
        return framed(framing_, framing_ == Framing::gzipChunked ? gzip.compress(std::move(data)) : data);
    };
    // The first piece is start_ padded with 'x' to exactly 64 KiB. Both pieces are encoded once,
    // before the loop, and then reused.
    const QByteArray first = encoded(start_ + QByteArray(pieceBytes - start_.size(), 'x'));
    const QByteArray piece = encoded(QByteArray(pieceBytes, 'x'));
    bool firstSent = false;
    while (sent_ < bounds_.bytes && !deadline.hasExpired() && !stopping_) {
        const QByteArray& next = firstSent ? piece : first;
        if (!writeAll(socket, next, deadline, stopping_, closed))
            break;
        firstSent = true;
        // sent_ counts bytes on the wire, with framing and compression included, so bounds_.bytes
        // limits encoded bytes.
        sent_ += next.size();
        if (bounds_.pause.count() > 0)
            QThread::msleep(static_cast<unsigned long>(bounds_.pause.count()));
    }
    // closed is set only by writeAll, when a write or wait shows the client gone.
    closedByClient_ = closed;
}

}  // namespace test
