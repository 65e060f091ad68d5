#include "support/navigator_motion.h"
#include "support/qml_harness.h"
#include "support/wait_for.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantList>

#include <gtest/gtest.h>

namespace {

// Pages that count the clicks they take; "broken" names a page whose file does not load.
constexpr char navigatorTestPage[] = R"(import QtQuick
Rectangle {
    property string pageLocation
    property string pageScreen
    property var pageExtra
    property int clicks: 0
    objectName: "page:" + pageLocation
    color: "steelblue"
    MouseArea { anchors.fill: parent; onClicked: parent.clicks++ }
}
)";

QStringList navigatorLog;

void recordNavigatorLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    navigatorLog.append(message);
}

// The navigator alone, driven by page lists as the router gives them.
class RouterNavigatorTest : public ::testing::Test {
protected:
    RouterNavigatorTest() {
        QFile page(folder.filePath(QStringLiteral("Page.qml")));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly) && page.write(navigatorTestPage) > 0);
        page.close();
        EXPECT_TRUE(harness.load(QUrl(QStringLiteral("qrc:/app/ui/shell/RouterNavigator.qml"))))
            << harness.errors().join('\n').toStdString();
        navigator = qobject_cast<QQuickItem*>(harness.root());
    }

    // Sets the stack: each letter is a page; an upper-case one fades.
    void show(const QString& letters) const {
        QVariantList pages;
        for (const QChar letter : letters) {
            const QString name = letter.toLower();
            const QString file = name == QLatin1String("x") ? QStringLiteral("Missing.qml") : QStringLiteral("Page.qml");
            pages.append(QVariantMap{
                {QStringLiteral("key"), name},
                {QStringLiteral("url"), QUrl::fromLocalFile(folder.filePath(file))},
                {QStringLiteral("fade"), letter.isUpper()},
                {QStringLiteral("location"), name},
                {QStringLiteral("screen"), QString()},
                {QStringLiteral("extra"), QVariant()},
            });
        }
        navigator->setProperty("pages", pages);
    }

    QQuickItem* page(const QString& name) const { return harness.find<QQuickItem>(QStringLiteral("page:") + name); }
    QQuickItem* top() const { return navigator->property("currentItem").value<QQuickItem*>(); }

    bool still() const {
        return test::waitUntil([this] { return !navigator->property("busy").toBool(); });
    }
    static bool destroyed(const QPointer<QQuickItem>& item) {
        return test::waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return item.isNull();
        });
    }
    // Only the top page is drawn, in place and whole, once the pages are still.
    ::testing::AssertionResult onlyTopShown() const {
        if (!still())
            return ::testing::AssertionFailure() << "the pages keep moving";
        for (QQuickItem* item : navigator->childItems()) {
            if (!item->objectName().startsWith(QLatin1String("page:")))
                continue;
            const bool isTop = item == top();
            if (item->isVisible() != isTop || (isTop && (item->x() != 0 || item->opacity() != 1.0)))
                return ::testing::AssertionFailure() << item->objectName().toStdString() << " visible "
                                                     << item->isVisible() << " at x " << item->x() << " opacity "
                                                     << item->opacity();
        }
        return ::testing::AssertionSuccess();
    }

    QTemporaryDir folder;
    test::QmlHarness harness;
    QQuickItem* navigator = nullptr;
};

TEST_F(RouterNavigatorTest, PagesThatStayKeepTheirScreensAndPagesThatGoAreDestroyed) {
    show(QStringLiteral("a"));
    ASSERT_TRUE(onlyTopShown());
    const QPointer<QQuickItem> a = page(QStringLiteral("a"));
    ASSERT_TRUE(a && top() == a);

    // One change opening several pages: only the top one slides in, over the page that was on top.
    show(QStringLiteral("abc"));
    const QPointer<QQuickItem> b = page(QStringLiteral("b"));
    const QPointer<QQuickItem> c = page(QStringLiteral("c"));
    ASSERT_TRUE(b && c);
    EXPECT_EQ(top(), c.data());
    EXPECT_EQ(navigator->property("depth").toInt(), 3);
    EXPECT_TRUE(test::isMovingNavigator(navigator));
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(c->x(), navigator->width());
    ASSERT_TRUE(onlyTopShown());

    // Replacing from the first page that differs keeps the pages beneath it; the others leave the
    // scene at once, and are destroyed.
    show(QStringLiteral("ad"));
    EXPECT_TRUE(!b || !b->parentItem());
    EXPECT_TRUE(!c || !c->parentItem());
    EXPECT_TRUE(destroyed(b));
    EXPECT_TRUE(destroyed(c));
    ASSERT_TRUE(onlyTopShown());
    EXPECT_EQ(page(QStringLiteral("a")), a.data());
    const QPointer<QQuickItem> d = page(QStringLiteral("d"));

    // A pop slides the top page out to the right and the page beneath in from the left.
    show(QStringLiteral("a"));
    EXPECT_TRUE(d && d->isVisible() && a->isVisible());
    EXPECT_EQ(a->x(), -navigator->width());
    ASSERT_TRUE(onlyTopShown());
    EXPECT_TRUE(destroyed(d));
    EXPECT_EQ(top(), a.data());

    show(QString());
    EXPECT_TRUE(destroyed(a));
    EXPECT_EQ(top(), nullptr);
    EXPECT_EQ(navigator->property("depth").toInt(), 0);
}

TEST_F(RouterNavigatorTest, AFadingPageFadesOverThePageBeneathWhichStaysAsItWas) {
    show(QStringLiteral("a"));
    ASSERT_TRUE(onlyTopShown());
    QQuickItem* a = page(QStringLiteral("a"));

    show(QStringLiteral("aB"));
    QQuickItem* b = page(QStringLiteral("b"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x(), 0.0);
    EXPECT_EQ(b->opacity(), 0.0);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->x(), 0.0);
    while (navigator->property("busy").toBool()) {
        EXPECT_EQ(a->opacity(), 1.0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_TRUE(onlyTopShown());

    const QPointer<QQuickItem> leaving = b;
    show(QStringLiteral("a"));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->x(), 0.0);
    EXPECT_TRUE(leaving && leaving->isVisible());
    ASSERT_TRUE(onlyTopShown());
    EXPECT_TRUE(destroyed(leaving));

    // Replacing with a fading page fades it in, over the page it replaces.
    show(QStringLiteral("C"));
    EXPECT_EQ(page(QStringLiteral("c"))->opacity(), 0.0);
    ASSERT_TRUE(onlyTopShown());
}

TEST_F(RouterNavigatorTest, NoClickReachesThePagesWhileTheyMove) {
    show(QStringLiteral("a"));
    ASSERT_TRUE(onlyTopShown());
    // Clicked at once, before any frame of the move: a click delivered without waiting.
    show(QStringLiteral("ab"));
    QQuickItem* b = page(QStringLiteral("b"));
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_TRUE(navigator->property("busy").toBool());
    EXPECT_EQ(page(QStringLiteral("a"))->property("clicks").toInt(), 0);
    EXPECT_EQ(b->property("clicks").toInt(), 0);
    ASSERT_TRUE(onlyTopShown());
    harness.click(b);
    EXPECT_EQ(b->property("clicks").toInt(), 1);
}

TEST_F(RouterNavigatorTest, APageThatFailsToLoadLeavesAnEmptyPlaceAndTheStackGoesOn) {
    show(QStringLiteral("a"));
    ASSERT_TRUE(onlyTopShown());
    navigatorLog.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordNavigatorLog);
    show(QStringLiteral("ax"));
    qInstallMessageHandler(previous);
    EXPECT_TRUE(navigatorLog.join('\n').contains(QLatin1String("Missing.qml"))) << navigatorLog.join('\n').toStdString();
    EXPECT_EQ(navigator->property("depth").toInt(), 2);
    EXPECT_EQ(top(), nullptr);
    ASSERT_TRUE(still());
    EXPECT_FALSE(page(QStringLiteral("a"))->isVisible());

    show(QStringLiteral("a"));
    ASSERT_TRUE(onlyTopShown());
    EXPECT_EQ(top(), page(QStringLiteral("a")));
}

}  // namespace
