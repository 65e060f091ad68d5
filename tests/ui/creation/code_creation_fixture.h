/*
 * Provides the shared harness for the creation-screen tests. ScriptedAds stands in for the ad
 * network and hands out ScriptedAd objects, which run the request's close or failure callback as
 * soon as they are shown. CodeCreationTest points the backend at a local FakeHttpServer through
 * in-memory preferences and rebuilds the service container with the scripted ads. openCreation
 * loads the QML screen with its overlay hosts. The helpers then type into form controls, tap
 * Create, and read back the router pages, the record store, the image files and the recorded HTTP
 * requests. The destructor undoes the preference and router state that outlives a test.
 */
#pragma once

#include "application/creation/colours/qr_colour_preferences.h"
#include "application/creation/forms/form_control.h"
#include "application/creation/forms/form_group.h"
#include "application/shell/main_screen_cubit.h"
#include "fakes/scripted_full_screen_ad.h"
#include "fakes/recording_ad_load_service.h"
#include "fakes/fixed_ad_trigger_service.h"
#include "infrastructure/ads/full_screen_ad_state_service_impl.h"
#include "fakes/recording_app_open_ad_functionalities.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/record_image_paths.h"
#include "support/fake_http_server.h"
#include "support/themed_screenshots.h"
#include "ui/creation/code_box_data.h"
#include "ui/creation/code_creation_params.h"
#include "ui/creation/code_creation_screen_model.h"
#include "ui/creation/forms/code_object_form_view.h"
#include "../result/result_screen_fixture.h"

#include <QFile>

#include <stdexcept>

namespace test {

// An interstitial that ends as it is told: it closes or fails when shown.
class ScriptedAd : public ScriptedFullScreenAd {
public:
    // The callback passed in is the request's own close or failure handler, so showing the ad ends
    // it as the real network would.
    explicit ScriptedAd(AdLoadRequest::Callback end)
        : ScriptedFullScreenAd(QStringLiteral("interstitial")), end_(std::move(end)) {}
    // The callback runs synchronously inside show(), so the caller's after-ad path runs before the
    // task completes; an empty callback makes showing a no-op.
    QCoro::Task<> show() override {
        if (end_)
            end_();
        co_return;
    }

private:
    AdLoadRequest::Callback end_;
};

// The ad network as the test chooses it to answer: no ad, an ad that is shown and closed, an ad
// that fails to show, or a failed request.
class ScriptedAds : public test::RecordingAdLoadService {
public:
    // none gives a null ad, error throws from the request, and the other two give an ad whose
    // show() runs the matching callback.
    enum class Outcome { none, shownThenClosed, failedToShow, error };

    QCoro::Task<std::shared_ptr<Ad>> loadAd(AdType, AdLoadRequest request) override {
        // The source is recorded before the outcome is checked, so even a failing request counts;
        // one test expects four sources from four outcomes, including error.
        sources << (request.source ? toString(*request.source) : QString());
        // The throw surfaces through the awaited task, so the screen meets a failed request, not a
        // null ad.
        if (outcome == Outcome::error)
            throw std::runtime_error("ad request failed");
        if (outcome == Outcome::shownThenClosed)
            co_return std::make_shared<ScriptedAd>(request.onCloseAd);
        if (outcome == Outcome::failedToShow)
            co_return std::make_shared<ScriptedAd>(request.onAdFailedToShow);
        co_return std::shared_ptr<Ad>();
    }

    // Read on each request, so a test can change it between screens without rebuilding the
    // container.
    Outcome outcome = Outcome::none;
    // Holds one entry per request, and an empty string when the request carried no source.
    QStringList sources;
};

// The creation screen over the real stores, renderer and REST transport (a local server), with
// the ad network scripted.
class CodeCreationTest : public ResultScreenTest {
protected:
    // The preferences are written before rebuild() so the container is built with remote config
    // off and the REST base URL set to the local server.
    CodeCreationTest() {
        // The backend is reached over REST, at the local server.
        const auto preferences = locator.get<LocalStorageService>();
        preferences->writeInMemory(QStringLiteral("REMOTE_CONFIG_ACTIVE"), false);
        preferences->writeInMemory(QStringLiteral("PERSISTENT_MAP"),
                                   ValueMap{{QStringLiteral("rest_base_url"), backend.url(QStringLiteral("/api")).toString()}});
        rebuild();
    }
    // The container anew, with the scripted ad network; `first` registers before everything else.
    void rebuild(const std::function<void()>& first = nullptr) {
        // Clearing the locator first lets every registration below replace whatever an earlier
        // build left behind.
        locator.reset();
        if (first)
            first();
        // These overrides are handed to buildContainer, so the ad services are the scripted and
        // fixed fakes rather than live ones.
        test::waitFor(buildContainer([this] {
            // The same ads object is registered on every rebuild, so its outcome and recorded
            // sources carry across rebuilds within one test.
            locator.registerSingleton<AdLoadService>(ads);
            locator.registerLazySingleton<FullScreenAdStateService>(
                [this] { return std::make_shared<FullScreenAdStateServiceImpl>(analytics); });
            locator.registerLazySingleton<AppOpenAdFunctionalities>(
                [] { return std::make_shared<test::RecordingAppOpenAdFunctionalities>(); });
            locator.registerLazySingleton<AdTriggerService>([] { return std::make_shared<test::FixedAdTriggerService>(); });
        }));
        // Session flags are reset so that first-time prompts in one build do not change what the
        // next screen does.
        test::waitFor(locator.get<SessionStorageService>()->resetSessionFlags());
        storage = locator.get<LocalStorageService>();
        // Written in memory only, like the two colour keys below, so each build starts with no
        // stored foreground or background colour.
        storage->writeInMemory(QStringLiteral("VERSION_QUOTA"), 0);
        storage->writeInMemory(QrColourPreferences::foregroundKey, Value());
        storage->writeInMemory(QrColourPreferences::backgroundKey, Value());
    }
    // AppRouter is a process-wide instance, so every root page is popped here and the next test
    // starts with an empty stack.
    ~CodeCreationTest() override {
        // The preference store outlives the test: the app's remote values count again.
        storage->writeInMemory(QStringLiteral("REMOTE_CONFIG_ACTIVE"), Value());
        storage->writeInMemory(QStringLiteral("PERSISTENT_MAP"), Value());
        AppRouter& router = AppRouter::instance();
        while (!router.rootPages().isEmpty())
            router.pop();
        // Lets the router's queued work and deferred deletions run before the next fixture is
        // built.
        QCoreApplication::processEvents();
    }

    // Loads the creation screen of the kind as the router would, with the window's sheet, dialog
    // and toast hosts over it.
    bool openCreation(CodeObjectDataType type, int width = 390) {
        // The params carry the kind and its menu icon, just as the menu passes them when it
        // navigates.
        const CodeCreationParams params{type, CodeBoxData::of(type).icon};
        const bool loaded = harness.load(QUrl(QStringLiteral("qrc:/app/ui/creation/CodeCreationScreen.qml")),
                                         {{QStringLiteral("pageLocation"), QStringLiteral("/code-creation-menu/code-creation")},
                                          {QStringLiteral("pageExtra"), QVariant::fromValue(params)}});
        EXPECT_TRUE(loaded) << harness.errors().join('\n').toStdString();
        if (!loaded)
            return false;
        // Only one window shows sheets: the host of an earlier screen goes.
        delete overlays_;
        // The overlay hosts come from inline QML so that sheets and toasts have somewhere to
        // appear on a screen loaded without the app window.
        QQmlComponent component(&harness.engine());
        component.setData("import QtQuick\nimport \"qrc:/app/ui/creation/colours\"\nimport \"qrc:/app/ui/widgets\"\n"
                          "Item { anchors.fill: parent\n ColorSelectionBottomSheetHost {}\n CommonToastHost {}\n}\n",
                          QUrl(QStringLiteral("qrc:/tests/creation_overlays.qml")));
        overlays_ = qobject_cast<QQuickItem*>(component.create());
        EXPECT_NE(overlays_, nullptr) << component.errorString().toStdString();
        if (!overlays_)
            return false;
        // The overlay is both owned by and drawn inside the loaded root, so it is deleted with the
        // screen and fills the same area.
        overlays_->setParent(harness.root());
        overlays_->setParentItem(qobject_cast<QQuickItem*>(harness.root()));
        // The window and root are both sized to width × 844, so layout checks measure against a
        // phone-sized page; 390 is the default width.
        harness.window()->resize(width, 844);
        qobject_cast<QQuickItem*>(harness.root())->setSize(QSizeF(width, 844));
        settle();
        return true;
    }

    // Returns null when the screen has not loaded, so formView() also returns null instead of
    // dereferencing it.
    CodeCreationScreenModel* model() const {
        return harness.find<CodeCreationScreenModel>(QStringLiteral("codeCreationModel"));
    }
    CodeObjectFormView* formView() const { return model() ? model()->formView() : nullptr; }
    FormControl& control(const QString& name) const { return formView()->form()->control(name); }
    // Touching the control after setting its text makes its validation error visible, as typing in
    // the field would.
    void enter(const QString& name, const QString& text) {
        control(name).setText(text);
        control(name).markAsTouched();
    }

    void tapCreate() { tap(QStringLiteral("creationCreateButton")); }
    // Waits for the router to reach the result route, not for any widget, so it also holds when
    // the screen goes there on its own.
    bool resultShown() const {
        return test::waitUntil([] { return AppRouter::instance().location() == QLatin1String("/code-result"); });
    }
    // Counts result pages on the root stack; a value above one would show that one Create pushed
    // the result twice.
    int resultPages() const {
        int count = 0;
        for (const QVariant& page : AppRouter::instance().rootPages())
            count += page.toMap().value(QStringLiteral("location")).toString() == QLatin1String("/code-result");
        return count;
    }
    // The newest root page is taken to be the result, so call this only after resultShown() has
    // succeeded.
    CodeResultParams shownResult() const {
        return AppRouter::instance().rootPages().last().toMap().value(QStringLiteral("extra")).value<CodeResultParams>();
    }
    QList<std::shared_ptr<const CodeObject>> created() const {
        return test::waitFor(locator.get<CreateRecordRepository>()->readAll());
    }
    // Returns an empty array when the image file cannot be opened, which makes a later decode of
    // it fail.
    QByteArray imageOf(const Uuid& id) const {
        QFile file(RecordImagePaths::codeImage(locator.get<PlatformIOProvider>()->path(), id));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Picks out only the URL-saving calls, matching on the end of the path so that the base path
    // from the constructor does not matter.
    QList<RecordedRequest> qrUrlCalls() const {
        QList<RecordedRequest> found;
        for (const auto& request : backend.requests())
            if (request.url.path().endsWith(QLatin1String("/saveQrCodeUrl")))
                found << request;
        return found;
    }

    void saveCreationScreenshots(const QString& name) {
        // The theme cubit is captured once, and each saved screenshot switches it to the mode it
        // is given.
        const auto apply = [theme = locator.get<ThemeCubit>()](ThemeMode mode) { theme->setValue(mode); };
        test::saveThemedScreenshots(harness, apply, QStringLiteral("creation"), name, std::chrono::milliseconds(150));
    }

    // Created with the fixture and outlives every rebuild(); a test sets outcome on it before
    // tapping Create.
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<LocalStorageService> storage;
    FakeHttpServer backend;
};

}  // namespace test
