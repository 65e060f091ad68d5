/*
 * Tests ViewCodeObjectFace over records built by the view-records fixture. One is a scanned Wi-Fi
 * QR record, read both from C++ and from QML through a context property. The other is a UPC-A
 * barcode with a product link, checked from C++ only.
 */
#include "domain/codes/barcode.h"
#include "support/qml_harness.h"
#include "ui/codes/view_code_object_face.h"
#include "view_records_fixture.h"

#include <QQmlContext>

namespace {

using test::ViewRecordsTest;

TEST_F(ViewRecordsTest, TheFaceShowsATwoDimensionalRecordToQml) {
    // A scanned Wi-Fi payload with network Home and WPA security; the title, subtitle, call to
    // action and fields checked below come from it.
    const ViewCodeObjectFace face(view(container.scan(QStringLiteral("WIFI:T:WPA;S:Home;P:secret123;;"))));
    EXPECT_TRUE(face.isBidimensional());
    EXPECT_FALSE(face.isBarcode());
    EXPECT_EQ(face.icon(), QStringLiteral("glyphs/e850"));
    EXPECT_EQ(face.dataSource(), QStringLiteral("scanned"));
    EXPECT_EQ(face.encodingType(), QStringLiteral("qr"));
    EXPECT_TRUE(face.launchHasLoadingSpinner());
    EXPECT_TRUE(face.productKind().isEmpty());

    test::QmlHarness harness;
    // Wrapped in a QVariant, so QML reads the face's properties and calls withFavorite on it by
    // the name `face`.
    harness.engine().rootContext()->setContextProperty(QStringLiteral("face"), QVariant::fromValue(face));
    ASSERT_TRUE(harness.loadText(R"(
        import QtQuick
        Item {
            property string title: face.title
            property string subtitle: face.subtitle
            property string cta: face.callToAction
            property string firstLabel: face.fields[0].label
            property string secondValue: face.fields[1].values[0]
            property bool favourite: face.withFavorite(true).isFavorite
        })"))
        << harness.errors().join(QLatin1Char('\n')).toStdString();
    const QObject* root = harness.root();
    EXPECT_EQ(root->property("title").toString(), QStringLiteral("Wifi"));
    EXPECT_EQ(root->property("subtitle").toString(), QStringLiteral("Home"));
    EXPECT_EQ(root->property("cta").toString(), QStringLiteral("Connect to Wifi"));
    // fields[0] is labelled with the network name, and fields[1] holds the security type, WPA.
    EXPECT_EQ(root->property("firstLabel").toString(), QStringLiteral("Network Name"));
    EXPECT_EQ(root->property("secondValue").toString(), QStringLiteral("WPA"));
    EXPECT_TRUE(root->property("favourite").toBool());
    // withFavorite(true) gave a favourite face in QML, while the face itself is still not a
    // favourite.
    EXPECT_FALSE(face.isFavorite());
}

TEST_F(ViewRecordsTest, TheFaceShowsABarcodeAndItsLinks) {
    const auto barcode = std::make_shared<Barcode>(
        CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::barcode}, BarcodeType::upca,
        QStringLiteral("036000291452"), true, nullptr, QStringLiteral("www.amazon.com/dp/B1?k=v"));
    const ViewCodeObjectFace face(view(barcode));
    EXPECT_TRUE(face.isBarcode());
    EXPECT_FALSE(face.isBidimensional());
    EXPECT_EQ(face.title(), QStringLiteral("UPC-A"));
    EXPECT_EQ(face.icon(), QStringLiteral("glyphs/e808"));
    EXPECT_EQ(face.barcodeType(), QStringLiteral("upca"));
    EXPECT_TRUE(face.isProductRetrieved());
    EXPECT_EQ(face.barcodeNumberField()[QStringLiteral("value")], QStringLiteral("036000291452"));
    EXPECT_EQ(face.productUrl(), QStringLiteral("https://www.amazon.com/dp/B1?k=v"));
    EXPECT_EQ(face.mobileProductUrl(), QStringLiteral("com.amazon.mobile.shopping://www.amazon.com/dp/B1?k=v"));
    // Unlike the Wi-Fi record, this barcode's face lists no fields, and its product is empty.
    EXPECT_TRUE(face.fields().isEmpty());
    EXPECT_TRUE(face.product().isEmpty());
}

}  // namespace
