#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The catalog of one locale: a text per message key. A text with arguments is a pattern in which
// "{0}", "{1}", ... stand for the arguments.
class MessageLookup {
public:
    MessageLookup(QString localeName, QHash<QString, QString> messages);

    // The catalog compiled in for the locale name ("en_US"); null when the app has none.
    // Throws MalformedCatalogException when its file cannot be read as a catalog.
    static std::shared_ptr<const MessageLookup> fromResource(const QString& localeName);

    const QString& localeName() const { return localeName_; }
    QStringList keys() const { return messages_.keys(); }

    // The entry's text; with arguments, its pattern filled in. Nothing when the key has no entry.
    std::optional<QString> evaluate(const QString& key, const QStringList& arguments = {}) const;

    // Puts each argument in place of its "{n}" in one pass from left to right: what an argument
    // brings in is never read as a placeholder, and a placeholder without argument stays.
    static QString fill(const QString& pattern, const QStringList& arguments);

private:
    QString localeName_;
    QHash<QString, QString> messages_;
};
