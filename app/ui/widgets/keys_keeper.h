#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

// Keeps the keys on a control that is shown. When the control that holds them goes away (its page
// closed, the bar or banner that held it hidden, the mode it belonged to left) they go back to the
// latest control that held them and is still shown, or else to the nearest control of its page;
// so the next Tab never starts over from the top with nothing outlined. A page that goes beneath
// another keeps its control for when it comes back; keys taken away on purpose (a click beside
// the fields, a pop-up opening) are left where they were put.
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
    QQuickItem* latestShown(const QQuickItem* lost, const QQuickItem* page) const;
    QQuickItem* latestShownBeside(const QQuickItem* lost) const;

    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> holder_;
    // The page the holder stood on when it took the keys.
    QPointer<QQuickItem> holderPage_;
    // The pages that hold the holder's page: a tab's page stands in the tab shell.
    QList<QPointer<QQuickItem>> holderOuterPages_;
    QList<QMetaObject::Connection> holderWatch_;
    // The controls that held the keys, the latest last, each with its page.
    QList<std::pair<QPointer<QQuickItem>, QPointer<QQuickItem>>> earlier_;
    bool checkAsked_ = false;
};
