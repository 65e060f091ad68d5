/*
 * Turns a locale's compiled-in JSON catalog into a key-to-text table and answers lookups on it.
 * fromResource rejects any file that is not an object of strings. evaluate finds a key's text and
 * runs fill only when arguments are given.
 */
#include "resources/l10n/message_lookup.h"

#include "resources/l10n/malformed_catalog_exception.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

MessageLookup::MessageLookup(QString localeName, QHash<QString, QString> messages)
    : localeName_(std::move(localeName)), messages_(std::move(messages)) {}

std::shared_ptr<const MessageLookup> MessageLookup::fromResource(const QString& localeName) {
    QFile file(QStringLiteral(":/app/resources/l10n/%1.json").arg(localeName));
    // A missing file is the ordinary no-catalog case and returns null. Only a file that exists but
    // cannot be opened or parsed throws.
    if (!file.exists())
        return nullptr;
    if (!file.open(QIODevice::ReadOnly))
        throw MalformedCatalogException(QStringLiteral("the catalog %1 cannot be read").arg(file.fileName()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        throw MalformedCatalogException(
            QStringLiteral("the catalog %1 is not a JSON object: %2").arg(file.fileName(), error.errorString()));
    const QJsonObject object = document.object();
    QHash<QString, QString> messages;
    messages.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it) {
        // One value that is not a string, such as a number or a nested object, rejects the whole
        // catalog.
        if (!it.value().isString())
            throw MalformedCatalogException(
                QStringLiteral("the catalog %1 holds a value that is not a text under \"%2\"").arg(file.fileName(), it.key()));
        messages.insert(it.key(), it.value().toString());
    }
    return std::make_shared<const MessageLookup>(localeName, std::move(messages));
}

std::optional<QString> MessageLookup::evaluate(const QString& key, const QStringList& arguments) const {
    const auto entry = messages_.constFind(key);
    if (entry == messages_.constEnd())
        return std::nullopt;
    if (arguments.isEmpty())
        return *entry;
    return fill(*entry, arguments);
}

QString MessageLookup::fill(const QString& pattern, const QStringList& arguments) {
    QString text;
    text.reserve(pattern.size());
    qsizetype i = 0;
    while (i < pattern.size()) {
        if (pattern.at(i) == QLatin1Char('{')) {
            qsizetype end = i + 1;
            while (end < pattern.size() && isAsciiDigit(pattern.at(end)))
                ++end;
            // The placeholder needs at least one digit and a closing brace, so "{}", "{x}" and a
            // trailing "{12" are copied as plain characters.
            if (end > i + 1 && end < pattern.size() && pattern.at(end) == QLatin1Char('}')) {
                bool ok = false;
                const int index = pattern.mid(i + 1, end - i - 1).toInt(&ok);
                // Example: pattern "{0} of {2}" with arguments ["3"] gives "3 of {2}", because
                // index 2 is past the list. Digits too large for an int make toInt fail, so they
                // are copied as text as well.
                if (ok && index < arguments.size()) {
                    text += arguments.at(index);
                    i = end + 1;
                    continue;
                }
            }
        }
        text += pattern.at(i);
        ++i;
    }
    return text;
}
