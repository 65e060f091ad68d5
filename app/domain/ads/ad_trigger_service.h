#pragma once

#include "domain/ads/ad_triggers.h"

#include <QCoro/QCoroTask>
#include <QObject>

// Whether ads are switched on, counting what leads to it. The ad slots listen to `adTriggered`.
class AdTriggerService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool adTriggered READ adTriggeredNotifier NOTIFY adTriggeredNotifierChanged)
public:
    // Loads the stored flag into the notifier.
    virtual void initValue() = 0;
    virtual QCoro::Task<> incrementAdTriggerCount(AdTriggers trigger) = 0;
    // The stored flag, read at each call.
    virtual bool isAdTriggered() const = 0;
    virtual QCoro::Task<> triggerAds() = 0;

    bool adTriggeredNotifier() const { return notifier_; }

Q_SIGNALS:
    void adTriggeredNotifierChanged();

protected:
    void setAdTriggeredNotifier(bool value) {
        if (notifier_ == value)
            return;
        notifier_ = value;
        Q_EMIT adTriggeredNotifierChanged();
    }

private:
    bool notifier_ = false;
};
