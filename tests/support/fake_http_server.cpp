/*
 * Records each request that QAbstractHttpServer hands over, asks the test's handler for a
 * response, and writes that response itself as raw HTTP/1.1 on the socket, one answer per
 * connection. An answer goes out at once, after a timer, or waits in a list until releaseHeld.
 * Sockets kept for later are held through QPointer, so a connection that closed in the meantime is
 * skipped. stopListening and listenAgain close the listeners and reopen them on the port picked at
 * construction.
 */
#include "support/fake_http_server.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace test {

namespace {

QByteArray methodName(QHttpServerRequest::Method method) {
    const QMetaEnum meta = QMetaEnum::fromType<QHttpServerRequest::Method>();
    // The enum key is upper-cased, so Get becomes "GET".
    return QByteArray(meta.valueToKey(static_cast<int>(method))).toUpper();
}

void writeResponse(QTcpSocket* socket, const FakeResponse& response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Fake\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // The length is always that of the whole body, even when dropAfterBodyBytes cuts it, so the
    // client expects more than arrives.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    // With dropAfterBodyBytes 3 and a 10-byte body, the client gets the head and 3 body bytes,
    // then the connection is aborted.
    if (response.dropAfterBodyBytes >= 0) {
        socket->write(response.body.left(response.dropAfterBodyBytes));
        // abort drops whatever is still buffered, so the written bytes are pushed out first.
        socket->flush();
        socket->abort();
        return;
    }
    socket->write(response.body);
    // disconnectFromHost closes only after pending data is written, which matches the Connection:
    // close header.
    socket->disconnectFromHost();
}

}  // namespace

// Returns the first match, and an empty array when there is none; hasHeader tells an absent header
// from an empty one.
QByteArray RecordedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const {
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FakeResponse FakeResponse::json(const QByteArray& body, int status) {
    FakeResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "application/json"}};
    response.body = body;
    return response;
}

FakeResponse FakeResponse::redirect(const QByteArray& location, int status) {
    FakeResponse response;
    response.status = status;
    response.headers = {{"Location", location}};
    return response;
}

FakeHttpServer::FakeHttpServer() {
    port_ = listen(QHostAddress::LocalHost, 0);
}

QUrl FakeHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path));
}

bool FakeHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    RecordedRequest recorded{methodName(request.method()), request.url(), request.headers(), request.body()};
    // The request is recorded before the handler runs, so requests() already counts it while its
    // answer is held or delayed.
    requests_.append(recorded);
    // Without a handler, the default FakeResponse is a 200 with an empty body.
    const FakeResponse response = handler_ ? handler_(recorded) : FakeResponse{};
    if (response.held) {
        held_.append({QPointer<QTcpSocket>(socket), response});
        return true;
    }
    if (response.delay.count() <= 0) {
        writeResponse(socket, response);
        return true;
    }
    QPointer<QTcpSocket> guarded(socket);
    // The timer is tied to this server, and the guard skips a socket that was deleted before the
    // delay ran out.
    QTimer::singleShot(response.delay, this, [guarded, response] {
        if (guarded)
            writeResponse(guarded, response);
    });
    return true;
}

void FakeHttpServer::releaseHeld() {
    // std::exchange empties held_ first, so each held answer is sent at most once.
    for (const auto& [socket, response] : std::exchange(held_, {})) {
        if (socket)
            writeResponse(socket, response);
    }
}

void FakeHttpServer::stopListening() {
    for (QTcpServer* server : servers())
        server->close();
}

bool FakeHttpServer::listenAgain() {
    for (QTcpServer* server : servers()) {
        // Reusing port_ keeps earlier url() results valid; this fails if the port was taken in the
        // meantime.
        if (!server->listen(QHostAddress::LocalHost, port_))
            return false;
    }
    return true;
}

void FakeHttpServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    writeResponse(socket, FakeResponse{404, {}, {}, {}, -1});
}

}  // namespace test
