#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QUrl>

#include <chrono>

// What the media server answers on one path.
struct MediaRoute {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Waits this long before answering.
    std::chrono::milliseconds delay{0};
    // When set, the connection is closed after this many bytes of the body.
    qsizetype dropAfterBodyBytes = -1;
    // Sends no Content-Length: the body ends when the connection closes.
    bool withoutLength = false;

    static MediaRoute file(QByteArray body);
    static MediaRoute redirect(const QByteArray& location);
};

// A local media server on 127.0.0.1 and a free port: answers each path from its routes (404
// when none) and counts the requests it received.
class MediaServer : public QAbstractHttpServer {
public:
    MediaServer();

    void serve(const QString& path, MediaRoute route) { routes_.insert(path, std::move(route)); }
    // "http://127.0.0.1:<port>" followed by the path and query.
    QString address(const QString& pathAndQuery) const;
    qsizetype requestCount() const { return requestCount_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QHash<QString, MediaRoute> routes_;
    quint16 port_ = 0;
    qsizetype requestCount_ = 0;
};
