#pragma once

#include "infrastructure/scanner/luminance_image.h"

// Whether some row or column of the picture crosses a run of bars or modules: a string of
// brightness swings, each of them large and close to the one before. A picture without one
// (a wall, a table, the sky) holds nothing that a retry on it could read.
bool showsCodeLikePattern(const LuminanceImage& image);
