#include "core/plugins/feature_library.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using PlanEntry = const void*();

std::string failureOf(FeatureLibrary& library, const char* symbol) {
    try {
        library.entry<PlanEntry>(symbol);
    } catch (const FeatureUnavailable& error) {
        return error.what();
    }
    return {};
}

TEST(FeatureLibraryTest, TheFeatureLibrariesAreBesideLibApp) {
    for (const char* file : {"libTivoraTextRecognition.so", "libTivoraPhoneNumbers.so", "libTivoraMultimedia.so"})
        EXPECT_TRUE(QFileInfo::exists(FeatureLibrary::folder() + u'/' + QLatin1String(file))) << file;
}

TEST(FeatureLibraryTest, OpensOnFirstUseAndAnswersItsEntryPoint) {
    FeatureLibrary library(QStringLiteral("libTivoraPhoneNumbers.so"), QStringLiteral("Phone numbers"));
    EXPECT_NE(library.entry<PlanEntry>("tivora_phone_number_plan"), nullptr);
    EXPECT_EQ(library.entry<PlanEntry>("tivora_phone_number_plan"), library.entry<PlanEntry>("tivora_phone_number_plan"));
}

TEST(FeatureLibraryTest, AMissingLibraryOrEntryPointIsAnErrorNamingIt) {
    FeatureLibrary missing(QStringLiteral("libTivoraNothing.so"), QStringLiteral("Nothing"));
    const std::string noLibrary = failureOf(missing, "tivora_nothing");
    EXPECT_NE(noLibrary.find("Nothing is not available"), std::string::npos) << noLibrary;
    EXPECT_NE(noLibrary.find("libTivoraNothing.so"), std::string::npos) << noLibrary;

    FeatureLibrary phoneNumbers(QStringLiteral("libTivoraPhoneNumbers.so"), QStringLiteral("Phone numbers"));
    const std::string noEntry = failureOf(phoneNumbers, "tivora_nothing");
    EXPECT_NE(noEntry.find("has no tivora_nothing"), std::string::npos) << noEntry;
}

}  // namespace
