// The exercises' questions: drawing one from the generator, a name question among them, whose
// band is checked against every other code on every sequence of as many bits; and judging an
// answer, which encodes it.
#include <benchmark/benchmark.h>

#include <vector>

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

// A name question of 12 bits, the longest sequences, whose check walks the most: the first
// question of each of 20 seeds that ask one first, drawn again from its seed.
void name_question_12_bits(benchmark::State &state) {
    fresh_stores({});
    std::vector<unsigned short> seeds;
    for (unsigned seed = 0; seed < 65536 && seeds.size() < 20; seed++) {
        pc::srand(static_cast<unsigned short>(seed));
        Question q = next_question();
        if (q.ask == Ask::name && q.bits.size() == 12)
            seeds.push_back(static_cast<unsigned short>(seed));
    }
    size_t k = 0;
    for (auto _ : state) {
        pc::srand(seeds[k]);
        benchmark::DoNotOptimize(next_question());
        k = (k + 1) % seeds.size();
    }
}
BENCHMARK(name_question_12_bits)->Unit(benchmark::kMicrosecond);

// A quiz of N questions as --quiz=N asks them, each drawn and its right answer judged, the
// seed another for each quiz (0 to 999 in turn), so that the time is that of an average quiz:
// it should grow as N does, 11 questions costing about 1.1 times 10.
void quiz_of(benchmark::State &state) {
    fresh_stores({});
    unsigned short seed = 0;
    for (auto _ : state) {
        pc::srand(seed);
        seed = static_cast<unsigned short>((seed + 1) % 1000);
        for (int64_t k = 0; k < state.range(0); k++) {
            Question q = next_question();
            benchmark::DoNotOptimize(judge(q, right_answer(q)));
        }
    }
    state.counters["per_question"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(quiz_of)->Arg(10)->Arg(11)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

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
