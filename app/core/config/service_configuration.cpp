/*
 * Answers service settings by key from three layers in falling priority: test overrides, then
 * environment variables, then values read from JSON files. The singleton loads its file values
 * when it is built, through reload. reload reads the bundled defaults resource first and then the
 * user's services.json, so a key in the user file replaces the bundled one. readFile caps each
 * file at maxFileBytes, accepts only a JSON object and keeps only its string members, logging each
 * refused file or member. A refused file leaves the values read earlier in place.
 */
#include "core/config/service_configuration.h"

#include "core/lifetime/application_lifetime.h"
#include "platform/files/file_read_exception.h"
#include "platform/files/regular_file_reader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace {
Q_LOGGING_CATEGORY(lcConfig, "tivora.config")

QString kindOf(const QJsonValue& value) {
    // Names a JSON value's type in words for the warnings; Undefined falls through to "nothing".
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::String: return QStringLiteral("a text");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

// Why a file's text is not an object, in words: what it holds instead, or where it is broken.
QString notAnObject(const QByteArray& text, const QJsonDocument& document, const QJsonParseError& error) {
    if (document.isArray())
        return QStringLiteral("it is a list");
    // A lone value is read as the one item of a list.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + text + ']');
    // For example, the text `true` wraps to `[true]`, an array of size 1, giving "it is a
    // boolean". Empty text wraps to `[]` (size 0), and broken text such as `{` still fails, so
    // both give the first parser's message.
    if (wrapped.isArray() && wrapped.array().size() == 1)
        return QStringLiteral("it is ") + kindOf(wrapped.array().first());
    return error.errorString();
}

// The bundled defaults are a resource; the user's file is read only when it is a regular file.
std::optional<QByteArray> readAtMost(const QString& path, qint64 maxBytes) {
    // Paths starting with ':' are Qt resource paths. Other paths go through RegularFileReader,
    // whose FileReadException readFile catches.
    if (!path.startsWith(QLatin1Char(':')))
        return RegularFileReader::read(path, maxBytes);
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads at most maxBytes. A resource that cannot be opened yields nullopt, which readFile
    // treats like a file that gives nothing.
    return resource.read(maxBytes);
}
}

ServiceConfiguration::ServiceConfiguration() {
    reload();
}

ServiceConfiguration& ServiceConfiguration::instance() {
    static ServiceConfiguration& configuration = ApplicationLifetime::keep(new ServiceConfiguration);
    return configuration;
}

QString ServiceConfiguration::value(const QString& key) const {
    // Tested with contains, so only a stored key wins. setOverride never stores an empty value.
    if (overrides_.contains(key))
        return overrides_.value(key);
    // An unset or empty variable counts as absent and falls through to the file values. For
    // example, key "api.url" is read from TIVORA_API_URL.
    const QByteArray fromEnvironment = qgetenv(environmentName(key).toLatin1().constData());
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    // A key missing from every layer gives an empty QString.
    return fileValues_.value(key);
}

void ServiceConfiguration::setOverride(const QString& key, const QString& value) {
    if (value.isEmpty())
        overrides_.remove(key);
    else
        overrides_.insert(key, value);
}

void ServiceConfiguration::reload() {
    // Clearing first means a key dropped from the files is gone after a reload; overrides are
    // kept.
    fileValues_.clear();
    readFile(QStringLiteral(":/app/resources/config/service_defaults.json"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Read second so that its keys replace those of the bundled defaults.
    readFile(QDir(folder).filePath(QStringLiteral("services.json")));
}

void ServiceConfiguration::readFile(const QString& path) {
    std::optional<QByteArray> read;
    try {
        // A settings file is a few hundred bytes; a huge one would slow every start and fill memory.
        read = readAtMost(path, maxFileBytes + 1);
    } catch (const FileReadException& error) {
        qCWarning(lcConfig).noquote() << error.message();
        return;
    }
    if (!read)
        return;
    const QByteArray& text = *read;
    // Reading one byte past the limit tells a file of exactly 1048576 bytes, which is accepted,
    // from a larger one, which comes back with 1048577 bytes and is refused.
    if (text.size() > maxFileBytes) {
        qCWarning(lcConfig).noquote() << path << "is over" << maxFileBytes << "bytes; it is ignored";
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // An empty file, an array or a lone scalar fails here, and nothing from that file is used.
    if (!document.isObject()) {
        qCWarning(lcConfig).noquote() << path << "is not a JSON object:" << notAnObject(text, document, error);
        return;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Numbers, booleans, lists and nested objects are skipped one member at a time; the other
        // members still load.
        if (it.value().isString())
            fileValues_.insert(it.key(), it.value().toString());
        else
            qCWarning(lcConfig).noquote() << path << ": the value of" << it.key() << "is" << kindOf(it.value())
                                          << "where a text is expected; it is ignored";
    }
}

QString ServiceConfiguration::environmentName(const QString& key) {
    QString name = QStringLiteral("TIVORA_");
    for (const QChar c : key)
        name += c.isLetterOrNumber() ? c.toUpper() : QLatin1Char('_');
    return name;
}
