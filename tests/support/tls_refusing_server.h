#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace test {

// A server on 127.0.0.1 that ends every TLS handshake with a fatal "handshake failure" alert, as
// a server does that shares no protocol version or cipher with the client.
class TlsRefusingServer {
public:
    TlsRefusingServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    socket->write(QByteArray("\x15\x03\x03\x00\x02\x02\x28", 7));
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // "https://127.0.0.1:<port>" followed by the path.
    QUrl url(const QString& path = QStringLiteral("/")) const {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

private:
    QTcpServer server_;
};

}  // namespace test
