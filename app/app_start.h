#pragma once

#include <QCoro/QCoroTask>

class QQmlApplicationEngine;

// The start of the app once the UI toolkit exists: the cloud-services object, the container,
// the orientation lock, then the root widget.
QCoro::Task<> startApp(QQmlApplicationEngine& engine);
