/*
 * Fits a drawing of known bars to the luminance sampled along a scan line, to find where each
 * module edge lies. Profile::along samples one value per pixel along the line. drawnBars renders
 * the bars over given edges as blurred coverage per sample, and fitOver scores that drawing with a
 * linear fit whose correlation is the quality. bestOverlay searches evenly tapering edges from
 * coarse to fine, then lets pieces of the edge list bend, and each stage keeps the blur that
 * correlates best.
 */
#include "infrastructure/scanner/bars_overlay.h"

#include <algorithm>
#include <cmath>

namespace {

// Bilinear sampling with pixel centres at half-integers, so (0.5, 0.5) reads pixel (0, 0) exactly.
// Example: (2.25, 1.5) gives x 1.75 and y 1, mixing columns 1 and 2 of row 1 by 0.25 and 0.75.
// Points beyond the centres of the border pixels give none.
std::optional<double> luminanceAt(const LuminanceImage& image, QPointF point) {
    const double x = point.x() - 0.5;
    const double y = point.y() - 0.5;
    if (x < 0 || y < 0 || x > image.width - 1 || y > image.height - 1)
        return std::nullopt;
    const int left = int(x);
    const int top = int(y);
    const int right = std::min(left + 1, image.width - 1);
    const int bottom = std::min(top + 1, image.height - 1);
    const double fx = x - left;
    const double fy = y - top;
    const auto at = [&image](int column, int row) {
        return double(image.data[std::ptrdiff_t(row) * image.bytesPerRow + column]);
    };
    return (1 - fy) * ((1 - fx) * at(left, top) + fx * at(right, top)) +
           fy * ((1 - fx) * at(left, bottom) + fx * at(right, bottom));
}

// How much of each sample's pixel of the span the bars cover, sample i spanning first + i ± 0.5.
// Only the modules that reach into the span are drawn.
std::vector<double> coverage(const Edges& edges, const Bars& bars, double first, Span span) {
    std::vector<double> covered(span.to - span.from, 0.0);
    double* const out = covered.data();
    const double spanStart = first + double(span.from) - 0.5;
    const double spanEnd = first + double(span.to) - 0.5;
    const auto reaching = std::upper_bound(edges.begin(), edges.end(), spanStart);
    // Edges must ascend and hold one more entry than bars, module u spanning edges[u] to
    // edges[u+1]. Starting one before upper_bound keeps a module that began before the span.
    for (std::size_t u = reaching == edges.begin() ? 0 : std::size_t(reaching - edges.begin()) - 1;
         u < bars.size() && edges[u] < spanEnd; ++u) {
        if (!bars[u])
            continue;
        // In these units, sample i covers [i, i+1). Example: first −3 and a module from 0 to 1.5
        // give from 3.5 and to 5, so sample 3 gains 0.5 and sample 4 gains 1.
        const double from = edges[u] - first + 0.5;
        const double to = edges[u + 1] - first + 0.5;
        const long last = std::min(long(span.to), long(std::ceil(to)));
        for (long i = std::max(long(span.from), long(std::floor(from))); i < last; ++i) {
            const double left = from > double(i) ? from : double(i);
            const double right = to < double(i + 1) ? to : double(i + 1);
            out[std::size_t(i) - span.from] += right - left;
        }
    }
    return covered;
}

// Example: sigma 1.4 gives radius 4, which is nine taps; sigma 0 gives radius 0.
int blurRadius(double sigma) { return int(std::ceil(2.5 * sigma)); }

// A Gaussian blur of `sigma` samples, the ends repeated outwards.
std::vector<double> blurred(const std::vector<double>& values, double sigma) {
    if (sigma <= 0 || values.empty())
        return values;
    const int radius = blurRadius(sigma);
    const std::size_t taps = std::size_t(2 * radius + 1);
    std::vector<double> kernel(taps);
    double sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += kernel[std::size_t(i + radius)] = std::exp(-double(i * i) / (2 * sigma * sigma));
    for (double& weight : kernel)
        weight /= sum;
    std::vector<double> padded(values.size() + taps - 1);
    for (std::size_t i = 0; i < padded.size(); ++i)
        padded[i] = values[std::size_t(std::clamp(long(i) - radius, 0L, long(values.size()) - 1))];
    std::vector<double> result(values.size());
    const double* const in = padded.data();
    const double* const weights = kernel.data();
    for (std::size_t i = 0; i < result.size(); ++i) {
        double value = 0;
        for (std::size_t k = 0; k < taps; ++k)
            value += weights[k] * in[i + k];
        result[i] = value;
    }
    return result;
}

// Regresses the samples on the coverage as value ≈ base − contrast × coverage, returning base,
// contrast, residual sum of squares and correlation. Flat input, or bars that are not darker than
// their gaps (a covariance that is not negative), gives zero contrast and zero correlation.
Fit fitOf(const double* values, const double* covered, std::size_t count) {
    const double n = double(count);
    if (count < 2)
        return {};
    double sumV = 0, sumC = 0, sumVV = 0, sumCC = 0, sumVC = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sumV += values[i];
        sumC += covered[i];
        sumVV += values[i] * values[i];
        sumCC += covered[i] * covered[i];
        sumVC += values[i] * covered[i];
    }
    const double varV = sumVV - sumV * sumV / n;
    const double varC = sumCC - sumC * sumC / n;
    const double cov = sumVC - sumV * sumC / n;
    if (varC <= 1e-9 || varV <= 1e-9 || cov >= 0)
        return {sumV / n, 0, std::max(varV, 0.0), 0};
    // Example: values 200 and 50 over coverage 0 and 1 give covariance −75 and coverage variance
    // 0.5, so contrast 150, base 200 and correlation 1.
    const double contrast = -cov / varC;
    return {(sumV + contrast * sumC) / n, contrast, varV - cov * cov / varC, -cov / std::sqrt(varV * varC)};
}

// A blur replaces the current one only by scoring strictly higher, so ties keep the overlay as
// given.
Overlay withBestBlur(const Profile& profile, const Bars& bars, Overlay overlay) {
    const Span all{0, profile.values.size()};
    for (const double sigma : {0.0, 0.35, 0.7, 1.0, 1.4, 2.0}) {
        const double correlation = fitOver(profile, bars, overlay.edges, sigma, all).correlation;
        if (correlation > overlay.correlation)
            overlay = {overlay.edges, sigma, correlation};
    }
    return overlay;
}

// Module edges widening evenly from the start to the end by `taper` of a module.
Edges taperedEdges(double start, double end, double taper, int modules) {
    const double module = (end - start) / modules;
    Edges edges(std::size_t(modules) + 1);
    for (int u = 0; u <= modules; ++u)
        edges[std::size_t(u)] = start + module * u + module * taper * u * (u - modules) / (2.0 * modules);
    return edges;
}

// Found coarsely on a strong blur, then finely.
Overlay evenOverlay(const Profile& profile, const Bars& bars, double length) {
    // Each level tries every shape on a grid around the previous best, 7 values per axis and 5 at
    // the last level. Example: 95 modules over 190 pixels first try starts from −3 to 3 in steps
    // of 1.
    const int modules = int(bars.size());
    const double module = length / modules;
    const Span all{0, profile.values.size()};
    struct Shape {
        double start, end, taper;
    };
    struct Level {
        Shape step;
        int steps;
        double sigma;
    };
    Shape best{0, length, 0};
    Overlay overlay;
    for (const Level level : {Level{{module / 2, module / 2, 0.1}, 3, 1.2},
                              Level{{module / 8, module / 8, 0.025}, 3, 0.7},
                              Level{{module / 32, module / 32, 0.00625}, 2, 0.7}}) {
        const Shape around = best;
        // Reset below any correlation that fitOf computes from two or more samples, so each level
        // picks its own best at its own blur, even one that scores below the previous level.
        overlay.correlation = -1;
        for (int s = -level.steps; s <= level.steps; ++s)
            for (int e = -level.steps; e <= level.steps; ++e)
                for (int t = -level.steps; t <= level.steps; ++t) {
                    const Shape shape{around.start + s * level.step.start, around.end + e * level.step.end,
                                      around.taper + t * level.step.taper};
                    const Edges edges = taperedEdges(shape.start, shape.end, shape.taper, modules);
                    const double correlation = fitOver(profile, bars, edges, level.sigma, all).correlation;
                    if (correlation > overlay.correlation) {
                        overlay = {edges, level.sigma, correlation};
                        best = shape;
                    }
                }
    }
    return withBestBlur(profile, bars, overlay);
}

// Each piece moves by up to `reach` pixels, to where the 16 modules around its ends fit best; the
// edges between them follow.
Overlay bentOverlay(const Profile& profile, const Bars& bars, Overlay overlay) {
    const int modules = int(bars.size());
    const double module = (overlay.edges.back() - overlay.edges.front()) / modules;
    struct Pass {
        int pieces;
        double reach;
    };
    for (const Pass pass : {Pass{8, module}, Pass{16, module / 2}, Pass{16, module / 4}}) {
        std::vector<double> moves(std::size_t(pass.pieces) + 1);
        for (int k = 0; k <= pass.pieces; ++k) {
            // Example: 95 modules and 8 pieces give anchors 0, 11, 23, 35, 47, 59, 71, 83 and 95.
            // The window clamps at the first and last edge.
            const int anchor = modules * k / pass.pieces;
            const Span around = spanBetween(profile, overlay.edges[std::size_t(std::max(0, anchor - 8))],
                                             overlay.edges[std::size_t(std::min(modules, anchor + 8))]);
            double bestCorrelation = -1;
            // The whole edge list is shifted but scored only in the window. Ties keep the
            // earliest, most negative move.
            for (int step = -8; step <= 8; ++step) {
                const double move = pass.reach * step / 8;
                Edges moved = overlay.edges;
                for (double& edge : moved)
                    edge += move;
                const double correlation = fitOver(profile, bars, moved, overlay.sigma, around).correlation;
                if (correlation > bestCorrelation) {
                    bestCorrelation = correlation;
                    moves[std::size_t(k)] = move;
                }
            }
        }
        // Each edge moves by interpolating the two anchor moves of its piece. All moves were
        // measured on the edges as they stood before the pass.
        for (int u = 0; u <= modules; ++u) {
            const double piece = double(u) * pass.pieces / modules;
            const int k = std::min(pass.pieces - 1, int(piece));
            overlay.edges[std::size_t(u)] +=
                moves[std::size_t(k)] + (piece - k) * (moves[std::size_t(k) + 1] - moves[std::size_t(k)]);
        }
        overlay.correlation =
            fitOver(profile, bars, overlay.edges, overlay.sigma, {0, profile.values.size()}).correlation;
        overlay = withBestBlur(profile, bars, overlay);
    }
    return overlay;
}

}  // namespace

// Keeps the first unbroken run of samples inside the image, and refuses it unless it reaches at
// least one pixel beyond both ends. Example: length 100 needs samples at t ≤ −1 and t ≥ 101, so a
// margin below 1 never yields a profile.
std::optional<Profile> Profile::along(const LuminanceImage& image, const ScanLine& line, double margin) {
    const double length = line.length();
    if (image.isEmpty() || length <= 0)
        return std::nullopt;
    const QPointF step = (line.to - line.from) / length;
    Profile profile;
    for (double t = -margin; t <= length + margin; t += 1) {
        const auto value = luminanceAt(image, line.from + step * t);
        if (value) {
            if (profile.values.empty())
                profile.first = t;
            profile.values.push_back(*value);
        } else if (!profile.values.empty()) {
            break;
        }
    }
    const double last = profile.first + double(profile.values.size()) - 1;
    if (profile.values.empty() || profile.first > -1 || last < length + 1)
        return std::nullopt;
    return profile;
}

// Example: first −5, from 2.3 and to 7 give indices 8 to 13, which are the samples at 3 through 7.
// The two ends may come in either order.
Span spanBetween(const Profile& profile, double from, double to) {
    const long size = long(profile.values.size());
    return {std::size_t(std::clamp(long(std::ceil(std::min(from, to) - profile.first)), 0L, size)),
            std::size_t(std::clamp(long(std::floor(std::max(from, to) - profile.first)) + 1, 0L, size))};
}

// Draws one blur radius more on each side, clipped to the profile, so the end samples of the span
// are blurred with their real neighbours. Example: span 10 to 20 at sigma 1 draws 7 to 23 and
// keeps 3 to 13.
std::vector<double> drawnBars(const Profile& profile, const Bars& bars, const Edges& edges, double sigma, Span span) {
    const std::size_t radius = std::size_t(blurRadius(sigma));
    const Span drawn{span.from > radius ? span.from - radius : 0, std::min(profile.values.size(), span.to + radius)};
    const std::vector<double> covered = blurred(coverage(edges, bars, profile.first, drawn), sigma);
    return {covered.begin() + std::ptrdiff_t(span.from - drawn.from),
            covered.begin() + std::ptrdiff_t(span.to - drawn.from)};
}

Fit fitOver(const Profile& profile, const Bars& bars, const Edges& edges, double sigma, Span span) {
    const std::vector<double> covered = drawnBars(profile, bars, edges, sigma, span);
    return fitOf(profile.values.data() + span.from, covered.data(), covered.size());
}

Overlay bestOverlay(const Profile& profile, const Bars& bars, double length) {
    return bentOverlay(profile, bars, evenOverlay(profile, bars, length));
}
