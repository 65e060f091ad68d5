#include "core/plugins/feature_library.h"

#include <QFileInfo>

#include <dlfcn.h>

FeatureLibrary::FeatureLibrary(QString fileName, QString feature)
    : feature_(std::move(feature)), library_(folder() + u'/' + fileName) {}

QString FeatureLibrary::folder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&FeatureLibrary::folder), &info) == 0 || !info.dli_fname)
        return QStringLiteral(".");
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

QFunctionPointer FeatureLibrary::resolve(const char* symbol) {
    const std::lock_guard lock(mutex_);
    if (!library_.isLoaded() && !library_.load())
        throw FeatureUnavailable(QStringLiteral("%1 is not available: %2")
                                     .arg(feature_, library_.errorString())
                                     .toStdString());
    const QFunctionPointer function = library_.resolve(symbol);
    if (!function)
        throw FeatureUnavailable(QStringLiteral("%1 is not available: %2 has no %3")
                                     .arg(feature_, library_.fileName(), QLatin1String(symbol))
                                     .toStdString());
    return function;
}
