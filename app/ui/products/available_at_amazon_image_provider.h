#pragma once

#include <QQuickImageProvider>
#include <QString>

#include <functional>

class QQmlEngine;

// The marketplace badge in the language of the current locale and the app's colour mode:
// "image://availableAtAmazon/<anything>". The language and the mode are read at each request, so
// a source that names them ("en/dark") keeps the engine's cache right when either changes.
class AvailableAtAmazonImageProvider : public QQuickImageProvider {
public:
    static inline const QString providerName = QStringLiteral("availableAtAmazon");

    using DarkModeReader = std::function<bool()>;

    // Assets are read under `assetRoot` ("assets/images/..." below it).
    explicit AvailableAtAmazonImageProvider(DarkModeReader isDarkMode = storedDarkMode,
                                            QString assetRoot = QStringLiteral(":/"));

    // Adds a provider to the engine unless it has one.
    static void install(QQmlEngine& engine);

    // The language part of the current locale: "pt" for "pt_BR".
    static QString currentCountry();

    // The badge of the country's language, else the English one, in the current mode. Throws
    // std::logic_error "<country> amazon image is empty and cannot be loaded as an image." when
    // neither can be read.
    QImage load(const QString& country) const;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    static bool storedDarkMode();
    QByteArray read(const QString& country, bool dark) const;

    DarkModeReader isDarkMode_;
    QString assetRoot_;
};
