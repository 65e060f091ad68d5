#pragma once

#include <QByteArray>
#include <QObject>

namespace test {

// Whether the object is one of the app's page navigators and is moving its pages: while it does,
// it takes no clicks and its pages are on their way in or out.
inline bool isMovingNavigator(const QObject* object) {
    return QByteArray(object->metaObject()->className()).startsWith("RouterNavigator_QMLTYPE_") &&
           object->property("busy").toBool();
}

}  // namespace test
