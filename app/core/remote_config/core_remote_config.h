#pragma once

#include "core/crashlytics/core_crashlytics.h"
#include "core/values/value.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

class HttpClient;

// The remote configuration adapter. It answers the local defaults until values have been
// fetched and activated, which init does once when an endpoint ("remote_config_url") is
// configured; those values then serve the whole run. The activated values are kept in a file,
// so that when a later fetch fails the values of the last good fetch serve, else the defaults.
class CoreRemoteConfig {
public:
    static CoreRemoteConfig& instance();

    // The activated values are kept in activatedFile.
    CoreRemoteConfig(CoreCrashlytics& crashlytics, QString activatedFile);
    ~CoreRemoteConfig();

    // Never fails: a fetch failure is logged, unless it only says the network is unavailable.
    QCoro::Task<> init();

    // A truth value is given as 1 or true; anything else reads false.
    bool getBool(const QString& key) const;
    // 0 for a value that is not a whole number.
    qint64 getInt(const QString& key) const;
    // Trimmed of white space at both ends.
    QString getString(const QString& key) const;
    QString getCurrentTestABId() const;
    QString getCurrentTestABVariant() const;

private:
    QCoro::Task<> fetchAndActivate();
    void keepActivated(const QJsonObject& fetched) const;
    void activateKept();
    QString text(const QString& key) const;

    CoreCrashlytics& crashlytics_;
    QString activatedFile_;
    std::unique_ptr<HttpClient> client_;
    ValueMap values_;
};
