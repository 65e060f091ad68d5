#pragma once

#include <QCoro/QCoroTask>

// The cloud-services application object. Without a configured project it works locally and
// sends nothing.
class CoreFirebase {
public:
    static CoreFirebase& instance();

    QCoro::Task<> init();
    bool isInitialized() const { return initialized_; }

private:
    CoreFirebase() = default;

    bool initialized_ = false;
};
