#include "ui/widgets/keys_keeper.h"

#include "ui/widgets/overlay_popups.h"

#include <algorithm>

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

bool isInPopUp(const QQuickItem* item) {
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

// The page on top: the innermost page shown, not one on its way out of its navigator.
QQuickItem* topPageIn(QQuickItem* item) {
    const QList<QQuickItem*> children = item->childItems();
    const auto* leaving = item->property("leaving").value<QQuickItem*>();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (!(*child)->isVisible() || *child == leaving)
            continue;
        if (QQuickItem* page = topPageIn(*child))
            return page;
        if (isPage(*child))
            return *child;
    }
    return nullptr;
}

// What a pop-up that closes stood over: the pop-up still open on top, or else the page on top.
QQuickItem* layerOnTop(QQuickWindow* window) {
    if (const QObject* popup = OverlayPopups::instance().top()) {
        if (const auto* content = popup->property("contentItem").value<QQuickItem*>(); content && content->parentItem())
            return content->parentItem();
    }
    return topPageIn(window->contentItem());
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
    holderInPopUp_ = isInPopUp(control);
    for (QQuickItem* outer = holderPage_ ? pageOf(holderPage_->parentItem()) : nullptr; outer;
         outer = pageOf(outer->parentItem()))
        holderOuterPages_.append(outer);
    for (QQuickItem* page = holderPage_; page; page = pageOf(page->parentItem())) {
        const QList<QQuickItem*> siblings = page->parentItem() ? page->parentItem()->childItems() : QList<QQuickItem*>();
        for (QQuickItem* sibling : siblings) {
            if (sibling != page && isPage(sibling))
                holderPagesBeside_.append(sibling);
        }
    }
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
    holderPagesBeside_.clear();
    holderInPopUp_ = false;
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
    if (holderInPopUp_) {
        if (QQuickItem* next = nearestBeneathPopUp(lost))
            next->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    if (stillThere && hiddenWithItsPage(lost))
        return;
    QQuickItem* next = stillThere ? latestShown(lost, holderPage_) : latestShownBeside(lost);
    if (!next && stillThere)
        next = nearestInChain(lost);
    if (!next && !stillThere) {
        // Its page left while another covers the page beneath (a result opened from it): the
        // control there that had them keeps them for when that page shows again.
        if (QQuickItem* kept = latestHiddenBeside(lost)) {
            kept->forceActiveFocus(Qt::OtherFocusReason);
            hold(kept);
            return;
        }
        // Nothing else that held them shown: the page it went back to.
        next = firstStopIn(pageWentBackTo());
    }
    if (shown(next))
        next->forceActiveFocus(Qt::OtherFocusReason);
}

bool KeysKeeper::shown(const QQuickItem* control) const {
    return isStop(control) && control->window() == window_ && control->isVisible() && control->isEnabled();
}

// The stop shown before the lost control on its page, or else the one after it there: back from a
// page's first control the chain goes round to the tab bar's last tab, which is no neighbour of it.
// Without either, the stop before it, or after it, wherever it stands.
QQuickItem* KeysKeeper::nearestInChain(QQuickItem* lost) const {
    for (const bool forward : {false, true}) {
        if (QQuickItem* near = nearestOnItsPage(lost, forward))
            return near;
    }
    QQuickItem* next = lost->nextItemInFocusChain(false);
    return shown(next) ? next : lost->nextItemInFocusChain(true);
}

// Along the chain the given way from the lost control, the first stop shown before the chain leaves
// its page (or comes round).
QQuickItem* KeysKeeper::nearestOnItsPage(QQuickItem* lost, bool forward) const {
    if (!holderPage_)
        return nullptr;
    QQuickItem* first = lost->nextItemInFocusChain(forward);
    for (QQuickItem* item = first; item && item != lost && holderPage_->isAncestorOf(item);) {
        if (shown(item))
            return item;
        item = item->nextItemInFocusChain(forward);
        if (item == first)
            break;
    }
    return nullptr;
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

// The latest control that held the keys on a page beside the holder's, that page hidden beneath
// another.
QQuickItem* KeysKeeper::latestHiddenBeside(const QQuickItem* lost) const {
    for (auto entry = earlier_.crbegin(); entry != earlier_.crend(); ++entry) {
        QQuickItem* control = entry->first;
        if (control && control != lost && control->window() == window_ && isStop(control) &&
            besideHolderPage(entry->second) && hiddenWithItsPage(control))
            return control;
    }
    return nullptr;
}

// Whether the page stood beside the holder's page, or in one that did.
bool KeysKeeper::besideHolderPage(const QQuickItem* page) const {
    return page && std::any_of(holderPagesBeside_.cbegin(), holderPagesBeside_.cend(),
                               [page](const QPointer<QQuickItem>& beside) {
                                   return beside && (beside == page || beside->isAncestorOf(page));
                               });
}

// The page on top, when it stood beside the holder's page, or holds one that did: the holder's page
// was left for it, not replaced by a page new to the window.
QQuickItem* KeysKeeper::pageWentBackTo() const {
    QQuickItem* top = topPageIn(window_->contentItem());
    return besideHolderPage(top) ? top : nullptr;
}

// With its pop-up closed, or the control gone from it: the latest control that held the keys in
// what stays on top, or else the first control there.
QQuickItem* KeysKeeper::nearestBeneathPopUp(const QQuickItem* lost) const {
    QQuickItem* layer = layerOnTop(window_);
    if (!layer)
        return nullptr;
    for (auto entry = earlier_.crbegin(); entry != earlier_.crend(); ++entry) {
        QQuickItem* control = entry->first;
        if (control && control != lost && shown(control) && layer->isAncestorOf(control))
            return control;
    }
    return firstStopIn(layer);
}

QQuickItem* KeysKeeper::firstStopIn(QQuickItem* layer) const {
    QQuickItem* first = layer ? layer->nextItemInFocusChain(true) : nullptr;
    return shown(first) && layer->isAncestorOf(first) ? first : nullptr;
}
