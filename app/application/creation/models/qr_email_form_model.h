#pragma once

#include <QString>

// The values of the e-mail form.
struct QrEmailFormModel {
    QString to;
    QString cc;
    QString bcc;
    QString subject;
    QString body;

    bool operator==(const QrEmailFormModel&) const = default;
};
