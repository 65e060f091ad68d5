#pragma once

#include <QString>

// What the app knows of the device's operating system and hardware.
class IOSInfo {
public:
    IOSInfo(QString systemName, QString systemVersion, QString model, QString machine);

    const QString& systemName() const { return systemName_; }
    // Dotted numbers, such as "17.2.1".
    const QString& systemVersion() const { return systemVersion_; }
    const QString& model() const { return model_; }
    // The hardware identifier.
    const QString& machine() const { return machine_; }
    // The whole number before the first "." of the version; 0 when that is not a number.
    int majorVersion() const { return majorVersion_; }

    // "name version, model machine".
    QString toString() const;

    bool operator==(const IOSInfo&) const = default;

private:
    QString systemName_;
    QString systemVersion_;
    QString model_;
    QString machine_;
    int majorVersion_;
};
