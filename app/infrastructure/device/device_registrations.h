#pragma once

#include <QCoro/QCoroTask>

class ServiceLocator;

// Registers the application and platform information, and keeping the device awake. Completes once the
// application information is read: the one suspension of set-up.
QCoro::Task<> registerDevice(ServiceLocator& locator);
