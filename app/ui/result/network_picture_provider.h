#pragma once

#include <QQuickAsyncImageProvider>
#include <QString>
#include <QUrl>

#include <chrono>

class QQmlEngine;

// Product pictures from the network, read through the app's HttpClient (its address rules, a
// time limit and a size cap) instead of QML's own network access, and decoded off the main
// thread to the requested size (ShownPicture). A picture that cannot be had has its cause logged
// once for the link. An answer that is no picture (missing, gone, a body no reader takes) comes
// back empty, not as an error, which QML would print for every image item that asks, and the link
// is not fetched again (at any size; a body refused as decoded to one size, at that size). A failure that may pass (the server unreachable, slow,
// breaking off or failing for now) comes back as an error, which the engine's image cache does not
// keep, and the link is fetched again at its next showing. A few links are fetched at a time; one
// the engine no longer wants before its turn is dropped.
class NetworkPictureProvider : public QQuickAsyncImageProvider {
public:
    static inline const QString providerName = QStringLiteral("networkpicture");
    static constexpr std::chrono::milliseconds defaultTimeLimit{15000};
    static constexpr qint64 maxBytes = 8 * 1024 * 1024;
    // Fetches under way at once; the others wait their turn.
    static constexpr int maxInFlight = 4;

    explicit NetworkPictureProvider(std::chrono::milliseconds timeLimit = defaultTimeLimit);

    static void install(QQmlEngine& engine);
    // The image source of a picture link.
    static QString source(const QString& url);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    std::chrono::milliseconds timeLimit_;
};
