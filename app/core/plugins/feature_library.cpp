/*
 * Opens a feature library from the folder of the module holding this code on its first resolve,
 * under a mutex, and turns each way that can fail into FeatureUnavailable through fail, which logs
 * only the first failure.
 */
#include "core/plugins/feature_library.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <dlfcn.h>

namespace {
Q_LOGGING_CATEGORY(lcFeatureLibraries, "tivora.plugins")
}

FeatureLibrary::FeatureLibrary(QString fileName, QString feature)
    : feature_(std::move(feature)), library_(folder() + u'/' + fileName) {}

QString FeatureLibrary::folder() {
    Dl_info info{};
    // dladdr finds the loaded module that holds this very function; when it cannot tell, "."
    // serves, and the library is looked for relative to the working folder.
    if (dladdr(reinterpret_cast<const void*>(&FeatureLibrary::folder), &info) == 0 || !info.dli_fname)
        return QStringLiteral(".");
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

QFunctionPointer FeatureLibrary::resolve(const char* symbol) {
    const std::lock_guard lock(mutex_);
    // Without its file Qt goes on probing other names and folders, and its error names the last
    // path it tried, not the library.
    const QFileInfo file(library_.fileName());
    if (!library_.isLoaded() && !file.exists())
        fail(QStringLiteral("%1 is not in %2").arg(file.fileName(), file.absolutePath()));
    // Once loaded the library stays loaded, so later calls skip both checks and only resolve the
    // symbol.
    if (!library_.isLoaded() && !library_.load())
        fail(library_.errorString());
    const QFunctionPointer function = library_.resolve(symbol);
    if (!function)
        fail(QStringLiteral("%1 has no %2").arg(library_.fileName(), QLatin1String(symbol)));
    return function;
}

void FeatureLibrary::fail(const QString& reason) {
    const QString message = QStringLiteral("%1 is not available: %2").arg(feature_, reason);
    // failureLogged_ is read and set under resolve's lock, so failures on several threads log
    // once.
    if (!failureLogged_)
        qCCritical(lcFeatureLibraries).noquote() << message;
    failureLogged_ = true;
    throw FeatureUnavailable(message.toStdString());
}
