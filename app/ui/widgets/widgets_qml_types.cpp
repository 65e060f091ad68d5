/*
 * Registers the widget kit with QML as module "Tivora.Widgets" 1.0. Process-wide objects become
 * singleton instances. KeysKeeper and RegularFilesFilter become types that QML creates. TextEntry
 * becomes a singleton type built for each engine.
 */
#include "ui/widgets/widgets_qml_types.h"

#include "core/lifetime/application_lifetime.h"
#include "infrastructure/storage/record_image_cache.h"
#include "ui/widgets/code_box_texts.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/keys_keeper.h"
#include "ui/widgets/overlay_popups.h"
#include "ui/widgets/regular_files_filter.h"
#include "ui/widgets/screen_dialogs.h"
#include "ui/widgets/text_entry.h"
#include "ui/widgets/toast_presenter.h"

#include <QQmlEngine>

void exposeWidgetsToQml() {
    // A function-local static, so repeated calls register the same CodeBoxTexts instead of making
    // another, and ApplicationLifetime::keep holds it for the application's life.
    static CodeBoxTexts& codeBoxTexts = ApplicationLifetime::keep(new CodeBoxTexts);
    const char* module = "Tivora.Widgets";
    qmlRegisterSingletonInstance(module, 1, 0, "LoadingOverlay", &CommonLoadingOverlay::instance());
    qmlRegisterSingletonInstance(module, 1, 0, "Toasts", &ToastPresenter::instance());
    qmlRegisterSingletonInstance(module, 1, 0, "CodeBoxTexts", &codeBoxTexts);
    qmlRegisterSingletonInstance(module, 1, 0, "ScreenDialogs", &ScreenDialogs::instance());
    qmlRegisterSingletonInstance(module, 1, 0, "OverlayPopups", &OverlayPopups::instance());
    qmlRegisterSingletonInstance(module, 1, 0, "RecordImages", &RecordImageCache::instance());
    qmlRegisterType<KeysKeeper>(module, 1, 0, "KeysKeeper");
    qmlRegisterType<RegularFilesFilter>(module, 1, 0, "RegularFilesFilter");
    // Without state: each engine gets its own.
    qmlRegisterSingletonType<TextEntry>(module, 1, 0, "TextEntry", [](QQmlEngine*, QJSEngine*) -> QObject* {
        return new TextEntry;
    });
}
