/*
 * Checks for the UI flow tests that an item is really drawn and can be used, not just present in
 * the tree. drawnAndUsable takes the item's middle point and checks it against the window and
 * every clipping ancestor. It also rejects a moving navigator on the way up, and any ancestor
 * drawn below full opacity. It then hit-tests that point the way a press would and requires the
 * receiver to belong to the item's own page or pop-up. keysShownOn first finds the control that
 * holds active focus, then runs the same check on its drawn focus outline.
 * recordPicturesDecodedToTheirSize walks the whole scene for record images and compares each one's
 * decoded size with its drawn size.
 */
#include "ui/flows/drawn_check.h"

#include "infrastructure/storage/record_image_cache.h"
#include "support/navigator_motion.h"
#include "support/wait_for.h"

#include <QImage>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace test {
namespace {

// Any child object that is an enabled pointer handler makes the item take presses, even when it
// accepts no mouse buttons itself.
bool hasEnabledPointerHandler(const QQuickItem* item) {
    const QObjectList& children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return child->inherits("QQuickPointerHandler") && child->property("enabled").toBool();
    });
}

bool takesInput(const QQuickItem* item) {
    // The overlay stands above the screens while a pop-up is open and takes the presses outside it.
    if (item->inherits("QQuickOverlay"))
        return true;
    return item->acceptedMouseButtons() != Qt::NoButton || hasEnabledPointerHandler(item);
}

// Returns the deepest visible, enabled item under the scene point that takes input, so the same
// item a real press would reach.
QQuickItem* takerIn(QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePoint);
    // A clipping item hides all of its children outside its bounds, so none of them can be hit
    // there.
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps sibling order among equal z, so walking backwards tries the later,
    // topmost-drawn sibling first.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* taker = takerIn(*child, scenePoint))
            return taker;
    }
    // The item itself is the taker only when none of its children took the point.
    return item->contains(local) && takesInput(item) ? item : nullptr;
}

// The page or pop-up the item belongs to: the nearest ancestor named as a page or given its place
// by the router, or a pop-up's item; outside them (the tab bar), the named control that the item
// is, or whose outline it is.
QQuickItem* layerOf(QQuickItem* item) {
    // The first named ancestor below any page; names ending in "Focus" are skipped, so an outline
    // maps to the control it surrounds.
    QQuickItem* control = nullptr;
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        if (up->objectName().startsWith(QLatin1String("page:")) || up->inherits("QQuickPopupItem") ||
            !up->property("pageLocation").toString().isEmpty())
            return up;
        if (!control && !up->objectName().isEmpty() && !up->objectName().endsWith(QLatin1String("Focus")))
            control = up;
    }
    // With no page or pop-up above it, as in the tab bar, the named control is the layer; failing
    // that, the item alone.
    return control ? control : item;
}

bool isWithin(const QQuickItem* item, const QQuickItem* ancestor) {
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up == ancestor)
            return true;
    }
    return false;
}

// Samples every third pixel in each direction. A null grab, or one in which all samples match the
// corner, counts as nothing drawn.
bool showsMoreThanOneColour(QQuickWindow* window) {
    const QImage grab = window->grabWindow();
    if (grab.isNull())
        return false;
    const QRgb first = grab.pixel(0, 0);
    for (int y = 0; y < grab.height(); y += 3) {
        for (int x = 0; x < grab.width(); x += 3) {
            if (grab.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

bool showsRecordPicture(const QQuickItem* item) {
    if (!item->inherits("QQuickImage") || !item->isVisible() || item->property("status").toInt() != 1)  // Image.Ready
        return false;
    const QUrl source = item->property("source").toUrl();
    if (source.scheme() != QLatin1String("image"))
        return false;
    for (const auto provider : {RecordImageCache::IOCodeObject, RecordImageCache::TempCodeObject,
                                RecordImageCache::IOBarcodeProduct, RecordImageCache::TempBarcodeProduct}) {
        if (source.host() == RecordImageCache::providerName(provider).toLower())
            return true;
    }
    return false;
}

void collectRecordPictures(QQuickItem* item, QList<QQuickItem*>& pictures) {
    if (showsRecordPicture(item))
        pictures.append(item);
    for (QQuickItem* child : item->childItems())
        collectRecordPictures(child, pictures);
}

}  // namespace

::testing::AssertionResult recordPicturesDecodedToTheirSize(QQuickWindow* window) {
    QList<QQuickItem*> pictures;
    collectRecordPictures(window->contentItem(), pictures);
    if (pictures.isEmpty())
        return ::testing::AssertionFailure() << "no record picture is shown";
    for (const QQuickItem* picture : pictures) {
        const QSizeF decoded(picture->property("implicitWidth").toReal(), picture->property("implicitHeight").toReal());
        // Rounding the drawn size up allows fractional layouts: an item 99.5 wide passes a decode
        // 100 wide, but not one 101 wide.
        if (decoded.width() > std::ceil(picture->width()) || decoded.height() > std::ceil(picture->height()))
            return ::testing::AssertionFailure()
                   << picture->property("source").toUrl().toString().toStdString() << " was decoded at "
                   << decoded.width() << " × " << decoded.height() << " to be drawn at " << picture->width() << " × "
                   << picture->height();
    }
    // The count in the message shows how many pictures the check covered.
    return ::testing::AssertionSuccess() << pictures.size() << " record pictures";
}

QQuickItem* inputTakerAt(QQuickWindow* window, QPointF scenePoint) {
    return takerIn(window->contentItem(), scenePoint);
}

::testing::AssertionResult drawnAndUsable(QQuickWindow* window, QQuickItem* item) {
    if (!item)
        return ::testing::AssertionFailure() << "the item is not there";
    const QString name = item->objectName();
    if (!item->isVisible())
        return ::testing::AssertionFailure() << name.toStdString() << " is hidden";
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (!QRectF(0, 0, window->width(), window->height()).contains(middle))
        return ::testing::AssertionFailure() << name.toStdString() << " lies outside the window";
    // Walks from the item itself up to the root; the clip test skips the item, since only its
    // ancestors can hide it.
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up != item && up->clip() && !up->contains(up->mapFromScene(middle)))
            return ::testing::AssertionFailure() << name.toStdString() << " lies outside the visible part of "
                                                 << up->objectName().toStdString();
        // A navigator takes no input while its pages move.
        if (isMovingNavigator(up))
            return ::testing::AssertionFailure() << up->objectName().toStdString() << " is moving its pages";
        // Any ancestor below full opacity fails the check, even during a fade that would end fully
        // opaque.
        if (up->opacity() < 1.0)
            return ::testing::AssertionFailure() << name.toStdString() << " is drawn at opacity " << up->opacity()
                                                 << " of " << up->objectName().toStdString();
    }
    QQuickItem* taker = inputTakerAt(window, middle);
    // A receiver outside the item's page or pop-up means something else lies over it; the message
    // lists the receiver's chain of classes and names.
    if (taker && !isWithin(taker, layerOf(item))) {
        QString path;
        for (const QQuickItem* up = taker; up; up = up->parentItem())
            path += QLatin1String(" < ") + QString::fromLatin1(up->metaObject()->className()) + QLatin1Char(' ') + up->objectName();
        return ::testing::AssertionFailure() << "a click on " << name.toStdString() << " goes to" << path.toStdString();
    }
    // Even with all the geometry right, a window grab of one colour fails the check.
    if (!showsMoreThanOneColour(window))
        return ::testing::AssertionFailure() << "the window shows one colour only";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult keysShownOn(QQuickWindow* window, QQuickItem* control) {
    if (!control)
        return ::testing::AssertionFailure() << "no control";
    QQuickItem* focused = window->activeFocusItem();
    // The keys count as on the control when the focused item is the control or any of its
    // descendants, such as the input inside a field.
    if (!focused || (focused != control && !control->isAncestorOf(focused)))
        return ::testing::AssertionFailure() << "the keys are on " << (focused ? focused->metaObject()->className() : "nothing")
                                             << " " << (focused ? focused->objectName().toStdString() : "") << ", not on "
                                             << control->objectName().toStdString();
    // A focused text input shows its focus through its caret, so only the input itself must be
    // drawn and usable.
    if (focused->inherits("QQuickTextInput"))
        return drawnAndUsable(window, focused);
    // Breadth-first search for the first visible descendant named "…Focus", the outline, which
    // must itself be drawn and usable.
    QList<QQuickItem*> parts = control->childItems();
    while (!parts.isEmpty()) {
        QQuickItem* part = parts.takeFirst();
        if (part->isVisible() && part->objectName().endsWith(QLatin1String("Focus")))
            return drawnAndUsable(window, part);
        parts += part->childItems();
    }
    return ::testing::AssertionFailure() << control->objectName().toStdString() << " shows no outline";
}

::testing::AssertionResult keysComeToShowOn(QQuickWindow* window, QQuickItem* control) {
    ::testing::AssertionResult shown = ::testing::AssertionFailure();
    // Each try stores its result, so the returned value is the last one computed and a failure
    // carries that attempt's message.
    waitUntil([&] {
        shown = keysShownOn(window, control);
        return static_cast<bool>(shown);
    });
    return shown;
}

}  // namespace test
