#pragma once

#include "core/errors/app_exception.h"

// A stored record that cannot be rebuilt, named by its box and key with the cause.
class UnreadableRecordException : public AppException {
public:
    UnreadableRecordException(const QString& box, const QString& key, const QString& cause)
        : AppException(QStringLiteral("The record %1 of the box %2 cannot be read: %3").arg(key, box, cause)),
          box_(box),
          key_(key) {}

    const QString& box() const { return box_; }
    const QString& key() const { return key_; }

private:
    QString box_;
    QString key_;
};
