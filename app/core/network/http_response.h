#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

// The answer to an HttpRequest, whatever its status.
struct HttpResponse {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The address that answered (after any redirects followed).
    QUrl url;

    // The value of a header, matched without regard to case; empty when absent.
    QByteArray header(const QByteArray& name) const {
        for (const auto& [key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};
