#include "core/logging/picture_failures.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

// Sources held at most, so that endless failing sources cannot fill the memory; beyond it, a
// source may be tried and logged again.
constexpr qsizetype maxHeld = 1024;

QMutex& failuresMutex() {
    static QMutex held;
    return held;
}

QSet<QString>& failedSources() {
    static QSet<QString> sources;
    return sources;
}

}  // namespace

bool PictureFailures::first(const QString& source) {
    QSet<QString>& failed = failedSources();
    const QMutexLocker lock(&failuresMutex());
    if (failed.contains(source))
        return false;
    if (failed.size() >= maxHeld)
        failed.clear();
    failed.insert(source);
    return true;
}

bool PictureFailures::failed(const QString& source) {
    const QMutexLocker lock(&failuresMutex());
    return failedSources().contains(source);
}
