/*
 * Tests FeatureLibrary, which opens a shared library from FeatureLibrary::folder() on first use
 * and hands out typed entry points from it. The table pairs each feature library with one of its
 * entry points and a heavy dependency. The tests check four things: the files sit in that folder;
 * each entry point resolves to the same non-null address on every lookup; libApp.so does not link
 * those dependencies while the feature library does; and a missing library or symbol throws
 * FeatureUnavailable naming it, with one critical log line.
 */
#include "core/plugins/feature_library.h"
#include "support/captured_log.h"
#include "support/needed_libraries.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using AnyEntry = const void*();

// Returns the message of the FeatureUnavailable thrown when `symbol` is looked up. It returns an
// empty string when the lookup succeeds, and lets any other exception pass through.
std::string failureOf(FeatureLibrary& library, const char* symbol) {
    try {
        library.entry<AnyEntry>(symbol);
    } catch (const FeatureUnavailable& error) {
        return error.what();
    }
    return {};
}

// Each feature library, an entry point of it and a heavy library that only it loads.
struct Feature {
    const char* file;
    const char* entry;
    const char* heavyLibrary;
};
const Feature features[] = {
    {"libTivoraTextRecognition.so", "tivora_recognize_text", "libtesseract.so.5"},
    {"libTivoraPhoneNumbers.so", "tivora_phone_number_plan", "libphonenumber.so.8"},
    {"libTivoraZbar.so", "tivora_zbar_read", "libzbar.so.0"},
    {"libTivoraCalendar.so", "tivora_read_calendar_event", "libical.so.3"},
    {"libTivoraCalendar.so", "tivora_write_calendar_event", "libical.so.3"},
    {"libTivoraMultimedia.so", "tivora_camera_devices", "libQt6Multimedia.so.6"},
    {"libTivoraMultimedia.so", "tivora_show_on_preview", "libQt6Multimedia.so.6"},
    {"libTivoraMultimedia.so", "tivora_has_audio_output", "libQt6Multimedia.so.6"},
    {"libTivoraMultimedia.so", "tivora_sound_effect", "libQt6Multimedia.so.6"},
};

TEST(FeatureLibraryTest, TheFeatureLibrariesAreBesideLibApp) {
    for (const Feature& feature : features)
        EXPECT_TRUE(QFileInfo::exists(FeatureLibrary::folder() + u'/' + QLatin1String(feature.file))) << feature.file;
}

TEST(FeatureLibraryTest, OpensOnFirstUseAndAnswersItsEntryPoint) {
    for (const Feature& feature : features) {
        SCOPED_TRACE(feature.entry);
        FeatureLibrary library(QLatin1String(feature.file), QStringLiteral("Feature"));
        EXPECT_NE(library.entry<AnyEntry>(feature.entry), nullptr);
        // Both sides look the entry up again, so this shows that each lookup gives the same
        // address, not just the first one.
        EXPECT_EQ(library.entry<AnyEntry>(feature.entry), library.entry<AnyEntry>(feature.entry));
    }
}

// The app starts without them: only the feature library needs them.
TEST(FeatureLibraryTest, TheAppNeedsNoneOfTheFeaturesHeavyLibraries) {
    const QStringList appNeeds = test::neededLibraries(FeatureLibrary::folder() + QStringLiteral("/libApp.so"));
    // An empty list would let every "not contains" check below pass without proving anything.
    ASSERT_FALSE(appNeeds.isEmpty());
    for (const Feature& feature : features) {
        SCOPED_TRACE(feature.file);
        EXPECT_FALSE(appNeeds.contains(QLatin1String(feature.heavyLibrary)));
        EXPECT_TRUE(test::neededLibraries(FeatureLibrary::folder() + u'/' + QLatin1String(feature.file))
                        .contains(QLatin1String(feature.heavyLibrary)));
    }
}

// Said once in the log, however often the feature is asked for: the user is told where it is used.
TEST(FeatureLibraryTest, AMissingLibraryOrEntryPointIsAnErrorNamingItLoggedOnce) {
    test::CapturedLog log;
    FeatureLibrary missing(QStringLiteral("libTivoraNothing.so"), QStringLiteral("Nothing"));
    const std::string noLibrary = failureOf(missing, "tivora_nothing");
    EXPECT_NE(noLibrary.find("Nothing is not available"), std::string::npos) << noLibrary;
    // The library by its name, not a path Qt probed for it.
    const std::string named = QStringLiteral("libTivoraNothing.so is not in %1").arg(FeatureLibrary::folder()).toStdString();
    EXPECT_NE(noLibrary.find(named), std::string::npos) << noLibrary;
    // The same message comes back when asked again, and entryOrNull turns the failure into a null
    // pointer. Across these three requests the log must still hold exactly one critical line.
    EXPECT_EQ(failureOf(missing, "tivora_nothing"), noLibrary);
    EXPECT_EQ(missing.entryOrNull<AnyEntry>("tivora_nothing"), nullptr);
    const QStringList logged = log.critical("tivora.plugins");
    ASSERT_EQ(logged.size(), 1) << logged.join(u'\n').toStdString();
    EXPECT_EQ(logged.first().toStdString(), noLibrary);

    FeatureLibrary phoneNumbers(QStringLiteral("libTivoraPhoneNumbers.so"), QStringLiteral("Phone numbers"));
    const std::string noEntry = failureOf(phoneNumbers, "tivora_nothing");
    // A library that opens but lacks the symbol fails with a different message, one that names the
    // missing entry point.
    EXPECT_NE(noEntry.find("has no tivora_nothing"), std::string::npos) << noEntry;
}

}  // namespace
