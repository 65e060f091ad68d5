// The hand-written form rules on adversarial texts at each field's maximum length: inputs that
// would make a backtracking pattern take exponential time. Goal: under 1 ms per call.
#include "domain/creation/forms/form_text_matchers.h"

#include <benchmark/benchmark.h>

namespace {

// The link field holds 2700 code points.
void urlAlmostMatching(benchmark::State& state) {
    const QString text = QStringLiteral("https://") + QStringLiteral("a-").repeated(1345) + QStringLiteral("a!");
    for (auto _ : state)
        benchmark::DoNotOptimize(FormTextMatchers::isFullUrl(text));
}
BENCHMARK(urlAlmostMatching)->Unit(benchmark::kMicrosecond);

// The e-mail fields hold 400 code points; one piece of dotted runs without an ending.
void emailAlmostMatching(benchmark::State& state) {
    const QString text =
        QStringLiteral("a.").repeated(180) + QStringLiteral("a@b.c") + QStringLiteral("1").repeated(34);
    for (auto _ : state)
        benchmark::DoNotOptimize(FormTextMatchers::isEmailAddress(text));
}
BENCHMARK(emailAlmostMatching)->Unit(benchmark::kMicrosecond);

void emailQuotedManyAts(benchmark::State& state) {
    const QString text = QStringLiteral("\"") + QStringLiteral("@\"").repeated(199);
    for (auto _ : state)
        benchmark::DoNotOptimize(FormTextMatchers::isEmailAddress(text));
}
BENCHMARK(emailQuotedManyAts)->Unit(benchmark::kMicrosecond);

// The location fields hold 917 code points; digits that end in a refused character.
void decimalAlmostMatching(benchmark::State& state) {
    const QString text = QStringLiteral("-") + QStringLiteral("1").repeated(915) + QStringLiteral("x");
    for (auto _ : state)
        benchmark::DoNotOptimize(FormTextMatchers::isDecimal(text));
}
BENCHMARK(decimalAlmostMatching)->Unit(benchmark::kMicrosecond);

void emojiAtTheEnd(benchmark::State& state) {
    const QString text = QStringLiteral("a").repeated(2698) + QString::fromUtf16(u"\U0001F600");
    for (auto _ : state)
        benchmark::DoNotOptimize(FormTextMatchers::hasNoEmoji(text));
}
BENCHMARK(emojiAtTheEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
