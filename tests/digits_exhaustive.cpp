// Checks digits_of against the plainest writer there is, one division a
// digit, and read_field reading each text back, in every base 2..36: every
// value below 2^24 and every value within 2^16 of each power of each base,
// or, with --all, every 32-bit value. Spread over all cores; prints how
// many values it checked, and the first few that differ.
//
//   digits_exhaustive [--all]
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "number/number.h"

namespace {

constexpr std::uint64_t NEAR_POWER = std::uint64_t{1} << 16;
constexpr std::uint64_t ALL_BELOW = std::uint64_t{1} << 24;
constexpr std::uint64_t VALUES = std::uint64_t{1} << 32;
constexpr std::uint64_t SLICE = std::uint64_t{1} << 20;  // values a thread takes at a time
constexpr int MISMATCHES_SHOWN = 10;

// A range of values [first, last) to check in one base.
struct Range {
    int base;
    std::uint64_t first;
    std::uint64_t last;
};

std::vector<Range> ranges_to_check(bool all)
{
    std::vector<Range> ranges;
    for (int base = MIN_BASE; base <= MAX_BASE; ++base) {
        if (all) {
            ranges.push_back({base, 0, VALUES});
            continue;
        }
        ranges.push_back({base, 0, ALL_BELOW});
        const auto b = static_cast<std::uint64_t>(base);
        for (std::uint64_t power = b; power < VALUES; power *= b) {
            const std::uint64_t first =
                std::max(ALL_BELOW, power > NEAR_POWER ? power - NEAR_POWER : 0);
            const std::uint64_t last = std::min(VALUES, power + NEAR_POWER + 1);
            if (first < last)
                ranges.push_back({base, first, last});
        }
    }
    // Powers of the same base can lie within 2^16 of each other: no value twice.
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) {
        return a.base != b.base ? a.base < b.base : a.first < b.first;
    });
    std::vector<Range> merged;
    for (const Range& r : ranges) {
        if (!merged.empty() && merged.back().base == r.base && r.first <= merged.back().last)
            merged.back().last = std::max(merged.back().last, r.last);
        else
            merged.push_back(r);
    }
    return merged;
}

// The digits of value in base, one division a digit, least significant first.
std::size_t plain_digits(std::uint32_t value, int base, char* reversed)
{
    static constexpr char DIGITS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::size_t count = 0;
    do {
        reversed[count++] = DIGITS[value % static_cast<std::uint32_t>(base)];
        value /= static_cast<std::uint32_t>(base);
    } while (value != 0);
    return count;
}

bool writes_and_reads_back(std::uint32_t value, int base)
{
    char reversed[FIELD_CHARS];
    const std::size_t count = plain_digits(value, base, reversed);
    const FieldText text = digits_of(value, base);
    if (text.length != count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (text.chars[i] != reversed[count - 1 - i])
            return false;
    const Field field = read_field(text.c_str(), 0, base);
    return field.value == value && field.end == count;
}

struct Tally {
    std::atomic<std::uint64_t> checked{0};
    std::atomic<std::uint64_t> mismatches{0};
    std::mutex shown;
};

// Cuts the ranges into slices of at most SLICE values, for the threads to share.
std::vector<Range> slices_of(const std::vector<Range>& ranges)
{
    std::vector<Range> slices;
    for (const Range& r : ranges)
        for (std::uint64_t first = r.first; first < r.last; first += SLICE)
            slices.push_back({r.base, first, std::min(r.last, first + SLICE)});
    return slices;
}

void check_slices(const std::vector<Range>& slices, std::atomic<std::size_t>& next, Tally& tally)
{
    for (std::size_t i; (i = next++) < slices.size();) {
        const Range& r = slices[i];
        std::uint64_t wrong = 0;
        for (std::uint64_t v = r.first; v < r.last; ++v) {
            if (writes_and_reads_back(static_cast<std::uint32_t>(v), r.base))
                continue;
            if (++wrong + tally.mismatches.load() <= MISMATCHES_SHOWN) {
                const std::lock_guard<std::mutex> lock(tally.shown);
                std::printf("mismatch: %llu in base %d gives %s\n",
                            static_cast<unsigned long long>(v), r.base,
                            digits_of(static_cast<std::uint32_t>(v), r.base).c_str());
            }
        }
        tally.checked += r.last - r.first;
        tally.mismatches += wrong;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool all = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    const std::vector<Range> slices = slices_of(ranges_to_check(all));

    Tally tally;
    std::atomic<std::size_t> next_slice{0};
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < cores; ++i)
        threads.emplace_back(check_slices, std::cref(slices), std::ref(next_slice),
                             std::ref(tally));
    for (std::thread& t : threads)
        t.join();

    std::printf("%llu values checked in bases %d to %d on %u cores: %llu mismatches\n",
                static_cast<unsigned long long>(tally.checked.load()), MIN_BASE, MAX_BASE, cores,
                static_cast<unsigned long long>(tally.mismatches.load()));
    return tally.mismatches == 0 ? 0 : 1;
}
