#include "core/logging/picture_failures.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

// Sources held at most, so that endless failing sources cannot fill the memory; beyond it, a
// source may be logged again.
constexpr qsizetype maxHeld = 1024;

}  // namespace

bool PictureFailures::first(const QString& source) {
    static QMutex mutex;
    static QSet<QString> failed;
    const QMutexLocker lock(&mutex);
    if (failed.contains(source))
        return false;
    if (failed.size() >= maxHeld)
        failed.clear();
    failed.insert(source);
    return true;
}
