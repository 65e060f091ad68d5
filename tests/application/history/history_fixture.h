/*
 * Sets up history tests over the real record stores in a temporary folder. Each test starts from a
 * fresh service locator with the view factories and localization registered, the en_US messages
 * loaded and the main screen on the history tab, all before any state holder exists. scan and
 * create save a code into the scanned or created store and block until it is written, so a holder
 * built afterwards reads it. collaborators bundles those stores with a scripted product lookup, a
 * recording error log and the main screen cubit, so tests can inspect what the holder looked up,
 * logged and did to the tab bar.
 */
#pragma once

#include "application/history/history_screen_bloc.h"
#include "application/history/history_store_failures.h"
#include "application/shell/main_screen_cubit.h"
#include "core/async/completer.h"
#include "core/di/service_locator.h"
#include "domain/codes/barcode.h"
#include "domain/codes/text_code.h"
#include "domain/products/retrieve_product_from_barcode.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/storage/record_store.h"
#include "resources/l10n/l10n_registrations.h"
#include "resources/l10n/s.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/codes/view_factories_registrations.h"

#include <gtest/gtest.h>

#include <functional>

namespace test {

// Answers product lookups with what the test gives it, once `held` is settled when one is set.
class ScriptedProductLookup : public RetrieveProductFromBarcode {
public:
    // Gets the barcode being refreshed; what it returns or throws becomes the lookup's outcome. A
    // test sets it before any refresh reaches the lookup, since calling an empty std::function
    // throws std::bad_function_call.
    std::function<std::shared_ptr<const Barcode>(std::shared_ptr<const Barcode>)> answer;
    // When set, each lookup waits until this completer is completed, so a test can keep the state
    // holder busy in the middle of a refresh.
    std::shared_ptr<Completer> held;
    // Counted before the wait, so a test can see that a lookup has started while it is still held.
    int calls = 0;

    QCoro::Task<std::shared_ptr<const Barcode>> execute(std::shared_ptr<const Barcode> barcode) override {
        ++calls;
        if (held)
            co_await Completer::future(held);
        co_return answer(std::move(barcode));
    }
};

// Creation and last-update dates start equal, so a later update shows as a lastUpdateDate above
// the creation date.
inline CodeObjectCommon historyCommon(const QString& id, DateTime created, bool favorite = false,
                                      EncodingType encoding = EncodingType::qr) {
    return CodeObjectCommon{.id = Uuid(id),
                            .encodingType = encoding,
                            .creationDate = created,
                            .lastUpdateDate = created,
                            .isFavorite = favorite};
}

inline std::shared_ptr<const CodeObject> text(const QString& id, const QString& content, DateTime created,
                                              bool favorite = false) {
    return std::make_shared<TextCode>(historyCommon(id, created, favorite), content);
}

// The real stores in a temporary folder, the real view factory with the en_US messages, and a
// history state holder over them.
class HistoryFixture : public ::testing::Test {
protected:
    HistoryFixture() {
        // Reset before registering so each test starts from an empty locator; the destructor
        // resets again so no registration reaches the next test.
        ServiceLocator::instance().reset();
        registerViewFactories(ServiceLocator::instance());
        registerL10n(ServiceLocator::instance());
        // Blocks until the messages are loaded, since the real view factory builds record titles
        // with them.
        test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
        mainScreen->setScreen(TabScreen::history);
    }
    ~HistoryFixture() override { ServiceLocator::instance().reset(); }

    void scan(const std::shared_ptr<const CodeObject>& code) { test::waitFor(store.scans->save(code)); }
    void create(const std::shared_ptr<const CodeObject>& code) { test::waitFor(store.creations->save(code)); }

    HistoryScreenBloc::Collaborators collaborators() {
        // Each call makes a new view factory and a new HistoryStoreFailures, so failures are
        // shared between holders only when a test passes the same tracker itself.
        return {store.scans, store.creations, std::make_shared<ViewCodeObjectFactory>(), lookup, errorLog,
                mainScreen, std::make_shared<HistoryStoreFailures>()};
    }

    // Declared before store, so the folder exists when the store opens on its path and is removed
    // only after the store is destroyed.
    TempFolder folder;
    RecordStore store{folder.path()};
    std::shared_ptr<ScriptedProductLookup> lookup = std::make_shared<ScriptedProductLookup>();
    std::shared_ptr<RecordingErrorLog> errorLog = std::make_shared<RecordingErrorLog>();
    std::shared_ptr<MainScreenCubit> mainScreen = std::make_shared<MainScreenCubit>();
};

}  // namespace test
