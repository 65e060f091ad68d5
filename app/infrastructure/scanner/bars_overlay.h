#pragma once

#include "infrastructure/scanner/luminance_image.h"
#include "infrastructure/scanner/scan_line.h"

#include <cstddef>
#include <optional>
#include <vector>

// A linear symbol's modules in reading order, true for a bar.
using Bars = std::vector<bool>;

// The luminance along a scan line, one sample a pixel apart, the first `first` pixels from the
// line's start (negative before it).
struct Profile {
    double first = 0;
    std::vector<double> values;

    // The samples from `margin` pixels before the line to as far after it, or the part of that
    // inside the picture when it holds the line and a pixel on either side; nothing otherwise.
    static std::optional<Profile> along(const LuminanceImage& image, const ScanLine& line, double margin);
};

// The samples from `from` to `to` of a profile.
struct Span {
    std::size_t from = 0;
    std::size_t to = 0;
};

// The samples between two places on the profile, in pixels from the line's start.
Span spanBetween(const Profile& profile, double from, double to);

// Where each module's edges lie on the profile, in pixels from the line's start: module u from
// edges[u] to edges[u + 1], ascending.
using Edges = std::vector<double>;

// The bars as a camera shows them over the samples of the span: each pixel's share of bar, blurred
// by a Gaussian of `sigma` pixels.
std::vector<double> drawnBars(const Profile& profile, const Bars& bars, const Edges& edges, double sigma, Span span);

// A least-squares fit of the luminance of the span to the bars drawn over it: the luminance of a
// space, how much darker a bar is, what the fit leaves unexplained and how closely the two go
// together. Bars lighter than spaces explain nothing.
struct Fit {
    double light = 0;
    double contrast = 0;
    double residual = 0;
    double correlation = 0;
};

Fit fitOver(const Profile& profile, const Bars& bars, const Edges& edges, double sigma, Span span);

// The bars laid over the profile where they fit best, and the blur that fits best.
struct Overlay {
    Edges edges;
    double sigma = 0;
    double correlation = 0;
};

// The bars of a symbol that the line of `length` pixels crosses from end to end, laid over its
// profile: evenly widening from one end to the other by up to a third, as on a code seen from one
// side, each end within one and a half modules of the line's; then pieces of the symbol, smaller
// each time, moved on their own, as a curved surface moves them.
Overlay bestOverlay(const Profile& profile, const Bars& bars, double length);
