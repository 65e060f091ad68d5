/*
 * Loads the licence list bundled as a Qt resource JSON array, on the first call to packages(), and
 * keeps it for the life of the process. Each object is converted field by field into a Package.
 */
#include "infrastructure/settings/oss_licenses.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcLicenses, "tivora.licenses")

std::optional<QString> optionalText(const QJsonValue& value) {
    // An absent, null, numeric or other non-string value becomes an empty optional.
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QList<PackageRef> references(const QJsonValue& value) {
    QList<PackageRef> refs;
    // A value that is not an array gives an empty list. An array element that is not a string
    // becomes an empty text.
    for (const QJsonValue& name : value.toArray())
        refs.append({name.toString()});
    return refs;
}

QStringList texts(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& text : value.toArray())
        list.append(text.toString());
    return list;
}

QList<Package> read() {
    QFile file(QStringLiteral(":/licenses/oss_licenses.json"));
    // A missing resource gives an empty list. That empty list is then cached for good.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcLicenses) << "the licence list is missing from the build";
        return {};
    }
    QList<Package> packages;
    // Invalid JSON or a top level that is not an array yields an empty array, which means no
    // packages and no warning.
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject entry = value.toObject();
        // The braced arguments must follow the order of Package's fields.
        packages.append({entry.value(QStringLiteral("name")).toString(),
                         entry.value(QStringLiteral("description")).toString(),
                         texts(entry.value(QStringLiteral("authors"))),
                         entry.value(QStringLiteral("direct")).toBool(),
                         references(entry.value(QStringLiteral("dependencies"))),
                         references(entry.value(QStringLiteral("devDependencies"))),
                         optionalText(entry.value(QStringLiteral("homepage"))),
                         optionalText(entry.value(QStringLiteral("repository"))),
                         optionalText(entry.value(QStringLiteral("version"))),
                         optionalText(entry.value(QStringLiteral("license"))),
                         texts(entry.value(QStringLiteral("spdxIdentifiers")))});
    }
    return packages;
}

}  // namespace

const QList<Package>& OssLicenses::packages() {
    // A function-local static, so read() runs once and its initialisation is thread-safe.
    static const QList<Package> list = read();
    return list;
}
