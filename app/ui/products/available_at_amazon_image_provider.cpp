/*
 * Supplies the marketplace badge to QML as an image provider. Each request reads the language part
 * of the default locale and the dark-mode flag, then picks the matching asset file, falling back
 * to English. It decodes the file and scales it to the requested size. A failure is logged and the
 * engine gets a null image. The default dark-mode reader looks up the setting in local storage
 * through the service locator.
 */
#include "ui/products/available_at_amazon_image_provider.h"

#include "core/di/service_locator.h"
#include "domain/preferences/local_storage_service.h"
#include "resources/l10n/intl.h"
#include "ui/theme/app_theme.h"

#include <QFile>
#include <QLoggingCategory>
#include <QQmlEngine>

#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcBadge, "tivora.products.badge")

const QString languagePlaceholder = QStringLiteral("$current_language$");

QString assetTemplate(bool dark) {
    return dark ? QStringLiteral("assets/images/available_at_amazon_$current_language$_SQUID.png")
                : QStringLiteral("assets/images/available_at_amazon_$current_language$_WHITE.png");
}

}  // namespace

AvailableAtAmazonImageProvider::AvailableAtAmazonImageProvider(DarkModeReader isDarkMode, QString assetRoot)
    : QQuickImageProvider(QQuickImageProvider::Image), isDarkMode_(std::move(isDarkMode)),
      assetRoot_(std::move(assetRoot)) {}

void AvailableAtAmazonImageProvider::install(QQmlEngine& engine) {
    // The engine takes ownership of the added provider.
    if (!engine.imageProvider(providerName))
        engine.addImageProvider(providerName, new AvailableAtAmazonImageProvider);
}

QString AvailableAtAmazonImageProvider::currentCountry() {
    // "pt_BR" gives "pt"; a locale without an underscore comes back whole.
    return Intl::defaultLocale().section(QLatin1Char('_'), 0, 0);
}

bool AvailableAtAmazonImageProvider::storedDarkMode() {
    return AppTheme::isDarkMode(*ServiceLocator::instance().get<LocalStorageService>());
}

QByteArray AvailableAtAmazonImageProvider::read(const QString& country, bool dark) const {
    QString path = assetTemplate(dark);
    // Replaces the placeholder with the language, e.g. "pt" in light mode gives a file ending
    // "_pt_WHITE.png" under assetRoot_.
    path.replace(path.indexOf(languagePlaceholder), languagePlaceholder.size(), country);
    QFile file(assetRoot_ + path);
    // A missing or unreadable file gives empty bytes, which load() treats as absent.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage AvailableAtAmazonImageProvider::load(const QString& country) const {
    // The mode is read once, so the English fallback uses the same mode.
    const bool dark = isDarkMode_();
    QByteArray bytes = read(country, dark);
    if (bytes.isEmpty())
        bytes = read(QStringLiteral("en"), dark);
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        throw std::logic_error(country.toStdString() + " amazon image is empty and cannot be loaded as an image.");
    return image;
}

QImage AvailableAtAmazonImageProvider::requestImage(const QString&, QSize* size, const QSize& requestedSize) {
    const QString country = currentCountry();
    QImage image;
    try {
        image = load(country);
    } catch (const std::exception& error) {
        // The error is logged, not rethrown, so the image stays null and the reported size is
        // empty.
        qCWarning(lcBadge).noquote() << error.what() << "\nAmazon Country:" << country;
    }
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}
