/*
 * Rebuilds printed lines from recognised text lines. The lines of all blocks are flattened in
 * block order. Each line not yet taken starts a group, and the group collects every later untaken
 * line that `onSameLine` pairs with that first line. The group is then sorted by left edge and
 * joined with spaces. Output order follows the first line of each group.
 */
#include "infrastructure/lottery/ticket_visual_lines.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int sameLineDistance = 10;

// Compares top-left with top-left and bottom-left with bottom-left. For example, tops at y 100 and
// 108 match (8 < 10), while tops at 100 and 110 match only if the bottoms lie within 9.
bool onSameLine(const RecognizedTextLine& first, const RecognizedTextLine& other) {
    return std::abs(first.cornerPoints[0].y() - other.cornerPoints[0].y()) < sameLineDistance ||
           std::abs(first.cornerPoints[3].y() - other.cornerPoints[3].y()) < sameLineDistance;
}

}  // namespace

QStringList ticketVisualLines(const QList<RecognizedTextBlock>& blocks) {
    QList<RecognizedTextLine> lines;
    for (const RecognizedTextBlock& block : blocks)
        lines.append(block.lines);

    // Marks lines already placed, so each recognised line lands in exactly one output line.
    std::vector<bool> taken(static_cast<size_t>(lines.size()), false);
    QStringList visualLines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (taken[static_cast<size_t>(i)])
            continue;
        taken[static_cast<size_t>(i)] = true;
        QList<RecognizedTextLine> group{lines[i]};
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            // Matches against the group's first line, not the last one added, so a slanted row can
            // split into several lines.
            if (!taken[static_cast<size_t>(j)] && onSameLine(lines[i], lines[j])) {
                taken[static_cast<size_t>(j)] = true;
                group.append(lines[j]);
            }
        }
        // Stable sort keeps block order for parts with equal left x.
        std::stable_sort(group.begin(), group.end(), [](const auto& left, const auto& right) {
            return left.cornerPoints[0].x() < right.cornerPoints[0].x();
        });
        QStringList texts;
        for (const RecognizedTextLine& line : group)
            texts.append(line.text.trimmed());
        visualLines.append(texts.join(QLatin1Char(' ')));
    }
    return visualLines;
}
