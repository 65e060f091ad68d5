/*
 * Tests how the badge image provider chooses a file by language and light or dark mode.
 * `BadgeFolder` writes single-colour 4x2 PNGs under assets/images in a temporary folder. `shown`
 * builds a provider over that folder for a given locale and mode and returns the colour of the
 * first pixel, so each expectation reveals which file was read. The process-wide default locale is
 * saved in the fixture's constructor and restored in its destructor.
 */
#include "resources/l10n/intl.h"
#include "support/temp_folder.h"
#include "ui/products/available_at_amazon_image_provider.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Badges of one colour each, so a test sees which file was read.
class BadgeFolder {
public:
    // Each badge is a 4x2 image of one colour saved as
    // assets/images/available_at_amazon_<name>.png.
    void add(const char* name, Qt::GlobalColor colour) {
        QDir(folder.path()).mkpath(QStringLiteral("assets/images"));
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(colour);
        image.save(folder.filePath(QStringLiteral("assets/images/available_at_amazon_%1.png").arg(name)));
    }
    // The trailing slash lets the provider append its relative asset path directly.
    QString root() const { return folder.path() + QLatin1Char('/'); }

private:
    test::TempFolder folder;
};

class AvailableAtAmazonImageProviderTest : public ::testing::Test {
protected:
    // The default locale is process-wide, so it is saved here and restored in the destructor.
    AvailableAtAmazonImageProviderTest() : previousLocale(Intl::defaultLocale()) {}
    ~AvailableAtAmazonImageProviderTest() override { Intl::setDefaultLocale(previousLocale); }

    // Returns an invalid QColor when no image was produced; it also checks that the reported size
    // matches the image's size.
    QColor shown(const QString& locale, bool dark) const {
        Intl::setDefaultLocale(locale);
        AvailableAtAmazonImageProvider provider([dark] { return dark; }, badges.root());
        QSize size;
        const QImage image = provider.requestImage(QStringLiteral("badge"), &size, {});
        EXPECT_EQ(size, image.size());
        return image.isNull() ? QColor() : image.pixelColor(0, 0);
    }

    QString previousLocale;
    BadgeFolder badges;
};

TEST_F(AvailableAtAmazonImageProviderTest, ChoosesTheLanguageAndModeWithEnglishAsFallback) {
    // pt light reads pt_WHITE (red). pt dark has no pt dark file and gets en_SQUID (blue). de has
    // no file and gets en_WHITE (green).
    badges.add("pt_WHITE", Qt::red);
    badges.add("en_WHITE", Qt::green);
    badges.add("en_SQUID", Qt::blue);
    EXPECT_EQ(AvailableAtAmazonImageProvider::currentCountry(), Intl::defaultLocale().left(2));
    EXPECT_EQ(shown(QStringLiteral("pt_BR"), false), QColor(Qt::red));
    EXPECT_EQ(AvailableAtAmazonImageProvider::currentCountry(), QStringLiteral("pt"));
    EXPECT_EQ(shown(QStringLiteral("pt_BR"), true), QColor(Qt::blue));
    EXPECT_EQ(shown(QStringLiteral("de_DE"), false), QColor(Qt::green));
}

TEST_F(AvailableAtAmazonImageProviderTest, FailsWhenTheEnglishBadgeIsMissingToo) {
    badges.add("en_WHITE", Qt::green);
    // In dark mode fi has neither its own badge nor en_SQUID, so no image comes back and a direct
    // load throws.
    EXPECT_FALSE(shown(QStringLiteral("fi_FI"), true).isValid());
    const AvailableAtAmazonImageProvider provider([] { return true; }, badges.root());
    try {
        provider.load(QStringLiteral("fi"));
        FAIL() << "no failure";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "fi amazon image is empty and cannot be loaded as an image.");
    }
}

TEST_F(AvailableAtAmazonImageProviderTest, TheAppBundlesTheEnglishPair) {
    for (const bool dark : {false, true}) {
        // Without a folder the provider reads the app's own assets, where an unknown language such
        // as "xx" still falls back to English.
        const AvailableAtAmazonImageProvider provider([dark] { return dark; });
        EXPECT_FALSE(provider.load(QStringLiteral("en")).isNull());
        EXPECT_FALSE(provider.load(QStringLiteral("xx")).isNull());
    }
}

}  // namespace
