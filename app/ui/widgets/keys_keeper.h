#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

// Keeps the keys on a control that is shown. When the control that holds them goes away (its page
// closed, the bar or banner that held it hidden, the mode it belonged to left) they go back to the
// latest control that held them and is still shown, or else to the nearest control of its page, or,
// its page left, to the first control of the page it went back to; so the next Tab never starts
// over from the top with nothing outlined. A pop-up that closes with nothing of its own to give them
// back to leaves them on what it stood over (the pop-up beneath, or else the page on top: the latest
// control there that held them, or its first), never on one remembered from elsewhere, such as a
// tab. A page that goes beneath another keeps its control for when it comes back; keys taken away
// on purpose (a click beside the fields, a pop-up opening) are left where they were put.
class KeysKeeper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    using QObject::QObject;

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);

Q_SIGNALS:
    void windowChanged();

private:
    void focusMoved();
    void hold(QQuickItem* control);
    void release();
    void askCheck();
    void check();
    bool shown(const QQuickItem* control) const;
    QQuickItem* nearestInChain(QQuickItem* lost) const;
    QQuickItem* nearestOnItsPage(QQuickItem* lost, bool forward) const;
    QQuickItem* latestShown(const QQuickItem* lost, const QQuickItem* page) const;
    QQuickItem* latestShownBeside(const QQuickItem* lost) const;
    QQuickItem* nearestBeneathPopUp(const QQuickItem* lost) const;
    QQuickItem* latestHiddenBeside(const QQuickItem* lost) const;
    bool besideHolderPage(const QQuickItem* page) const;
    QQuickItem* pageWentBackTo() const;
    // The first control of the page or pop-up, in the order Tab goes.
    QQuickItem* firstStopIn(QQuickItem* layer) const;

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> holder_;
    // The page the holder stood on when it took the keys.
    QPointer<QQuickItem> holderPage_;
    // The pages that hold the holder's page: a tab's page stands in the tab shell.
    QList<QPointer<QQuickItem>> holderOuterPages_;
    // The pages beside the holder's page and beside those that hold it, in their navigators.
    QList<QPointer<QQuickItem>> holderPagesBeside_;
    // Whether the holder stands in a pop-up.
    bool holderInPopUp_ = false;
    QList<QMetaObject::Connection> holderWatch_;
    // The controls that held the keys, the latest last, each with its page.
    QList<std::pair<QPointer<QQuickItem>, QPointer<QQuickItem>>> earlier_;
    bool checkAsked_ = false;
};
