#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpSocket>
#include <QPair>
#include <QUrl>

#include <chrono>
#include <functional>

namespace test {

// One request as the fake server received it.
struct RecordedRequest {
    QByteArray method;
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

// What the fake server answers to one request.
struct FakeResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Waits this long before answering.
    std::chrono::milliseconds delay{0};
    // When set, the connection is closed after this many bytes of the body.
    int dropAfterBodyBytes = -1;
    // When set, the answer waits until the test releases it (`FakeHttpServer::releaseHeld`).
    bool held = false;

    static FakeResponse json(const QByteArray& body, int status = 200);
    static FakeResponse redirect(const QByteArray& location, int status = 302);
};

// A local HTTP server on 127.0.0.1 and a free port that records every request and answers
// through a handler (200 with an empty body by default).
class FakeHttpServer : public QAbstractHttpServer {
public:
    using Handler = std::function<FakeResponse(const RecordedRequest&)>;

    FakeHttpServer();

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    quint16 port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    QUrl url(const QString& path = QStringLiteral("/")) const;
    const QList<RecordedRequest>& requests() const { return requests_; }
    // Sends the answers held so far.
    void releaseHeld();
    // Stops taking connections, so that they are refused, as a server that is down; then takes
    // them again on the same port.
    void stopListening();
    bool listenAgain();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Handler handler_;
    quint16 port_ = 0;
    QList<RecordedRequest> requests_;
    QList<QPair<QPointer<QTcpSocket>, FakeResponse>> held_;
};

}  // namespace test
