#include "ui/widgets/keys_keeper.h"

namespace {

constexpr qsizetype kRemembered = 32;

// A control that Tab stops on, or a text input, which takes the keys from a form's own stops.
bool isStop(const QQuickItem* item) {
    return item && (item->activeFocusOnTab() || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

// The stop that holds the keys when they are on the item: a list's current row is the list's.
QQuickItem* stopOf(QQuickItem* item) {
    while (item && !isStop(item))
        item = item->parentItem();
    return item;
}

bool isPage(const QQuickItem* item) { return item->property("pageLocation").isValid(); }

QQuickItem* pageOf(QQuickItem* item) {
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        if (isPage(up))
            return up;
    }
    return nullptr;
}

// Hidden because the page that holds it went beneath another, not because it went itself.
bool hiddenWithItsPage(const QQuickItem* item) {
    const QQuickItem* hidden = item;
    while (hidden->parentItem() && !hidden->parentItem()->isVisible())
        hidden = hidden->parentItem();
    return isPage(hidden);
}

}  // namespace

void KeysKeeper::setWindow(QQuickWindow* window) {
    if (window_ == window)
        return;
    if (window_)
        disconnect(window_, nullptr, this, nullptr);
    window_ = window;
    if (window_)
        connect(window_, &QQuickWindow::activeFocusItemChanged, this, &KeysKeeper::focusMoved);
    Q_EMIT windowChanged();
}

void KeysKeeper::focusMoved() {
    QQuickItem* focused = stopOf(window_->activeFocusItem());
    if (shown(focused))
        hold(focused);
    else
        askCheck();
}

void KeysKeeper::hold(QQuickItem* control) {
    if (holder_ == control && !holderWatch_.isEmpty())
        return;
    release();
    holder_ = control;
    holderPage_ = pageOf(control);
    for (QQuickItem* outer = holderPage_ ? pageOf(holderPage_->parentItem()) : nullptr; outer;
         outer = pageOf(outer->parentItem()))
        holderOuterPages_.append(outer);
    earlier_.removeIf([control](const auto& entry) { return entry.first.isNull() || entry.first == control; });
    earlier_.append({control, holderPage_});
    if (earlier_.size() > kRemembered)
        earlier_.removeFirst();
    holderWatch_ = {connect(control, &QQuickItem::visibleChanged, this, &KeysKeeper::askCheck),
                    connect(control, &QQuickItem::enabledChanged, this, &KeysKeeper::askCheck),
                    connect(control, &QQuickItem::windowChanged, this, &KeysKeeper::askCheck),
                    connect(control, &QObject::destroyed, this, &KeysKeeper::askCheck)};
}

void KeysKeeper::release() {
    for (const QMetaObject::Connection& watch : std::as_const(holderWatch_))
        disconnect(watch);
    holderWatch_.clear();
    holder_ = nullptr;
    holderPage_ = nullptr;
    holderOuterPages_.clear();
}

// After the change that hid or removed the control has been made whole: the page beneath shown,
// the pop-up's own hand-back done.
void KeysKeeper::askCheck() {
    if (checkAsked_)
        return;
    checkAsked_ = true;
    QMetaObject::invokeMethod(this, &KeysKeeper::check, Qt::QueuedConnection);
}

void KeysKeeper::check() {
    checkAsked_ = false;
    if (!window_ || holderWatch_.isEmpty())
        return;
    QQuickItem* focused = stopOf(window_->activeFocusItem());
    if (shown(focused)) {
        hold(focused);
        return;
    }
    QQuickItem* lost = holder_;
    // Put elsewhere on purpose while it stayed.
    if (lost && shown(lost)) {
        release();
        return;
    }
    const bool stillThere = lost && lost->window() == window_;
    if (stillThere && hiddenWithItsPage(lost))
        return;
    QQuickItem* next = stillThere ? latestShown(lost, holderPage_) : latestShownBeside(lost);
    if (!next && stillThere) {
        next = lost->nextItemInFocusChain(false);
        if (!shown(next))
            next = lost->nextItemInFocusChain(true);
    }
    if (shown(next))
        next->forceActiveFocus(Qt::OtherFocusReason);
}

bool KeysKeeper::shown(const QQuickItem* control) const {
    return isStop(control) && control->window() == window_ && control->isVisible() && control->isEnabled();
}

// The latest control that held the keys and is shown, on that page when one is given.
QQuickItem* KeysKeeper::latestShown(const QQuickItem* lost, const QQuickItem* page) const {
    for (auto entry = earlier_.crbegin(); entry != earlier_.crend(); ++entry) {
        QQuickItem* control = entry->first;
        if (control && control != lost && shown(control) && (!page || entry->second == page))
            return control;
    }
    return nullptr;
}

// With its page gone: the latest control shown on another page, not on one that held that page
// (the tab bar of a tab's page that another tab replaced).
QQuickItem* KeysKeeper::latestShownBeside(const QQuickItem* lost) const {
    for (auto entry = earlier_.crbegin(); entry != earlier_.crend(); ++entry) {
        QQuickItem* control = entry->first;
        if (control && control != lost && shown(control) && !holderOuterPages_.contains(entry->second))
            return control;
    }
    return nullptr;
}
