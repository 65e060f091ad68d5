#pragma once

#include "domain/config/app_config_service.h"

#include <QHash>

namespace test {

// Remote configuration values set by the test; absent keys read as false, 0 and "".
class FakeAppConfig : public AppConfigService {
public:
    bool getBool(const QString& key) override { return values.value(key) == QLatin1String("true"); }
    qint64 getInt(const QString& key) override { return values.value(key).toLongLong(); }
    QString getString(const QString& key) override { return values.value(key); }

    QHash<QString, QString> values;
};

}  // namespace test
