#pragma once

#include <QString>
#include <QStringList>

// A plain-text mail for the composer, without attachments.
struct MailDraft {
    QString subject;
    QStringList recipients;
    QStringList ccs;
    QStringList bccs;
    QString body;

    bool operator==(const MailDraft&) const = default;
};
