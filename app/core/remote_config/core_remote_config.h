#pragma once

#include "core/crashlytics/core_crashlytics.h"
#include "core/remote_config/remote_value_type.h"
#include "core/values/value.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <optional>

// The remote configuration adapter. It answers the local defaults until values have been
// fetched and activated, which init does once when an endpoint ("remote_config_url") is
// configured; those values then serve the whole run. The activated values are kept in a file,
// so that when a later fetch fails the values of the last good fetch serve, else the defaults.
class CoreRemoteConfig {
public:
    // How long the start waits for the fetch. Values that arrive later are only kept for the next
    // run; the start meanwhile goes on with those of the last good fetch.
    static constexpr std::chrono::seconds activationWait{5};

    static CoreRemoteConfig& instance();

    // The activated values are kept in activatedFile.
    CoreRemoteConfig(CoreCrashlytics& crashlytics, QString activatedFile);

    // Never fails: a fetch failure is logged, unless it only says the network is unavailable or
    // the answer was slow.
    QCoro::Task<> init();

    // A value of another type than the one read is logged once and its default serves.
    bool getBool(const QString& key) const;
    qint64 getInt(const QString& key) const;
    // Trimmed of white space at both ends.
    QString getString(const QString& key) const;
    QString getCurrentTestABId() const;
    QString getCurrentTestABVariant() const;

private:
    struct Fetch;

    static QCoro::Task<> fetch(QString endpoint, QString activatedFile, std::shared_ptr<Fetch> state);
    static QCoro::Task<> stopWaiting(std::shared_ptr<Fetch> state);
    static void keepActivated(const QString& activatedFile, const QJsonObject& fetched);
    void activate(const QJsonObject& values);
    void activateKept();
    // The key's active value when it reads as the type; else its default, if it has one.
    std::optional<Value> valueAs(const QString& key, RemoteValueType type) const;
    QString text(const QString& key) const;

    CoreCrashlytics& crashlytics_;
    QString activatedFile_;
    ValueMap values_;
    // Keys whose value of the wrong type was logged.
    mutable QSet<QString> wronglyTyped_;
};
