#pragma once

#include "support/raw_answer_server.h"

#include <QUrl>

namespace test {

// A server on 127.0.0.1 that ends every TLS handshake with a fatal "handshake failure" alert, as
// a server does that shares no protocol version or cipher with the client.
class TlsRefusingServer {
public:
    // "https://127.0.0.1:<port>" followed by the path.
    QUrl url(const QString& path = QStringLiteral("/")) const {
        QUrl secure = raw_.url(path);
        secure.setScheme(QStringLiteral("https"));
        return secure;
    }

private:
    RawAnswerServer raw_{QByteArray("\x15\x03\x03\x00\x02\x02\x28", 7)};
};

}  // namespace test
