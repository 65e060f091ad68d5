#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// A "mailto:" link: the recipients as its path, then "cc", "bcc" (each only when not empty),
// "subject" and "body" (each only when given), every value percent-encoded once.
class MailtoLink {
public:
    static QUrl build(const QStringList& recipients, const QStringList& ccs, const QStringList& bccs,
                      const std::optional<QString>& subject, const std::optional<QString>& body);
};
