// The exercises' questions: drawing one from the generator, a name question among them, whose
// band is checked against every other code on every sequence of as many bits; and judging an
// answer, which encodes it.
#include <benchmark/benchmark.h>

#include "console/clock.h"
#include "support/stores_fixture.h"
#include "views/question.h"

namespace {

// Questions as a run draws them one after another, of every kind.
void next_questions(benchmark::State &state) {
    fresh_stores({});
    pc::srand(7);
    for (auto _ : state) benchmark::DoNotOptimize(next_question());
}
BENCHMARK(next_questions);

// Name questions alone, each new one drawn until it is one: the dearest kind.
void name_questions(benchmark::State &state) {
    fresh_stores({});
    pc::srand(7);
    for (auto _ : state) {
        Question q;
        do q = next_question();
        while (q.ask != Ask::name);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(name_questions);

void judging(benchmark::State &state) {
    fresh_stores({});
    pc::srand(7);
    Question q;
    do q = next_question();
    while (q.ask != Ask::decode || q.bits.size() < 12);
    for (auto _ : state) benchmark::DoNotOptimize(judge(q, "101100011010"));
}
BENCHMARK(judging);

} // namespace
