/*
 * Serves canned HTTP answers on loopback for the extension tests. serve() stores a MediaRoute per
 * path, handleRequest() counts each request and answers by path, and writeRoute() puts out the
 * head and body, optionally late, truncated or without a length. Any request whose path has no
 * route gets a 404.
 */
#include "media_server.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

void writeRoute(QTcpSocket* socket, const MediaRoute& route) {
    // The reason phrase is always "Media", whatever the status.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " Media\r\n";
    for (const auto& [name, value] : route.headers)
        head += name + ": " + value + "\r\n";
    // Without a length, the client can only find the body's end when the connection closes.
    if (!route.withoutLength)
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    // The head still declares the full length, so the client sees a body cut short before the
    // abort resets the connection.
    if (route.dropAfterBodyBytes >= 0) {
        socket->write(route.body.left(route.dropAfterBodyBytes));
        socket->flush();
        socket->abort();
        return;
    }
    socket->write(route.body);
    socket->disconnectFromHost();
}

}  // namespace

MediaRoute MediaRoute::file(QByteArray body) {
    MediaRoute route;
    route.body = std::move(body);
    return route;
}

MediaRoute MediaRoute::redirect(const QByteArray& location) {
    MediaRoute route;
    route.status = 302;
    route.headers = {{"Location", location}};
    return route;
}

MediaServer::MediaServer() {
    // Port 0 lets the system pick a free port. address() builds every URL from the one stored
    // here.
    port_ = listen(QHostAddress::LocalHost, 0);
}

QString MediaServer::address(const QString& pathAndQuery) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(pathAndQuery);
}

bool MediaServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    ++requestCount_;
    // Lookup is by path only, so a query string never changes which route answers. Every request
    // is counted, including ones that fall through to missingHandler.
    const auto found = routes_.constFind(request.url().path());
    if (found == routes_.cend())
        return false;
    // A copy, so a later serve() on the same path cannot change an answer already waiting.
    const MediaRoute route = *found;
    if (route.delay.count() <= 0) {
        writeRoute(socket, route);
        return true;
    }
    // If the client drops the socket before the delay ends, the guard is null and nothing is
    // written. Using `this` as the timer context cancels the answer if the server goes first.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(route.delay, this, [guarded, route] {
        if (guarded)
            writeRoute(guarded, route);
    });
    return true;
}

void MediaServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    MediaRoute missing;
    missing.status = 404;
    missing.body = "not found";
    writeRoute(socket, missing);
}
