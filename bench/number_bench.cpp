// Microbenchmarks of the number routines: read_number and value_string for
// each form of number, in a few bases.
#include <benchmark/benchmark.h>

#include "number/number.h"

namespace {

struct Form {
    const char* name;
    const char* text;
};

// Benchmarks select a form by its index here, so the argument ranges 0 to 4 registered below must
// match this table's length.
constexpr Form FORMS[] = {
    {"whole", "3735928559"}, {"point", "3.141592653"}, {"mixed", "3 1/7"},
    {"plain", "22/7"},       {"sum", "3+5"},
};

void read_each_form(benchmark::State& state)
{
    const Form& form = FORMS[state.range(0)];
    state.SetLabel(form.name);
    for (auto _ : state) {
        bool valid = read_number(form.text, 10);
        benchmark::DoNotOptimize(valid);
        // read_number leaves its result in globals; the clobber makes the compiler treat those
        // stores as observed in each iteration.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(read_each_form)->DenseRange(0, 4);

void value_string_of_each_form(benchmark::State& state)
{
    const Form& form = FORMS[state.range(0)];
    const auto base = static_cast<int>(state.range(1));
    state.SetLabel(form.name);
    places = DEFAULT_PLACES;
    // Read once, outside the timed loop: value_string takes only the base and works from the
    // number and places set here.
    read_number(form.text, 10);
    for (auto _ : state) {
        ValueText value = value_string(base);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(value_string_of_each_form)->ArgsProduct({{0, 1, 2, 3, 4}, {2, 10, 16, 36}});

void value_string_with_all_places(benchmark::State& state)
{
    places = MAX_PLACES;
    // 1/3 has no finite expansion in base 2 or 10, so its digits run to the places limit there.
    read_number("1/3", 10);
    for (auto _ : state) {
        ValueText value = value_string(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(value);
    }
    // places is shared by the whole process, so the default is put back for whatever runs next.
    places = DEFAULT_PLACES;
}
BENCHMARK(value_string_with_all_places)->Arg(2)->Arg(10)->Arg(36);

}  // namespace

BENCHMARK_MAIN();
