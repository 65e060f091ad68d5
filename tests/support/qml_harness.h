#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>

#include <memory>
#include <stdexcept>

namespace test {

// Loads a real QML file offscreen, finds its items by objectName and drives them like a user.
class QmlHarness {
public:
    QmlHarness();
    ~QmlHarness();

    // Objects made visible to the QML file under the given names, before it is loaded.
    void setContextProperty(const QString& name, QObject* object);
    // Loads a Window, or an Item that is then placed in a window of the app's size (390 × 844).
    // Returns false, with the engine's warnings in `errors()`, when the file does not load.
    bool load(const QUrl& url, const QVariantMap& initialProperties = {});
    // Loads QML given as text, as `load` does.
    bool loadText(const QByteArray& qml);

    QQmlEngine& engine() const { return *engine_; }
    QQuickWindow* window() const { return window_; }
    QObject* root() const { return root_; }
    const QStringList& errors() const { return errors_; }

    // Searches the objects the root owns, then the items shown in the window (a Repeater's
    // items are shown there without being owned by the root).
    template <class T = QQuickItem>
    T* find(const QString& objectName) const {
        if (!root_)
            return nullptr;
        if (T* owned = root_->findChild<T*>(objectName))
            return owned;
        return window_ ? qobject_cast<T*>(findShown(window_->contentItem(), objectName)) : nullptr;
    }

    // As `find`, for an item the test goes on to use: a missing one throws, which fails the case
    // instead of crashing the whole suite on a null pointer.
    template <class T = QQuickItem>
    T* need(const QString& objectName) const {
        if (T* found = find<T>(objectName))
            return found;
        throw std::runtime_error("no item named " + objectName.toStdString());
    }

    // A left click in the middle of the item.
    void click(QQuickItem* item) const;
    void typeText(const QString& text) const;
    // Saves what the window shows as a PNG file, for a person to look at.
    bool grabTo(const QString& path) const;

private:
    static QQuickItem* findShown(QQuickItem* item, const QString& objectName);

    std::unique_ptr<QQmlApplicationEngine> engine_;
    QTemporaryDir sources_;
    std::unique_ptr<QQuickWindow> ownWindow_;
    QQuickWindow* window_ = nullptr;
    QObject* root_ = nullptr;
    QStringList errors_;
};

}  // namespace test
