// The number writer: the value in positional notation, with its carry and
// fraction digits, and the sides and lines that show a number in a base.
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "number/carry.h"
#include "number/digits.h"
#include "number/number.h"
#include "output/output.h"

namespace {

// Writes the point and up to places fraction digits of part's proper
// fraction (not 0) at out; returns the end.
char* write_fraction_digits(char* out, Carried part, int base)
{
    const DigitSource source = digit_source(part, base);
    const std::uint32_t f = source.denominator;

    *out++ = point;
    // Later products can pass 32 bits when f is at or above the field
    // limit, so they are formed in 64 bits; n stays below f. The count is
    // a local: a store through out could otherwise be a store to places.
    const auto b = static_cast<std::uint64_t>(base);
    std::uint64_t rest = source.numerator;
    int left = places;
    const auto next_digit = [&] {
        rest *= b;
        *out++ = DIGIT_CHARS[rest / f];
        rest %= f;
    };
    // Three digits to a test of rest, as many as the default places hold
    // three times: once rest is 0, every further digit is 0, and those
    // zeros are taken back below.
    for (; left >= 3 && rest != 0; left -= 3) {
        next_digit();
        next_digit();
        next_digit();
    }
    for (; left != 0 && rest != 0; --left)
        next_digit();
    // An exact expansion ends in a digit that is not 0: a 0 there would
    // have followed a rest of 0.
    if (rest == 0) {
        while (out[-1] == '0')
            --out;
    }
    return out;
}

// Writes the value of part, value_string(base), at out, which has room for
// VALUE_CHARS; returns the end.
char* write_value(char* out, const Carried& part, int base)
{
    out = write_digits(out, part.whole, base);
    if (part.numerator != 0)
        out = write_fraction_digits(out, part, base);
    return out;
}

// " base 36", the longest label: every label is one copy of this size.
constexpr std::size_t LABEL_COPY = 8;

// " base N" for every base, with room to copy LABEL_COPY characters from
// its second one too.
struct BaseLabel {
    char chars[LABEL_COPY + 1];
    std::size_t length;
};

constexpr BaseLabel base_label(int base)
{
    BaseLabel label{{' ', 'b', 'a', 's', 'e', ' '}, 6};
    if (base >= 10)
        label.chars[label.length++] = static_cast<char>('0' + base / 10);
    label.chars[label.length++] = static_cast<char>('0' + base % 10);
    return label;
}

template <std::size_t... OFFSET>
constexpr std::array<BaseLabel, sizeof...(OFFSET)> base_labels(std::index_sequence<OFFSET...>)
{
    return {base_label(MIN_BASE + static_cast<int>(OFFSET))...};
}

constexpr auto BASE_LABELS =
    base_labels(std::make_index_sequence<std::size_t{MAX_BASE - MIN_BASE + 1}>{});

// Writes " base N" at out; skip leaves out its first characters. Returns the end.
char* write_base_label(char* out, int base, std::size_t skip = 0)
{
    const BaseLabel& label = BASE_LABELS[static_cast<std::size_t>(base - MIN_BASE)];
    std::memcpy(out, label.chars + skip, LABEL_COPY);
    return out + label.length - skip;
}

// Writes the fraction as read, "3 1/3 " or "1/3 ", in base at out; returns
// the end. Always inlined: as a call of its own it costs each fraction's
// line some six instructions.
[[gnu::always_inline]] inline char* write_fraction_as_read(char* out, int base)
{
    if (number.whole != 0) {
        out = write_digits(out, number.whole, base);
        *out++ = ' ';
    }
    out = write_digits(out, number.numerator, base);
    *out++ = '/';
    out = write_digits(out, number.denominator, base);
    *out++ = ' ';
    return out;
}

// Writes a fraction's side, "3 1/3 (3.333333333) base 10", at out; returns
// the end. Never inlined into write_side: the registers that it needs
// would cost every other number's side their saving, some 10 instructions.
[[gnu::noinline]] char* write_fraction_side(char* out, const Carried& part, int base)
{
    out = write_fraction_as_read(out, base);
    *out++ = '(';
    out = write_value(out, part, base);
    *out++ = ')';
    return write_base_label(out, base);
}

// Writes own_line_text(base) at out, which has room for SIDE_ROOM; returns the end.
char* write_own_line(char* out, int base)
{
    out = write_fraction_as_read(out, base);
    *out++ = '=';
    *out++ = ' ';
    out = write_value(out, carry_whole_units(), base);
    *out++ = ' ';
    *out++ = '(';
    out = write_base_label(out, base, 1);  // "base N", without the space
    *out++ = ')';
    return out;
}

}  // namespace

namespace {

// Whether the number's side is its whole units and the label alone: no
// fraction, and nothing left over after the carry.
bool is_whole(const Carried& part)
{
    return !number.is_fraction && part.numerator == 0;
}

char* write_whole_side(char* out, std::uint32_t whole, int base)
{
    return write_base_label(write_digits(out, whole, base), base);
}

// Writes the side of the number whose carried part is part, in base.
char* write_side_of(char* out, const Carried& part, int base)
{
    if (number.is_fraction)
        return write_fraction_side(out, part, base);
    return write_base_label(write_value(out, part, base), base);
}

}  // namespace

char* write_side(char* out, int base)
{
    // A whole number or a sum, told without working out the carry: some
    // ten instructions less for each number's line start.
    if (!number.is_fraction && number.denominator == 1)
        return write_whole_side(out, number.whole + number.numerator, base);
    return write_side_of(out, carry_whole_units(), base);
}

ValueText value_string(int base)
{
    ValueText out{};
    out.end_at(write_value(out.chars, carry_whole_units(), base));
    return out;
}

SideText side_text(int base)
{
    SideText out{};
    out.end_at(write_side(out.chars, base));
    return out;
}

SideText own_line_text(int base)
{
    TARVEX_CHECK(number.is_fraction, "only a fraction has a line of its own");
    SideText out{};
    out.end_at(write_own_line(out.chars, base));
    return out;
}

LineStart line_start(int base)
{
    LineStart start;  // not cleared: a line start is written once a number
    char* end = write_side(start.chars, base);
    *end++ = ' ';
    *end++ = '=';
    *end++ = ' ';
    start.length = static_cast<std::size_t>(end - start.chars);
    // What the copies take past the end: set, though never kept.
    std::memset(end, 0, 2 * COPY_PIECE);
    return start;
}

namespace {

// Copies start to out, with up to a piece more; returns the end of start.
// Most starts fit the first two pieces: whole numbers' always do.
char* copy_line_start(char* out, const LineStart& start)
{
    std::memcpy(out, start.chars, 2 * COPY_PIECE);
    for (std::size_t at = 2 * COPY_PIECE; at < start.length; at += COPY_PIECE)
        std::memcpy(out + at, start.chars + at, COPY_PIECE);
    return out + start.length;
}

}  // namespace

namespace {

// Writes a line for each of count bases: start, what write_side_in(out,
// base) writes and the line end. Unless each line is handed over as it
// ends, the room for all of them is made at once.
template <typename SideWriter>
void print_each_line(const LineStart& start, const int* bases, int count, SideWriter write_side_in)
{
    // Room for one line: its start, with what the copies take past it, a
    // side and the line end.
    const std::size_t line_room = start.length + 2 * COPY_PIECE + SIDE_ROOM + 1;
    if (output_buffer.hand_over_each_line) {
        for (int i = 0; i < count; ++i) {
            char* out = write_side_in(copy_line_start(room_for(line_room), start), bases[i]);
            *out++ = '\n';
            keep_line(out);
        }
        return;
    }
    char* out = room_for(line_room * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        out = write_side_in(copy_line_start(out, start), bases[i]);
        *out++ = '\n';
    }
    keep_written(out);
}

}  // namespace

void print_lines(const LineStart& start, const int* bases, int count)
{
    const Carried part = carry_whole_units();
    if (is_whole(part)) {
        // Worked out once here, not again for each of the number's lines.
        print_each_line(start, bases, count, [whole = part.whole](char* out, int base) {
            return write_whole_side(out, whole, base);
        });
        return;
    }
    // The carry into whole units, a division, is the same on every line.
    print_each_line(start, bases, count,
                    [part](char* out, int base) { return write_side_of(out, part, base); });
}

void print_number(int base, Ending ending)
{
    // Written straight into the output buffer: a copy through a SideText
    // cost about a tenth of the instructions of a result line.
    if (ending == Ending::final && number.is_fraction) {
        char* out = write_own_line(room_for(SIDE_ROOM + 1), base);
        *out++ = '\n';
        keep_line(out);
        return;
    }
    keep_written(write_side(room_for(SIDE_ROOM), base));
}
