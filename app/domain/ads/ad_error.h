#pragma once

#include <QString>

// Why the network did not load or show an ad.
struct AdError {
    int code = 0;
    QString message;
    QString domain;

    QString describe() const {
        return QStringLiteral("AdError(code: %1, domain: %2, message: %3)").arg(code).arg(domain, message);
    }
};
