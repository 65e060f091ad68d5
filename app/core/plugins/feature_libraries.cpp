/*
 * Each feature library file gets one function-local static FeatureLibrary, made on the first call
 * of its function, so every caller shares one object, its opened library and its logged failure.
 */
#include "core/plugins/feature_libraries.h"

FeatureLibrary& FeatureLibraries::textRecognition() {
    static FeatureLibrary library(QStringLiteral("libTivoraTextRecognition.so"), QStringLiteral("Text recognition"));
    return library;
}

FeatureLibrary& FeatureLibraries::phoneNumbers() {
    static FeatureLibrary library(QStringLiteral("libTivoraPhoneNumbers.so"), QStringLiteral("Phone numbers"));
    return library;
}

FeatureLibrary& FeatureLibraries::zbar() {
    static FeatureLibrary library(QStringLiteral("libTivoraZbar.so"), QStringLiteral("ZBar"));
    return library;
}

FeatureLibrary& FeatureLibraries::calendar() {
    static FeatureLibrary library(QStringLiteral("libTivoraCalendar.so"), QStringLiteral("Calendar"));
    return library;
}
