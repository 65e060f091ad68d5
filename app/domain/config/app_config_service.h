#pragma once

#include <QString>

// Remote configuration values by key, with local defaults. Reads are synchronous and never fail.
class AppConfigService {
public:
    virtual ~AppConfigService() = default;

    virtual bool getBool(const QString& key) = 0;
    virtual qint64 getInt(const QString& key) = 0;
    virtual QString getString(const QString& key) = 0;
};
