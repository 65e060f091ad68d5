#pragma once

#include "domain/scanner/read_code_response.h"
#include "infrastructure/scanner/bars_overlay.h"
#include "infrastructure/scanner/luminance_image.h"
#include "infrastructure/scanner/scan_line.h"

#include <optional>

// A retail read's number as the zxing-cpp writer draws it, from the first guard bar to the last;
// none for another symbology or a number the writer refuses.
std::optional<Bars> retailBars(const ReadCodeResponse& read);

// Whether the bars on the line contradict a retail read: at about 2 pixels per module a reader can
// take blurred bars for another valid number. The number is re-drawn as bars and laid over the
// line where it fits best, as a camera shows them (in pixels, blurred, squeezed by a slant or a
// curve); the read is contradicted when another digit's bars fit those of its digits far better,
// or when bars lie in its quiet zone. A line with less than a pixel per module, one that leaves the
// picture, bars that fit the line too loosely or too blurred to tell digits apart contradict
// nothing.
bool barsContradictRead(const LuminanceImage& image, const ScanLine& line, const ReadCodeResponse& read);

// Whether the line may hold the whole symbol read: a pixel per module or more, or a shorter line
// that ends at light quiet zones, as a small symbol's does; a line across part of the bars has
// bars beside it.
bool lineMayHoldTheSymbol(const LuminanceImage& image, const ScanLine& line, const ReadCodeResponse& read);
