#pragma once

#include <QQmlProperty>
#include <QQuickItem>
#include <QtQml/qqml.h>

#include <cmath>

namespace test {

// Whether every picker wheel within the item stands on its current item: a wheel that a key
// turned, or that a picker set as it opened, glides there first.
inline bool wheelsAtRest(QQuickItem* within) {
    if (!within)
        return false;
    if (within->inherits("QQuickTumbler")) {
        auto* current = within->property("currentItem").value<QQuickItem*>();
        if (!current ||
            std::abs(QQmlProperty::read(current, QStringLiteral("Tumbler.displacement"), qmlContext(current)).toReal()) >
                0.01)
            return false;
    }
    for (QQuickItem* child : within->childItems()) {
        if (!wheelsAtRest(child))
            return false;
    }
    return true;
}

}  // namespace test
