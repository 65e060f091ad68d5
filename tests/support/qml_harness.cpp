/*
 * Drives QML for tests. From construction, the engine's warnings are gathered into the error list.
 * load() takes the newest root object and shows it, placing a bare Item in a window the harness
 * owns, while click() and typeText() send mouse and key events to that window. loadText() writes
 * QML into the temporary folder under a name counted from the roots already loaded, then goes
 * through load().
 */
#include "support/qml_harness.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlContext>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace test {

// The engine is reset in the destructor body, before errors_ is destroyed, so a warning raised
// while the engine is torn down still has a list to land in.
QmlHarness::QmlHarness() : engine_(std::make_unique<QQmlApplicationEngine>()) {
    QObject::connect(engine_.get(), &QQmlApplicationEngine::warnings, engine_.get(),
                     [this](const QList<QQmlError>& warnings) {
                         for (const auto& warning : warnings)
                             errors_.append(warning.toString());
                     });
}

QmlHarness::~QmlHarness() {
    // The window goes first, then the engine, both while the temporary folder and the error list
    // still exist; default member destruction would destroy errors_ before either.
    ownWindow_.reset();
    engine_.reset();
}

void QmlHarness::setContextProperty(const QString& name, QObject* object) {
    engine_->rootContext()->setContextProperty(name, object);
}

bool QmlHarness::load(const QUrl& url, const QVariantMap& initialProperties) {
    // Earlier roots stay and a failed load adds none, so an unchanged count means this file
    // produced nothing.
    const auto before = engine_->rootObjects().size();
    engine_->setInitialProperties(initialProperties);
    engine_->load(url);
    const auto roots = engine_->rootObjects();
    if (roots.size() == before)
        return false;
    // The file just loaded; earlier ones stay loaded behind it.
    root_ = roots.last();
    // A Window root is shown as it is; an Item has no window of its own to render in or take
    // input.
    window_ = qobject_cast<QQuickWindow*>(root_);
    if (!window_) {
        auto* item = qobject_cast<QQuickItem*>(root_);
        if (!item)
            return false;
        ownWindow_ = std::make_unique<QQuickWindow>();
        ownWindow_->resize(390, 844);
        item->setParentItem(ownWindow_->contentItem());
        item->setSize(QSizeF(390, 844));
        window_ = ownWindow_.get();
    }
    window_->show();
    return QTest::qWaitForWindowExposed(window_);
}

bool QmlHarness::loadText(const QByteArray& qml) {
    // A second text becomes Loaded1.qml while the first stays Loaded0.qml; a failed load adds no
    // root, so the next text overwrites that name.
    const QString path = sources_.filePath(QStringLiteral("Loaded%1.qml").arg(engine_->rootObjects().size()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(qml) != qml.size())
        return false;
    // Closed so the bytes are flushed before the engine reads the file.
    file.close();
    return load(QUrl::fromLocalFile(path));
}

// Depth first over visual children, so the first match in that order wins when names repeat.
QQuickItem* QmlHarness::findShown(QQuickItem* item, const QString& objectName) {
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findShown(child, objectName))
            return found;
    }
    return nullptr;
}

void QmlHarness::click(QQuickItem* item) const {
    // A positioner lays out its children when the window polishes; until then they stand where they
    // were made, and the click would land on whatever is there.
    QQuickTest::qWaitForPolish(window_);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void QmlHarness::typeText(const QString& text) const {
    for (const QChar c : text) {
        // A line break is typed as the Return key, as a keyboard sends it.
        const bool lineBreak = c == u'\n';
        const int key = lineBreak ? Qt::Key_Return : Qt::Key_unknown;
        const QString typed = lineBreak ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QGuiApplication::sendEvent(window_, &press);
        QGuiApplication::sendEvent(window_, &release);
    }
}

bool QmlHarness::grabTo(const QString& path) const {
    // False when nothing is loaded yet or the PNG cannot be saved.
    return window_ && window_->grabWindow().save(path, "PNG");
}

}  // namespace test
