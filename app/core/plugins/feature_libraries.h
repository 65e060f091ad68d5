#pragma once

#include "core/plugins/feature_library.h"

// The feature libraries of the process, one object per file, so that each is opened, and a
// failure to open it logged, once however many parts of the app use it. The multimedia library
// has its own face (MultimediaLibrary).
namespace FeatureLibraries {

FeatureLibrary& textRecognition();
FeatureLibrary& phoneNumbers();
FeatureLibrary& zbar();
FeatureLibrary& calendar();

}  // namespace FeatureLibraries
