#pragma once

#include <QHash>
#include <QString>

// Endpoints, keys and identifiers of the outside services. Read from "services.json" in the
// app's configuration folder, each overridable by an environment variable TIVORA_<KEY> (the key
// upper-cased). Every value is empty unless configured, except the few public addresses that
// the bundled "service_defaults.json" gives; no key or identifier is built into the program.
class ServiceConfiguration {
public:
    static ServiceConfiguration& instance();

    QString value(const QString& key) const;
    // For tests: a value that wins over the file and the environment; an empty value clears it.
    void setOverride(const QString& key, const QString& value);
    // Reads the file again (after the app's folders are known, or in tests).
    void reload();

    static QString environmentName(const QString& key);

    // A larger file is refused.
    static constexpr qint64 maxFileBytes = 1024 * 1024;

private:
    ServiceConfiguration();

    // Adds the text values of a JSON object file; later files win.
    void readFile(const QString& path);

    QHash<QString, QString> fileValues_;
    QHash<QString, QString> overrides_;
};
