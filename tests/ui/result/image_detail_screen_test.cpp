/*
 * Tests the image detail screen, loaded from ImageDetailScreen.qml with an ImageDetailParams as
 * its pageExtra, together with the DoubleTapZoom and PictureZoom helpers. With QR params it checks
 * the code box size at two window heights, the action callback and exports from each record store.
 * With barcode params, product pictures come from a FakeHttpServer. The tests then check
 * thumbnails, placeholders for failing links, a retry when the detail is reopened, and that only
 * pictures shown in the thumbnail strip are fetched. They also check the code image standing in
 * for an oversized stored picture, and that zoom is ignored when there are no pictures.
 */
#include "infrastructure/storage/platform_io_provider.h"
#include "infrastructure/storage/private_files.h"
#include "infrastructure/storage/record_image_paths.h"
#include "result_screen_fixture.h"
#include "support/encoded_picture.h"
#include "support/fake_http_server.h"
#include "support/large_picture.h"
#include "support/wheel_scrolling.h"
#include "ui/flows/drawn_check.h"
#include "ui/result/double_tap_zoom.h"
#include "ui/result/image_detail_params.h"
#include "ui/result/image_detail_screen_model.h"
#include "ui/result/picture_zoom.h"

#include <QImage>
#include <QTest>

namespace {

using namespace std::chrono_literals;
using test::ResultScreenTest;

// A 40×40 image filled with one colour and encoded by test::encoded. The fake servers send it as
// image/png.
QByteArray pngOf(QColor colour) {
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(colour);
    return test::encoded(image);
}

class ImageDetailScreenTest : public ResultScreenTest {
protected:
    // Loads the screen with the params as pageExtra, failing the test with the harness errors when
    // loading fails, then resizes. The default height is 844.
    bool openDetail(const ImageDetailParams& params, int height = 844) {
        const bool loaded = harness.load(QUrl(QStringLiteral("qrc:/app/ui/result/ImageDetailScreen.qml")),
                                         {{QStringLiteral("pageExtra"), QVariant::fromValue(params)}});
        EXPECT_TRUE(loaded) << harness.errors().join('\n').toStdString();
        resize(height);
        return loaded;
    }
    // Sets the window to 390 px wide and resizes the root item as well. The root item does not
    // follow the window here. Settling lets the layout reflect the new height before any check.
    void resize(int height) {
        harness.window()->resize(390, height);
        qobject_cast<QQuickItem*>(harness.root())->setHeight(height);
        settle();
    }
    // Looked up by object name on each call, so it finds the model of whichever detail was loaded
    // last.
    ImageDetailScreenModel* model() const { return harness.find<ImageDetailScreenModel>(QStringLiteral("imageDetailModel")); }
};

TEST_F(ImageDetailScreenTest, TheCodeImageBoxIsSmallerOnShortScreens) {
    const auto code = scan(QStringLiteral("https://example.com"));
    int actions = 0;
    // The QR params carry the record id, its source, an action callback that counts taps, and the
    // action's label.
    ASSERT_TRUE(openDetail({ImageDetailQrParams{code->id(), CodeObjectDataSource::scanned, [&actions] { ++actions; },
                                                QStringLiteral("Open link")}},
                           667));
    auto* box = item(QStringLiteral("imageDetailBox"));
    auto* image = item(QStringLiteral("imageDetailCode"));
    // At 667 px tall the box is 232 px high and the code sits 20 px down.
    EXPECT_EQ(box->height(), 232);
    EXPECT_EQ(image->y(), 20);
    saveScreenshots(QStringLiteral("image_detail_qr_667"));
    resize(844);
    // At 844 px the box is 292 px and the code sits 40 px down with height 292 - 80 = 212, leaving
    // 40 px above and below.
    EXPECT_EQ(box->height(), 292);
    EXPECT_EQ(image->y(), 40);
    EXPECT_EQ(image->height(), 292 - 80);
    // Status 1 is Image.Ready. The decode-size check is meaningful only once the picture has
    // loaded.
    ASSERT_TRUE(test::waitUntil([&] { return image->property("status").toInt() == 1; }));
    EXPECT_TRUE(test::recordPicturesDecodedToTheirSize(harness.window()));

    tap(QStringLiteral("imageDetailAction"));
    EXPECT_EQ(actions, 1);
    saveScreenshots(QStringLiteral("image_detail_qr"));
}

TEST_F(ImageDetailScreenTest, ExportsShareTheRecordFromItsStoreWithTheirTitleAndToast) {
    const auto scanned = scan(QStringLiteral("https://example.com/scanned"));
    ASSERT_TRUE(openDetail({ImageDetailQrParams{scanned->id(), CodeObjectDataSource::scanned, {}, QStringLiteral("Open")}}));
    // Exporting a scanned record as an image gives a .jpeg file. Its leading bytes are checked
    // too, so the name alone is not trusted.
    tap(QStringLiteral("exportOption_image"));
    ASSERT_TRUE(test::waitUntil([&] { return !sheet->requests.isEmpty(); }));
    ASSERT_EQ(sheet->contents.size(), 1);
    EXPECT_TRUE(sheet->contents.firstKey().endsWith(QStringLiteral(".jpeg"))) << sheet->contents.firstKey().toStdString();
    EXPECT_TRUE(sheet->contents.first().startsWith("\xFF\xD8"));
    EXPECT_TRUE(test::waitUntil([] { return ToastPresenter::instance().message() == QStringLiteral("Saved to library"); }));
    const auto shared = events(QStringLiteral("share_result"));
    ASSERT_EQ(shared.size(), 1);
    EXPECT_EQ(shared.first().parameters->value("scan_result_sharing_option"), Value("image"));
    EXPECT_EQ(shared.first().parameters->value("scan_result_code_type_shared"), Value("QR"));
    ASSERT_TRUE(test::waitUntil([&] { return !events(QStringLiteral("show_rating_modal")).isEmpty(); }));
    EXPECT_EQ(events(QStringLiteral("show_rating_modal")).first().parameters->value("rating_modal_trigger"),
              Value("Export read code"));

    sheet->contents.clear();
    tap(QStringLiteral("exportOption_csv"));
    // requests are not cleared between exports, only contents, so the CSV export is the second
    // request.
    ASSERT_TRUE(test::waitUntil([&] { return sheet->requests.size() == 2; }));
    ASSERT_EQ(sheet->contents.size(), 1);
    EXPECT_TRUE(sheet->contents.firstKey().endsWith(QStringLiteral(".csv"))) << sheet->contents.firstKey().toStdString();
    EXPECT_TRUE(sheet->contents.first().contains("https://example.com/scanned"));
    EXPECT_TRUE(test::waitUntil([] { return ToastPresenter::instance().message() == QStringLiteral("Success"); }));

    // Reopening the detail for a memory record reads it from its own store. The text export is the
    // third request overall.
    const auto batch = scan(QStringLiteral("https://example.com/batch"), CodeObjectDataSource::memory);
    ASSERT_TRUE(openDetail({ImageDetailQrParams{batch->id(), CodeObjectDataSource::memory, {}, QStringLiteral("Open")}}));
    sheet->contents.clear();
    tap(QStringLiteral("exportOption_text"));
    ASSERT_TRUE(test::waitUntil([&] { return sheet->requests.size() == 3; }));
    ASSERT_EQ(sheet->contents.size(), 1);
    EXPECT_TRUE(sheet->contents.firstKey().endsWith(QStringLiteral(".txt"))) << sheet->contents.firstKey().toStdString();
    EXPECT_TRUE(sheet->contents.first().contains("https://example.com/batch"));
}

TEST(DoubleTapZoomTest, ZoomsInAboutTheTappedPointAndOutWhenZoomed) {
    // From the identity transform, a double tap at (100, 40) scales by 2.5 and translates by -(2.5
    // - 1) × point = (-150, -60). This keeps the tapped point where it was.
    const QTransform in = DoubleTapZoom::target(QTransform(), QPointF(100, 40));
    EXPECT_EQ(in, QTransform(2.5, 0, 0, 2.5, -150, -60));
    EXPECT_EQ(in.map(QPointF(100, 40)), QPointF(100, 40));
    // From a zoomed transform, a double tap anywhere returns to the identity.
    EXPECT_TRUE(DoubleTapZoom::target(in, QPointF(10, 10)).isIdentity());
    // At 0.5 every matrix entry is halfway: scale 1 + 1.5 × 0.5 = 1.75 and translation (-75, -30).
    EXPECT_EQ(DoubleTapZoom::interpolate(QTransform(), in, 0.5), QTransform(1.75, 0, 0, 1.75, -75, -30));
}

TEST(PictureZoomTest, ADoubleTapAnimatesAndALockedZoomStaysStill) {
    PictureZoom zoom;
    zoom.doubleTap(100, 40);
    // The zoom is animated, so the test waits for the final scale. Its translation then matches
    // the -150 that DoubleTapZoom computes for x = 100.
    ASSERT_TRUE(test::waitUntil([&] { return zoom.scale() == 2.5; })) << zoom.scale();
    EXPECT_DOUBLE_EQ(zoom.translateX(), -150);
    zoom.doubleTap(5, 5);
    ASSERT_TRUE(test::waitUntil([&] { return zoom.transform().isIdentity(); }));

    // With the zoom locked, neither a double tap nor a pinch may move it. The wait of the
    // animation time plus 60 ms gives any movement time to show.
    zoom.setLockZoom(true);
    zoom.doubleTap(100, 40);
    zoom.pinchBy(2, 10, 10);
    QTest::qWait(PictureZoom::animationMilliseconds + 60);
    EXPECT_TRUE(zoom.transform().isIdentity());
}

TEST_F(ImageDetailScreenTest, ProductPicturesComeFromTheNetworkWithThumbnailsAndZoom) {
    test::FakeHttpServer pictures;
    const QByteArray green = pngOf(Qt::green);
    // /missing.png answers 404. Every other path gets the green picture.
    pictures.setHandler([green](const test::RecordedRequest& request) {
        if (request.url.path() == QLatin1String("/missing.png"))
            return test::FakeResponse{404, {}, "gone", {}, -1};
        return test::FakeResponse{200, {{"Content-Type", "image/png"}}, green, {}, -1};
    });
    const auto barcode = scan(QStringLiteral("4006381333931"), CodeObjectDataSource::scanned, CodeSymbologies::EAN_13);
    int marketplace = 0;
    // Three links and a marketplace callback. The code picture comes first, so the links become
    // thumbnails 1 to 3.
    ASSERT_TRUE(openDetail({ImageDetailBarcodeParams{
        barcode->id(), CodeObjectDataSource::scanned,
        {pictures.url(QStringLiteral("/front.png")).toString(), pictures.url(QStringLiteral("/back.png")).toString(),
         pictures.url(QStringLiteral("/missing.png")).toString()},
        [&marketplace] { ++marketplace; }, {}, false}}));

    EXPECT_TRUE(item(QStringLiteral("thumbnailStrip"))->isVisible());
    EXPECT_TRUE(item(QStringLiteral("thumbnail3")));
    auto* zoomView = item(QStringLiteral("zoomView"));
    // A double click at (100, 100) in the zoom view zooms in to 2.5.
    QTest::mouseDClick(harness.window(), Qt::LeftButton, {}, zoomView->mapToScene(QPointF(100, 100)).toPoint());
    EXPECT_TRUE(test::waitUntil([this] { return model()->zoom()->scale() == 2.5; })) << model()->zoom()->scale();
    saveScreenshots(QStringLiteral("image_detail_barcode_zoomed"));

    // Choosing another thumbnail makes it current and resets the zoom to the identity.
    tap(QStringLiteral("thumbnail1"));
    EXPECT_TRUE(test::waitUntil([this] { return model()->currentIndex() == 1; }));
    EXPECT_TRUE(model()->zoom()->transform().isIdentity());
    auto* shown = item(QStringLiteral("shownPicture"));
    EXPECT_TRUE(test::waitUntil([&] { return shown->property("status").toInt() == 1; })) << "Image.Ready";
    saveScreenshots(QStringLiteral("image_detail_barcode"));

    // A link that fails shows the product icon, in the box and on its thumbnail.
    tap(QStringLiteral("thumbnail3"));
    // True when the named item holds a visible, loaded picturePlaceholder.
    const auto placeholderOf = [this](const QString& name) {
        auto* placeholder = item(name)->findChild<QQuickItem*>(QStringLiteral("picturePlaceholder"));
        return placeholder && placeholder->isVisible() && placeholder->property("status").toInt() == 1;
    };
    // For the 404 link, the placeholder replaces the picture both in the zoom view and on the
    // thumbnail. Neither the shown picture nor the code-image fallback is visible.
    EXPECT_TRUE(test::waitUntil([&] { return placeholderOf(QStringLiteral("zoomView")); }));
    EXPECT_TRUE(placeholderOf(QStringLiteral("thumbnail3")));
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(harness.find<QQuickItem>(QStringLiteral("fallbackPicture"))->isVisible());
    // All three links were requested at least once, including the one that failed.
    EXPECT_EQ(pictures.requests().size() >= 3, true);
    saveScreenshots(QStringLiteral("image_detail_barcode_placeholder"));

    ASSERT_TRUE(test::drawnAndUsable(harness.window(), item(QStringLiteral("marketplaceButton"))));
    tap(QStringLiteral("marketplaceButton"));
    EXPECT_EQ(marketplace, 1);
}

// A picture whose server was down, or failing for a while, shows the product icon; once the server
// is back, the image detail opened again draws it, in the box and on its thumbnail. A picture
// that was shown is not fetched again.
TEST_F(ImageDetailScreenTest, APictureThatFailedForAWhileIsDrawnWhenTheDetailIsOpenedAgain) {
    // The pictures server is either not listening at all or answering 503 until back is set.
    const struct {
        const char* name;
        bool down;
    } outages[] = {{"the server down", true}, {"the server answering 503", false}};
    const QByteArray green = pngOf(Qt::green);
    test::FakeHttpServer steady;
    // A second server that always answers, for the second link. Its request count shows whether a
    // picture that was already drawn is fetched again.
    steady.setHandler([blue = pngOf(Qt::blue)](const test::RecordedRequest&) {
        return test::FakeResponse{200, {{"Content-Type", "image/png"}}, blue, {}, -1};
    });
    const auto barcode = scan(QStringLiteral("4006381333931"), CodeObjectDataSource::scanned, CodeSymbologies::EAN_13);
    const auto showsPlaceholder = [this](const QString& name) {
        auto* placeholder = item(name)->findChild<QQuickItem*>(QStringLiteral("picturePlaceholder"));
        return placeholder && placeholder->isVisible() && placeholder->property("status").toInt() == 1;
    };
    const auto drawnPicture = [this](const QString& name) {
        auto* picture = harness.find<QQuickItem>(name);
        return picture && picture->isVisible() && picture->property("status").toInt() == 1 &&
               picture->property("implicitWidth").toReal() > 0;
    };
    for (const auto& outage : outages) {
        SCOPED_TRACE(outage.name);
        test::FakeHttpServer pictures;
        bool back = false;
        pictures.setHandler([&](const test::RecordedRequest&) {
            return back ? test::FakeResponse{200, {{"Content-Type", "image/png"}}, green, {}, -1}
                        : test::FakeResponse{503, {}, "busy", {}, -1};
        });
        if (outage.down)
            pictures.stopListening();
        const QString link = pictures.url(QStringLiteral("/front.png")).toString();
        // The steady link's path differs between the two outages.
        const QString steadyLink = steady.url(QStringLiteral("/%1.png").arg(outage.down)).toString();
        // The params hold the record, its source and two links. The first link goes to the failing
        // server and the second to the steady one.
        const ImageDetailParams params{ImageDetailBarcodeParams{
            barcode->id(), CodeObjectDataSource::scanned, {link, steadyLink}, {}, {}, false}};

        ASSERT_TRUE(openDetail(params));
        // On the first open, thumbnail 1 and the zoom view show the placeholder, while thumbnail 2
        // draws from the steady server.
        tap(QStringLiteral("thumbnail1"));
        EXPECT_TRUE(test::waitUntil([&] { return showsPlaceholder(QStringLiteral("zoomView")); }));
        EXPECT_TRUE(test::waitUntil([&] { return showsPlaceholder(QStringLiteral("thumbnail1")); }));
        ASSERT_TRUE(test::waitUntil([&] { return drawnPicture(QStringLiteral("thumbnailPicture2")); }));
        // The steady server's request count after the first open. The second open must not add to
        // it.
        const qsizetype steadyFetches = steady.requests().size();

        // back is captured by reference, so the running handler serves the green picture from now
        // on. A stopped server must also listen again.
        back = true;
        if (outage.down) {
            ASSERT_TRUE(pictures.listenAgain());
        }
        // Reopening the detail retries the link that failed. Now the picture and its thumbnail
        // draw, and the placeholder is gone.
        ASSERT_TRUE(openDetail(params));
        tap(QStringLiteral("thumbnail1"));
        EXPECT_TRUE(test::waitUntil([&] { return drawnPicture(QStringLiteral("shownPicture")); }));
        EXPECT_TRUE(test::waitUntil([&] { return drawnPicture(QStringLiteral("thumbnailPicture1")); }));
        EXPECT_FALSE(showsPlaceholder(QStringLiteral("zoomView")));
        auto* shown = item(QStringLiteral("shownPicture"));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), item(QStringLiteral("zoomView"))));
        const QPoint middle = shown->mapToScene(QPointF(shown->width() / 2, shown->height() / 2)).toPoint();
        // The pixel at the centre of the shown picture in a grab of the window must be the served
        // green, not the placeholder.
        EXPECT_EQ(harness.window()->grabWindow().pixelColor(middle).name(), QColor(Qt::green).name());
        ASSERT_TRUE(test::waitUntil([&] { return drawnPicture(QStringLiteral("thumbnailPicture2")); }));
        // Thumbnail 2 drew again without a new request to the steady server.
        EXPECT_EQ(steady.requests().size(), steadyFetches);
    }
}

// Forty pictures: the strip fetches the thumbnails in view and the one beside them, and shows its
// later thumbnails to a drag, the wheel and the keys (one stop, Right walking it, Enter showing
// the outlined picture).
TEST_F(ImageDetailScreenTest, TheThumbnailStripFetchesWhatItShowsAndReachesItsLaterThumbnails) {
    test::FakeHttpServer pictures;
    const QByteArray green = pngOf(Qt::green);
    pictures.setHandler([green](const test::RecordedRequest&) {
        return test::FakeResponse{200, {{"Content-Type", "image/png"}}, green, {}, -1};
    });
    QStringList links;
    // 40 links, /0.png to /39.png. The code picture is thumbnail 0, so link i is thumbnail i + 1.
    for (int i = 0; i < 40; ++i)
        links << pictures.url(QStringLiteral("/%1.png").arg(i)).toString();
    const auto barcode = scan(QStringLiteral("4006381333931"), CodeObjectDataSource::scanned, CodeSymbologies::EAN_13);
    ASSERT_TRUE(openDetail({ImageDetailBarcodeParams{barcode->id(), CodeObjectDataSource::scanned, links, {}, {}, false}}));
    const auto fetched = [&] {
        QStringList paths;
        for (const auto& request : pictures.requests())
            paths << request.url.path();
        return paths;
    };
    const auto thumbnail = [this](int index) {
        return harness.find<QQuickItem>(QStringLiteral("thumbnail%1").arg(index));
    };
    const auto thumbnailShown = [&](int index) {
        auto* picture = harness.find<QQuickItem>(QStringLiteral("thumbnailPicture%1").arg(index));
        // Status 1 is Image.Ready.
        return picture && picture->property("status").toInt() == 1;  // Image.Ready
    };
    // The code picture and three links in view, the fourth beside them.
    ASSERT_TRUE(test::waitUntil(
        [&] { return thumbnailShown(1) && thumbnailShown(2) && thumbnailShown(3) && thumbnailShown(4); }));
    settle();
    // Right after opening, exactly the first four links have been fetched. Sorting removes any
    // dependence on the order of requests.
    QStringList firstFetched = fetched();
    firstFetched.sort();
    EXPECT_EQ(firstFetched, (QStringList{QStringLiteral("/0.png"), QStringLiteral("/1.png"), QStringLiteral("/2.png"),
                                         QStringLiteral("/3.png")}));

    auto* strip = item(QStringLiteral("thumbnailList"));
    const QPoint middle = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2)).toPoint();
    // Drags from 150 px right of the strip's centre to 150 px left of it, in 15 moves of 20 px, 16
    // ms apart.
    QTest::mousePress(harness.window(), Qt::LeftButton, {}, middle + QPoint(150, 0));
    for (int step = 1; step <= 15; ++step)
        QTest::mouseMove(harness.window(), middle + QPoint(150 - 20 * step, 0), 16);
    // Held still before the release: the strip stays where the drag left it instead of flinging on
    // past thumbnail 6, which a check made during the fling would have to catch in passing.
    QTest::mouseMove(harness.window(), middle - QPoint(150, 0), 200);
    QTest::mouseRelease(harness.window(), Qt::LeftButton, {}, middle - QPoint(150, 0), 16);
    // Thumbnail 6 must then be wholly inside the strip and loaded.
    EXPECT_TRUE(test::waitUntil([&] { return test::whollyInside(thumbnail(6), strip) && thumbnailShown(6); }));

    // Up to 40 wheel notches of -120, stopping once thumbnail 14 is wholly inside the strip.
    for (int turns = 0; turns < 40 && !test::whollyInside(thumbnail(14), strip); ++turns) {
        test::turnWheel(strip, -120);
        settle();
    }
    EXPECT_TRUE(test::whollyInside(thumbnail(14), strip));
    EXPECT_TRUE(test::waitUntil([&] { return thumbnailShown(14); }));

    QQuickWindow* window = harness.window();
    // Up to six Tab presses, stopping once the strip has active focus.
    for (int presses = 0; presses < 6 && !strip->hasActiveFocus(); ++presses)
        QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(strip->hasActiveFocus());
    // After 25 Right presses, thumbnail 25 must come into view. The focus outline must be drawn on
    // the strip.
    for (int presses = 0; presses < 25; ++presses)
        QTest::keyClick(window, Qt::Key_Right);
    ASSERT_TRUE(test::waitUntil([&] { return test::whollyInside(thumbnail(25), strip); }));
    EXPECT_TRUE(test::keysShownOn(window, strip));
    // Return shows the outlined picture, so the current index becomes 25 and its picture loads.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(model()->currentIndex(), 25);
    auto* shown = item(QStringLiteral("shownPicture"));
    EXPECT_TRUE(test::waitUntil([&] { return shown->isVisible() && shown->property("status").toInt() == 1; }));
    EXPECT_TRUE(test::waitUntil([&] { return thumbnailShown(25); }));
    EXPECT_TRUE(test::drawnAndUsable(window, thumbnail(25)));
    saveScreenshots(QStringLiteral("image_detail_many_pictures"));

    // A click 38 px down the middle of thumbnail 24 selects it directly.
    QTest::mouseClick(window, Qt::LeftButton, {},
                      thumbnail(24)->mapToScene(QPointF(thumbnail(24)->width() / 2, 38)).toPoint());
    EXPECT_EQ(model()->currentIndex(), 24);

    // Never shown, never fetched.
    EXPECT_FALSE(fetched().contains(QStringLiteral("/39.png")));
}

// A stored picture beyond the pixel cap is refused; the code image stands in, decoded to the box,
// and on its thumbnail.
TEST_F(ImageDetailScreenTest, AStoredPictureTooLargeToDecodeGivesWayToTheCodeImage) {
    const auto barcode = scan(QStringLiteral("4006381333931"), CodeObjectDataSource::scanned, CodeSymbologies::EAN_13);
    // A 9000×9000 picture stored as the record's product image, beyond the pixel cap. The only
    // link answers 404.
    PrivateFiles::write(RecordImagePaths::productImage(locator.get<PlatformIOProvider>()->path(), barcode->id()),
                        test::largePng({9000, 9000}, Qt::darkCyan));
    test::FakeHttpServer pictures;
    pictures.setHandler([](const test::RecordedRequest&) { return test::FakeResponse{404, {}, "gone", {}, -1}; });
    // With the last flag true, the refused stored picture gives way to the code image, shown
    // decoded to the box's size. That image also stands in on thumbnail 0.
    ASSERT_TRUE(openDetail({ImageDetailBarcodeParams{
        barcode->id(), CodeObjectDataSource::scanned, {pictures.url(QStringLiteral("/missing.png")).toString()}, {}, {}, true}}));
    auto* fallback = item(QStringLiteral("fallbackPicture"));
    ASSERT_TRUE(test::waitUntil([&] { return fallback->isVisible() && fallback->property("status").toInt() == 1; }));
    EXPECT_TRUE(test::recordPicturesDecodedToTheirSize(harness.window()));
    auto* thumbnail = item(QStringLiteral("thumbnailFallback0"));
    EXPECT_TRUE(test::waitUntil([&] { return thumbnail->isVisible() && thumbnail->property("status").toInt() == 1; }));
}

TEST_F(ImageDetailScreenTest, ABarcodeWithoutPicturesShowsItsCodeAndIgnoresZoom) {
    const auto barcode = scan(QStringLiteral("4006381333931"), CodeObjectDataSource::scanned, CodeSymbologies::EAN_13);
    // No links and the last flag true, at 667 px tall. Only the code picture remains, so there is
    // no thumbnail strip.
    ASSERT_TRUE(openDetail({ImageDetailBarcodeParams{barcode->id(), CodeObjectDataSource::scanned, {}, {}, {}, true}}, 667));
    settle();
    EXPECT_FALSE(item(QStringLiteral("thumbnailStrip"))->isVisible());
    // Without a marketplace link there is nothing for its button to open.
    EXPECT_FALSE(item(QStringLiteral("marketplaceButton"))->isVisible());
    // The code picture alone makes up the model's picture list.
    EXPECT_EQ(model()->pictures().size(), 1);
    auto* zoomView = item(QStringLiteral("zoomView"));
    // A double click in the zoom view must leave the transform at the identity.
    QTest::mouseDClick(harness.window(), Qt::LeftButton, {}, zoomView->mapToScene(QPointF(100, 100)).toPoint());
    // Nothing to wait for: a zoom, were there one, would have moved within its animation's time.
    QTest::qWait(PictureZoom::animationMilliseconds + 60);
    EXPECT_TRUE(model()->zoom()->transform().isIdentity());
}

}  // namespace
