#pragma once

#include "application/settings/theme_cubit.h"
#include "application/settings/theme_mode.h"
#include "core/di/configure_dependencies.h"
#include "domain/preferences/local_storage_service.h"
#include "domain/storage/scan_record_repository.h"
#include "resources/l10n/localizations.h"
#include "support/qml_harness.h"
#include "support/scoped_configuration.h"
#include "support/settle.h"
#include "support/test_paths.h"
#include "support/wait_for.h"
#include "ui/flows/drawn_check.h"
#include "ui/shell/app_router.h"
#include "ui/shell/shell_qml_types.h"
#include "ui/shell/splash_screen_controller.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace test {

// The real shell over the real container, walked as a person walks it, in the light or the dark
// theme. The camera plays one picture file that a step can change; it starts on a blank picture.
class FlowTest : public ::testing::TestWithParam<ThemeMode> {
protected:
    FlowTest() {
        QImage blank(320, 240, QImage::Format_RGB32);
        blank.fill(Qt::gray);
        blank.save(pictures.filePath(QStringLiteral("blank.png")));
        showTheCamera(pictures.filePath(QStringLiteral("blank.png")));
        configuration.set(QStringLiteral("camera_files"), cameraPicture());
        configuration.set(QStringLiteral("lottery_tabbar_access"), QStringLiteral("true"));
        waitFor(configureDependencies(locator));
        const auto storage = locator.get<LocalStorageService>();
        waitFor(storage->write(QStringLiteral("play_sounds"), false));
        waitFor(storage->write(QStringLiteral("lottery_help_presentation_overlay_shown"), true));
        // Stored too: the splash restores the stored theme.
        waitFor(storage->write(QStringLiteral("THEME_KEY"), themeModeName(GetParam())));
        waitFor(locator.get<ScanRecordRepository>()->deleteAll());
        locator.get<ThemeCubit>()->setValue(GetParam());
        Localizations::exposeToQml();
        waitFor(Localizations::instance().loadPreferred());
        SplashScreenController::setAnimationDuration(20);
        exposeShellToQml(harness->engine());
    }
    ~FlowTest() override {
        harness.reset();
        AppRouter& router = AppRouter::instance();
        while (!router.rootPages().isEmpty())
            router.pop();
        QCoreApplication::processEvents();
        waitFor(locator.get<ScanRecordRepository>()->deleteAll());
        waitFor(locator.get<LocalStorageService>()->write(QStringLiteral("THEME_KEY"), themeModeName(ThemeMode::system)));
        locator.get<ThemeCubit>()->setValue(ThemeMode::system);
        locator.reset();
    }

    QQuickWindow* window() const { return harness->window(); }
    // A key pressed on the window, then the events it posts and the layout it changes.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(window(), key, modifiers);
        test::settle();
        QQuickTest::qWaitForPolish(window());
    }
    // The named control that holds the keys: the focused item or the nearest named one above it.
    QQuickItem* focusedControl() const {
        QQuickItem* control = window()->activeFocusItem();
        while (control && control->objectName().isEmpty())
            control = control->parentItem();
        return control;
    }
    QString focusedName() const {
        QQuickItem* control = focusedControl();
        return control ? control->objectName() : QStringLiteral("nothing");
    }
    // Whether the keys come to the named control, outlined in sight.
    ::testing::AssertionResult keysOn(const QString& name) const {
        ::testing::AssertionResult shown = ::testing::AssertionFailure() << name.toStdString() << " is not there";
        test::waitUntil([&] {
            if (QQuickItem* control = item(name))
                shown = test::keysShownOn(window(), control);
            return static_cast<bool>(shown);
        });
        return shown;
    }

    // Whether the keys come to a control of the page on top (not to the tab bar), outlined in sight.
    ::testing::AssertionResult keysOnThePage() const {
        ::testing::AssertionResult shown = ::testing::AssertionFailure() << "the keys are on no control";
        test::waitUntil([&] {
            QQuickItem* control = focusedControl();
            QQuickItem* page = control;
            while (page && !page->objectName().startsWith(QLatin1String("page:")))
                page = page->parentItem();
            if (!page) {
                shown = ::testing::AssertionFailure() << "the keys are on " << focusedName().toStdString() << ", on no page";
                return false;
            }
            shown = test::keysShownOn(window(), control);
            return static_cast<bool>(shown);
        });
        return shown;
    }

    QString cameraPicture() const { return pictures.filePath(QStringLiteral("camera.png")); }

    // Puts another picture in front of the camera; it reads the file anew for each frame.
    void showTheCamera(const QString& picture) const {
        const QString next = pictures.filePath(QStringLiteral("next.png"));
        QFile::remove(next);
        ASSERT_TRUE(QFile::copy(picture, next));
        ASSERT_TRUE(std::rename(next.toLocal8Bit().constData(), cameraPicture().toLocal8Bit().constData()) == 0);
    }
    static QString codePicture(const char* name) { return testdataDir() + QStringLiteral("/codes/") + QLatin1String(name); }

    // Holds a QR code before the camera until its result opens, then a blank picture again.
    ::testing::AssertionResult scanAQrCode() const {
        showTheCamera(codePicture("qrcode-6/1.png"));
        ::testing::AssertionResult opened = at(QStringLiteral("/code-result"));
        showTheCamera(pictures.filePath(QStringLiteral("blank.png")));
        return opened;
    }

    ::testing::AssertionResult start() {
        if (!harness->load(QUrl(QStringLiteral("qrc:/app/ui/shell/Tivora.qml"))))
            return ::testing::AssertionFailure() << harness->errors().join('\n').toStdString();
        return drawn(QStringLiteral("page:/camera"));
    }

    ::testing::AssertionResult at(const QString& location) const {
        if (waitUntil([&] { return AppRouter::instance().location() == location; }, std::chrono::seconds(20)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "at " << AppRouter::instance().location().toStdString() << ", not at "
                                             << location.toStdString();
    }

    // The shown item of that name; a page on its way out may still hold a hidden one.
    QQuickItem* item(const QString& name) const {
        QQuickItem* found = nullptr;
        forEachShown(harness->window()->contentItem(), [&](QQuickItem* shown) {
            if (shown->objectName() == name && (!found || (!found->isVisible() && shown->isVisible())))
                found = shown;
        });
        return found;
    }

    // The names of the shown items that start with the prefix, in the order they are laid out.
    QStringList shownNames(const QString& prefix) const {
        QStringList names;
        forEachShown(harness->window()->contentItem(), [&](QQuickItem* shown) {
            if (shown->isVisible() && shown->objectName().startsWith(prefix) && !names.contains(shown->objectName()))
                names << shown->objectName();
        });
        return names;
    }

    template <class Visit>
    static void forEachShown(QQuickItem* item, const Visit& visit) {
        visit(item);
        for (QQuickItem* child : item->childItems())
            forEachShown(child, visit);
    }

    // The named item is drawn and usable once the transitions end.
    ::testing::AssertionResult drawn(const QString& name) const {
        ::testing::AssertionResult result = ::testing::AssertionFailure() << name.toStdString() << " never appeared";
        waitUntil(
            [&] {
                result = drawnAndUsable(harness->window(), item(name));
                return static_cast<bool>(result);
            },
            std::chrono::seconds(20));
        return result;
    }

    // Scrolls the list that holds the named item until the item stands in the middle of it.
    void scrollTo(const QString& name) const {
        QQuickItem* target = nullptr;
        waitUntil([&] { return (target = item(name)) != nullptr; });
        for (QQuickItem* up = target ? target->parentItem() : nullptr; up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable"))
                continue;
            auto* content = up->property("contentItem").value<QQuickItem*>();
            const qreal y = target->mapToItem(content, QPointF(0, target->height() / 2)).y() - up->height() / 2;
            const qreal furthest = std::max<qreal>(0, up->property("contentHeight").toReal() - up->height());
            up->setProperty("contentY", std::clamp<qreal>(y, 0, furthest));
            return;
        }
    }

    // Taps the named item as a person does, once it is drawn and usable; first scrolls to it.
    ::testing::AssertionResult tap(const QString& name) const {
        scrollTo(name);
        ::testing::AssertionResult shown = drawn(name);
        if (shown)
            harness->click(item(name));
        return shown;
    }

    // The desktop's system back.
    void pressEscape() const { QTest::keyClick(harness->window(), Qt::Key_Escape); }

    template <class T>
    T* shown(const QString& name) const {
        T* found = nullptr;
        waitUntil([&] { return (found = harness->root()->findChild<T*>(name)) != nullptr; });
        return found;
    }

    QTemporaryDir pictures;
    ServiceLocator& locator = ServiceLocator::instance();
    ScopedConfiguration configuration;
    std::optional<QmlHarness> harness{std::in_place};
};

inline std::string themeName(const ::testing::TestParamInfo<ThemeMode>& info) {
    return info.param == ThemeMode::dark ? "Dark" : "Light";
}

}  // namespace test

#define TIVORA_FLOWS_IN_BOTH_THEMES(suite) \
    INSTANTIATE_TEST_SUITE_P(Themes, suite, ::testing::Values(ThemeMode::light, ThemeMode::dark), test::themeName)
