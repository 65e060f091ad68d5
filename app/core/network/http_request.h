#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <chrono>

// One HTTP request for HttpClient.
struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The whole exchange, redirects included, must finish within this time.
    std::chrono::milliseconds timeout{30000};
    // When false, a redirect answer is returned as it is, with its "location" header.
    bool followRedirects = true;
    int maxRedirects = 5;
    qint64 maxBodyBytes = 10 * 1024 * 1024;
};
