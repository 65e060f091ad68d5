#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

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

    QQmlEngine& engine() const { return *engine_; }
    QQuickWindow* window() const { return window_; }
    QObject* root() const { return root_; }
    const QStringList& errors() const { return errors_; }

    template <class T = QQuickItem>
    T* find(const QString& objectName) const {
        return root_ ? root_->findChild<T*>(objectName) : nullptr;
    }

    // A left click in the middle of the item.
    void click(QQuickItem* item) const;
    void typeText(const QString& text) const;
    // Saves what the window shows as a PNG file, for a person to look at.
    bool grabTo(const QString& path) const;

private:
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<QQuickWindow> ownWindow_;
    QQuickWindow* window_ = nullptr;
    QObject* root_ = nullptr;
    QStringList errors_;
};

}  // namespace test
