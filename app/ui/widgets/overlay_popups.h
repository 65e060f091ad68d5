#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

// The dialogs, sheets and pop-ups open above the screens, in the order they opened, so that a
// navigation can close them all first.
class OverlayPopups : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    static OverlayPopups& instance();

    Q_INVOKABLE void opened(QObject* popup);
    Q_INVOKABLE void closed(QObject* popup);
    // Closes every open pop-up, the top-most first.
    void closeAll();
    // Closes the top-most pop-up; answers whether one was open.
    Q_INVOKABLE bool closeTop();
    int count() const { return static_cast<int>(popups_.size()); }
    // The latest pop-up opened that is still open, or none.
    QObject* top() const;

Q_SIGNALS:
    void countChanged();

private:
    QList<QPointer<QObject>> popups_;
};
