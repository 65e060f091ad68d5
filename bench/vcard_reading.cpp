// Reading contact cards: a typical card, and cards whose note is folded many times.
// The "AsBefore" runs repeat the line unfolding the reader used to do (its line-break pattern
// compiled on every call, each quoted-printable join copying the whole line) for comparison.
#include "infrastructure/parsing/vcard/vcard_reader.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// A single vCard 3.0 with common properties, no folded lines and an escaped comma in its note.
const QString typicalCard = QStringLiteral(
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jane;;;\r\nFN:Jane Doe\r\nORG:Example Ltd.\r\nTITLE:Engineer\r\n"
    "TEL;TYPE=CELL:+1 555 0100\r\nTEL;TYPE=WORK,VOICE:+1 555 0199\r\nEMAIL;TYPE=INTERNET:jane@example.com\r\n"
    "ADR;TYPE=HOME:;;1 Main St;Springfield;IL;62701;USA\r\nURL:https://example.com\r\nBDAY:1990-05-07\r\n"
    "NOTE:Met at the conference\\, table 4\r\nEND:VCARD\r\n");

// A note in quoted-printable form with a soft line break after every piece.
QString foldedCard(int folds) {
    // With n folds, the note is "abc=" repeated n times on separate lines, then "end". For
    // example, 2 folds unfold to one NOTE line ending in "abcabcend".
    QString card = QStringLiteral("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jane\r\nNOTE;ENCODING=QUOTED-PRINTABLE:");
    for (int i = 0; i < folds; ++i)
        card += QStringLiteral("abc=\r\n");
    return card + QStringLiteral("end\r\nEND:VCARD\r\n");
}

// The unfolding the AsBefore runs time. It splits on any line break. A line starting with a space
// or tab joins the previous line without that first character. When the previous line ends in "="
// and mentions QUOTED-PRINTABLE, the "=" is chopped and the next line appended. The whole growing
// line is searched and rebuilt for every fold.
QStringList unfoldedLinesAsBefore(QStringView text) {
    QStringList lines;
    for (QString line : text.toString().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (!lines.isEmpty() && (line.startsWith(u' ') || line.startsWith(u'\t')))
            lines.last() += line.sliced(1);
        else if (!lines.isEmpty() && lines.last().endsWith(u'=') &&
                 lines.last().contains(u"QUOTED-PRINTABLE", Qt::CaseInsensitive))
            lines.last() = lines.last().chopped(1) + line;
        else
            lines.append(line);
    }
    return lines;
}

void BM_ReadTypicalCard(benchmark::State& state) {
    const VCardReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(typicalCard));
}
BENCHMARK(BM_ReadTypicalCard)->Unit(benchmark::kMicrosecond);

void BM_UnfoldTypicalCardAsBefore(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(unfoldedLinesAsBefore(typicalCard));
}
BENCHMARK(BM_UnfoldTypicalCardAsBefore)->Unit(benchmark::kMicrosecond);

void BM_ReadFoldedCard(benchmark::State& state) {
    const VCardReader reader;
    const QString card = foldedCard(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(card));
    // Records the fold count so the library can fit a complexity curve over the runs.
    state.SetComplexityN(state.range(0));
}
// Runs with 1000, 4000, 16000 and 64000 folds.
BENCHMARK(BM_ReadFoldedCard)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_UnfoldFoldedCardAsBefore(benchmark::State& state) {
    const QString card = foldedCard(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(unfoldedLinesAsBefore(card));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnfoldFoldedCardAsBefore)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

int main(int argc, char** argv) {
    // Creates the Qt application before any benchmark runs.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
