/*
 * Sets service configuration overrides for one test and, when it goes out of scope, sets an empty
 * override for each key it set.
 */
#pragma once

#include "core/config/service_configuration.h"

#include <QStringList>

namespace test {

// Configuration values for the length of one test; cleared again afterwards.
class ScopedConfiguration {
public:
    ScopedConfiguration() = default;
    ScopedConfiguration(const ScopedConfiguration&) = delete;
    ScopedConfiguration& operator=(const ScopedConfiguration&) = delete;
    ~ScopedConfiguration() {
        for (const QString& key : keys_)
            ServiceConfiguration::instance().setOverride(key, {});
    }

    // A key set twice is recorded twice, and so cleared twice.
    void set(const QString& key, const QString& value) {
        keys_.append(key);
        ServiceConfiguration::instance().setOverride(key, value);
    }

private:
    QStringList keys_;
};

}  // namespace test
