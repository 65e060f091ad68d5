#pragma once

#include "core/di/service_locator.h"

#include <QCoro/QCoroTask>

// Makes every registration of the app, in its fixed order.
QCoro::Task<> initServiceLocator(ServiceLocator& locator);

// initServiceLocator on the process-wide container, then the named export companions.
QCoro::Task<> configureDependencies(ServiceLocator& locator = ServiceLocator::instance());
