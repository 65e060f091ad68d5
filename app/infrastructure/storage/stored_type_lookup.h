#pragma once

#include "infrastructure/storage/box_read_exception.h"

#include <QHash>
#include <QString>

// The entry stored under the name, or else the fallback's; throws BoxReadException naming what
// was looked for when neither has one.
template <class Entry>
const Entry& storedTypeOrFallback(const QHash<QString, Entry>& entries, const QString& name, const QString& fallback,
                                  const QString& what) {
    auto it = entries.constFind(name);
    if (it == entries.cend())
        it = entries.constFind(fallback);
    if (it == entries.cend())
        throw BoxReadException(QStringLiteral("No %1 is stored as \"%2\".").arg(what, name));
    return *it;
}
