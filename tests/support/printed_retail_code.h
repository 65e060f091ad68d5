#pragma once

#include <QImage>
#include <QPointF>

#include <cmath>
#include <optional>
#include <vector>

namespace test {

// How a press lays the ink: bars spread by `inkSpread` modules on each side, as ink soaks into
// board; with a `dotPeriod` in pixels, the ink is a screen of round dots turned by 45 degrees,
// covering `dotCoverage` of the bars, as a halftone prints a black that is not solid.
struct PrintFlaws {
    double inkSpread = 0;
    double dotPeriod = 0;
    double dotCoverage = 1;

    // Whether the screen puts ink at a point of the picture.
    bool inksAt(QPointF point) const {
        if (dotPeriod <= 0)
            return true;
        const double u = (point.x() + point.y()) / (dotPeriod * std::sqrt(2.0));
        const double v = (point.y() - point.x()) / (dotPeriod * std::sqrt(2.0));
        const double du = u - std::floor(u) - 0.5;
        const double dv = v - std::floor(v) - 0.5;
        return du * du + dv * dv < dotCoverage / 3.14159265358979;
    }
};

// A retail code printed black on a white label, as a sharp photo shows it. `toCode` takes a point
// of the picture to the code's plane, in modules across from the first guard bar and in bar
// heights down from the bars' top, or to nothing where the code's surface is out of sight. The
// label leaves a quiet zone of 9 modules on each side and a fifth of the bar height above and
// below; around it the ground shows. Each pixel averages 4 × 4 points, so a bar edge between
// pixels comes out grey, over a square `blur` pixels wider on each side than the pixel, as a lens
// slightly out of focus spreads it.
template <typename ToCode>
QImage printedRetailCode(QSize size, const std::vector<bool>& modules, int ground, const ToCode& toCode,
                         double blur = 0, const PrintFlaws& flaws = {}) {
    constexpr int samples = 4;
    constexpr int ink = 25;
    constexpr int paper = 235;
    const double width = double(modules.size());
    const double spread = 1 + 2 * blur;
    const auto barAt = [&modules, width](double x) { return x >= 0 && x < width && modules[std::size_t(x)]; };
    const auto inked = [&](double x) {
        return barAt(x) || barAt(x - flaws.inkSpread) || barAt(x + flaws.inkSpread);
    };
    // The sides of the label a point of the code's plane lies beyond; every side out of sight.
    const auto beyond = [width](const std::optional<QPointF>& code) {
        if (!code)
            return 0b1111;
        return (code->x() < -9 ? 1 : 0) | (code->x() >= width + 9 ? 2 : 0) | (code->y() < -0.2 ? 4 : 0) |
               (code->y() >= 1.2 ? 8 : 0);
    };
    QImage picture(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            // A pixel whose corners all lie beyond one side of the label shows the ground alone.
            int side = 0b1111;
            for (const QPointF corner : {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1), QPointF(1, 1)})
                side &= beyond(toCode(QPointF(x - blur, y - blur) + corner * spread));
            if (side != 0) {
                line[x] = uchar(ground);
                continue;
            }
            int sum = 0;
            for (int i = 0; i < samples * samples; ++i) {
                const QPointF point(x - blur + (i % samples + 0.5) / samples * spread,
                                    y - blur + (i / samples + 0.5) / samples * spread);
                const auto code = toCode(point);
                if (beyond(code) != 0)
                    sum += ground;
                else if (code->y() >= 0 && code->y() < 1 && inked(code->x()) && flaws.inksAt(point))
                    sum += ink;
                else
                    sum += paper;
            }
            line[x] = uchar(sum / (samples * samples));
        }
    }
    return picture;
}

}  // namespace test
