// Twenty scanned food products whose stored picture and code image are each a 5600 × 5600 picture
// of one kind (PNGs of every kind, JPEGs, GIF, WebP), in the app's own container with a fresh home,
// offscreen: the peak memory of a visit to the History, which shows their rows, and of then opening
// the first of them (its product card), for each kind. Each prints the resident memory before it
// and the peak during it.
#include "core/di/configure_dependencies.h"
#include "domain/storage/scan_record_repository.h"
#include "gui_benchmark_main.h"
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_cache.h"
#include "infrastructure/storage/record_image_paths.h"
#include "infrastructure/storage/sample_records.h"
#include "picture_memory.h"
#include "resources/l10n/localizations.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/result/code_result_params.h"
#include "ui/shell/app_router.h"
#include "ui/shell/shell_qml_types.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

constexpr int productCount = 20;

// The pictures of record files that the window shows: all loaded or failed, none still loading.
bool recordPicturesSettled(QQuickItem* item, int& shown) {
    if (item->inherits("QQuickImage") && item->property("source").toUrl().scheme() == QLatin1String("image")) {
        const QString host = item->property("source").toUrl().host();
        for (const auto provider : {RecordImageCache::IOCodeObject, RecordImageCache::IOBarcodeProduct}) {
            if (host != RecordImageCache::providerName(provider).toLower())
                continue;
            if (item->property("status").toInt() == 2)  // Image.Loading
                return false;
            ++shown;
        }
    }
    for (QQuickItem* child : item->childItems()) {
        if (!recordPicturesSettled(child, shown))
            return false;
    }
    return true;
}

bool settled(QQuickWindow& window) {
    int shown = 0;
    return recordPicturesSettled(window.contentItem(), shown) && shown > 0;
}

// The app's container over a home of its own, holding the twenty products.
class App {
public:
    App() {
        qputenv("HOME", home_.path().toUtf8());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(variable);
        auto& locator = ServiceLocator::instance();
        test::waitFor(configureDependencies(locator));
        Localizations::exposeToQml();
        test::waitFor(Localizations::instance().loadPreferred());
        exposeShellToQml(engine);

        const auto scans = locator.get<ScanRecordRepository>();
        for (int i = 0; i < productCount; ++i) {
            const QString id = QStringLiteral("product-%1").arg(i);
            auto barcode = test::barcode(id, test::foodProduct(id));
            test::waitFor(scans->save(barcode));
            products.push_back(std::move(barcode));
        }
    }

    // Every product's stored picture and code image become the picture, shown anew.
    void usePictures(const QByteArray& picture) {
        const QString library = ServiceLocator::instance().get<PlatformIOProvider>()->path();
        for (const auto& product : products) {
            PrivateFiles::write(RecordImagePaths::productImage(library, product->id()), picture);
            PrivateFiles::write(RecordImagePaths::codeImage(library, product->id()), picture);
            RecordImageCache::instance().evict(RecordImageCache::IOCodeObject, product->id());
            RecordImageCache::instance().evict(RecordImageCache::IOBarcodeProduct, product->id());
        }
    }
    ~App() {
        history.reset();
        ServiceLocator::instance().reset();
    }

    // The QML, in a phone-sized window of its own, once every record picture it shows is decoded;
    // null when that takes longer than any visit would.
    std::unique_ptr<QQuickWindow> show(const QByteArray& qml, const QVariantMap& properties = {}) {
        auto window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/bench/screen.qml")));
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        if (!item)
            qFatal("%s", qPrintable(component.errorString()));
        item->setParent(window.get());
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(390, 844));
        window->show();
        if (!test::waitUntil([&] { return settled(*window); }, std::chrono::minutes(2)))
            return nullptr;
        return window;
    }

private:
    QTemporaryDir home_;

public:
    QQmlApplicationEngine engine;
    std::vector<std::shared_ptr<const CodeObject>> products;
    // Open beneath the product card, as after a tap on its first row.
    std::unique_ptr<QQuickWindow> history;
};

std::unique_ptr<App> shared;

App& app() {
    if (!shared)
        shared = std::make_unique<App>();
    return *shared;
}

void report(benchmark::State& state, double before) {
    state.counters["resident_before_MB"] = before;
    state.counters["peak_memory_MB"] = peakMemoryMB();
}

void BM_HistoryOfLargeProductPictures(benchmark::State& state) {
    App& shown = app();
    const PictureKind& kind = pictureKinds[state.range(0)];
    state.SetLabel(kind.name);
    shown.history.reset();
    shown.usePictures(kind.make());
    AppRouter::instance().go(QStringLiteral("/history"));
    resetPeakMemory();
    const double before = statusMB("VmRSS");
    for (auto _ : state) {
        shown.history = shown.show("import QtQuick\nimport \"qrc:/app/ui/history\"\nHistoryScreen {}\n");
        if (!shown.history)
            state.SkipWithError("the rows' pictures did not load");
    }
    report(state, before);
}
BENCHMARK(BM_HistoryOfLargeProductPictures)->DenseRange(0, pictureKindCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpeningALargeProductPicture(benchmark::State& state) {
    App& shown = app();
    const PictureKind& kind = pictureKinds[state.range(0)];
    state.SetLabel(kind.name);
    shown.usePictures(kind.make());
    CodeResultParams params;
    params.codeObjectView = ServiceLocator::instance().get<ViewCodeObjectFactory>()->execute(
        shown.products.front(), CodeObjectDataSource::scanned);
    resetPeakMemory();
    const double before = statusMB("VmRSS");
    for (auto _ : state) {
        const auto card = shown.show("import QtQuick\nimport \"qrc:/app/ui/result\"\nCodeResultScreen {}\n",
                                     {{QStringLiteral("pageLocation"), QStringLiteral("/code-result")},
                                      {QStringLiteral("pageExtra"), QVariant::fromValue(params)}});
        if (!card)
            state.SkipWithError("the card's pictures did not load");
    }
    report(state, before);
}
BENCHMARK(BM_OpeningALargeProductPicture)->DenseRange(0, pictureKindCount - 1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarksInGuiApplication(argc, argv, [] { shared.reset(); });
}
