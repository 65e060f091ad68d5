/*
 * Keeps a stack of weak pointers to open pop-ups; one destroyed while open is pruned when it goes,
 * and closing asks the pop-up to run its own invokable close.
 */
#include "ui/widgets/overlay_popups.h"

#include "core/lifetime/application_lifetime.h"

OverlayPopups& OverlayPopups::instance() {
    static OverlayPopups& popups = ApplicationLifetime::keep(new OverlayPopups);
    return popups;
}

void OverlayPopups::opened(QObject* popup) {
    // Null or already listed pop-ups are ignored, so a repeated open neither duplicates one nor
    // moves it to the top.
    if (!popup || popups_.contains(popup))
        return;
    popups_.append(popup);
    // A pop-up that goes with its screen, open, is no longer open.
    connect(popup, &QObject::destroyed, this, [this, popup] {
        if (popups_.removeIf([popup](const QPointer<QObject>& open) { return open.isNull() || open.data() == popup; }) > 0)
            Q_EMIT countChanged();
    });
    Q_EMIT countChanged();
}

void OverlayPopups::closed(QObject* popup) {
    if (popups_.removeAll(popup) > 0)
        Q_EMIT countChanged();
}

QObject* OverlayPopups::top() const {
    for (auto popup = popups_.crbegin(); popup != popups_.crend(); ++popup) {
        if (*popup)
            return *popup;
    }
    return nullptr;
}

bool OverlayPopups::closeTop() {
    if (popups_.isEmpty())
        return false;
    // Taken off before close runs, so a close that reports back through closed finds it already
    // gone.
    const QPointer<QObject> popup = popups_.takeLast();
    Q_EMIT countChanged();
    if (popup)
        QMetaObject::invokeMethod(popup, "close");
    return true;
}

void OverlayPopups::closeAll() {
    while (!popups_.isEmpty()) {
        const QPointer<QObject> popup = popups_.takeLast();
        if (popup)
            QMetaObject::invokeMethod(popup, "close");
    }
    // Emitted once after the whole stack is emptied, even when it was empty already.
    Q_EMIT countChanged();
}
