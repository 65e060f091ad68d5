/*
 * Decides whether to offer the update dialog: the "new_version_dialog_enabled" setting can turn it
 * off or make it mandatory, and the store version from StoreVersionService is compared part by
 * part with the installed package's version. The store version found is kept in storeVersion_.
 */
#include "infrastructure/version/update_version_service.h"

#include "platform/device/package_info.h"

#include <QStringList>

namespace {

const QString switchKey = QStringLiteral("new_version_dialog_enabled");

std::optional<QList<qint64>> versionParts(const QString& version) {
    QList<qint64> parts;
    for (const QString& text : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const qint64 part = text.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        parts.append(part);
    }
    return parts;
}

}  // namespace

QCoro::Task<bool> UpdateVersionService::shouldShowUpdateDialog() {
    // Any value other than "disabled" lets the check go on.
    if (config_->getString(switchKey) == QLatin1String("disabled"))
        co_return false;
    storeVersion_ = co_await storeVersionService_->iosStoreVersion();
    if (!storeVersion_)
        co_return false;
    const PackageInfo package = co_await PackageInfo::fromPlatform();
    co_return isNewer(storeVersion_->version, package.version);
}

bool UpdateVersionService::isMandatory() {
    return config_->getString(switchKey) == QLatin1String("enabled_mandatory");
}

bool UpdateVersionService::isNewer(const QString& store, const QString& installed) {
    // A part that does not parse as a whole number, such as "2b" or an empty part from "1..2",
    // makes the comparison false.
    const std::optional<QList<qint64>> storeParts = versionParts(store);
    const std::optional<QList<qint64>> installedParts = versionParts(installed);
    if (!storeParts || !installedParts)
        return false;
    // Example: store "1.10" against installed "1.9.5": 1 equals 1, then 10 > 9 gives true; "2.0"
    // against "2" pads the missing part with 0, stays equal and gives false.
    const qsizetype length = std::max(storeParts->size(), installedParts->size());
    for (qsizetype i = 0; i < length; ++i) {
        const qint64 storePart = storeParts->value(i, 0);
        const qint64 installedPart = installedParts->value(i, 0);
        if (storePart != installedPart)
            return storePart > installedPart;
    }
    return false;
}
