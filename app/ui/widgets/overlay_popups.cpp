#include "ui/widgets/overlay_popups.h"

#include "core/lifetime/application_lifetime.h"

OverlayPopups& OverlayPopups::instance() {
    static OverlayPopups& popups = ApplicationLifetime::keep(new OverlayPopups);
    return popups;
}

void OverlayPopups::opened(QObject* popup) {
    if (!popup || popups_.contains(popup))
        return;
    popups_.append(popup);
    Q_EMIT countChanged();
}

void OverlayPopups::closed(QObject* popup) {
    if (popups_.removeAll(popup) > 0)
        Q_EMIT countChanged();
}

void OverlayPopups::closeAll() {
    while (!popups_.isEmpty()) {
        const QPointer<QObject> popup = popups_.takeLast();
        if (popup)
            QMetaObject::invokeMethod(popup, "close");
    }
    Q_EMIT countChanged();
}
