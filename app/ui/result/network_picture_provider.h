#pragma once

#include <QQuickAsyncImageProvider>
#include <QString>
#include <QUrl>

#include <chrono>

class QQmlEngine;

// Product pictures from the network, read through the app's HttpClient (its address rules, a
// time limit and a size cap) instead of QML's own network access, and decoded off the main
// thread to the requested size (ShownPicture). A picture that cannot be fetched or decoded comes
// back empty, not as an error, which QML would print for every image item that asks; its cause is
// logged once for the link, and the link is not fetched again at that size unless the server
// could not be reached. A few links are fetched at a time; one the engine no longer wants before
// its turn is dropped.
class NetworkPictureProvider : public QQuickAsyncImageProvider {
public:
    static inline const QString providerName = QStringLiteral("networkpicture");
    static constexpr std::chrono::milliseconds timeLimit{15000};
    static constexpr qint64 maxBytes = 8 * 1024 * 1024;
    // Fetches under way at once; the others wait their turn.
    static constexpr int maxInFlight = 4;

    static void install(QQmlEngine& engine);
    // The image source of a picture link.
    static QString source(const QString& url);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;
};
