// The conversion subsystem: the current number, its settings and the operations.
#pragma once

#include <cstddef>
#include <cstdint>

#include "check/check.h"

inline constexpr int MIN_BASE = 2;
inline constexpr int MAX_BASE = 36;
inline constexpr int DEFAULT_BASE = 10;
inline constexpr int MIN_PLACES = 1;
inline constexpr int MAX_PLACES = 31;
inline constexpr int DEFAULT_PLACES = 9;
inline constexpr int MAX_OUTPUT_BASES = 35;  // every base from 2 to 36 once

// Longest digit field: 32 binary digits and the terminator.
inline constexpr std::size_t FIELD_CHARS = 32 + 1;
// Longest value: 32 whole digits, the point, MAX_PLACES fraction digits, the terminator.
inline constexpr std::size_t VALUE_CHARS = 32 + 1 + MAX_PLACES + 1;
// Longest side of a result line, a fraction's: three digit fields, their
// separators " ", "/" and " ", the value, at most 12 characters around it
// ("= " before and " (base 36)" after, or "(" and ") base 36"), the terminator.
inline constexpr std::size_t SIDE_CHARS = 3 * (FIELD_CHARS - 1) + 3 + (VALUE_CHARS - 1) + 12 + 1;
// The writer copies labels, and the driver a line's start, in fixed-size
// pieces, which may store up to this many characters past the end of what
// they copy: every room for a side leaves that much more.
inline constexpr std::size_t COPY_SLACK = 16;
inline constexpr std::size_t SIDE_ROOM = SIDE_CHARS + COPY_SLACK;

// Value = whole + numerator / denominator, kept exactly as read.
struct Number {
    std::uint32_t whole;
    std::uint32_t numerator;
    std::uint32_t denominator;  // not reduced; 1 when no point or fraction was written
    bool is_fraction;           // written with "/": selects the fraction forms
};

// The conversion's whole state, defined in number.cpp: the driver sets
// places once, before the first number; the reader writes number and
// point; the writer only reads them.
extern Number number;
extern int places;  // most digits after the point, MIN_PLACES..MAX_PLACES
extern char point;  // "." or ",", whichever last followed a whole field

// Puts number, places and point back to their values at the start of a
// run, for a host that runs the command more than once in one process.
void start_conversion();

// A fixed-size text returned by value, so that two results can meet in one
// output call without a shared static buffer and without allocation.
template <std::size_t N>
struct Text {
    char chars[N];
    std::size_t length;  // before the terminator
    const char* c_str() const { return chars; }
    // Ends the text where writing into chars stopped.
    void end_at(char* end)
    {
        TARVEX_CHECK(end >= chars && end < chars + N, "a text ends inside its buffer");
        *end = '\0';
        length = static_cast<std::size_t>(end - chars);
    }
};
using FieldText = Text<FIELD_CHARS>;
using ValueText = Text<VALUE_CHARS>;
using SideText = Text<SIDE_ROOM>;

// The white space a field may start with: the same six characters as
// isspace in the C locale. No <cctype>, since bytes from 0x80 up would
// reach it as negative values.
inline bool is_white_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// One digit field as read: its value and the index just after its last
// digit, or, when it has no digit, the index where the field began.
struct Field {
    std::uint32_t value;
    std::size_t end;
};

// The largest value that can be multiplied by base without leaving 32 bits,
// for every base up to MAX_BASE: looked up, not divided, on each line.
struct FieldLimits {
    std::uint32_t of[MAX_BASE + 1];
};
constexpr FieldLimits field_limits()
{
    FieldLimits limits{};
    for (int base = 1; base <= MAX_BASE; ++base)
        limits.of[base] = UINT32_MAX / static_cast<std::uint32_t>(base);
    return limits;
}
inline constexpr FieldLimits FIELD_LIMITS = field_limits();

constexpr std::uint32_t field_limit(int base)
{
    return FIELD_LIMITS.of[base];
}

// Reads one unsigned 32-bit field of text from position, like a 32-bit
// strtoul; sets errno to ERANGE on overflow and never clears it. (digits.cpp)
Field read_field(const char* text, std::size_t position, int base);

// The digits of value in base, most significant first, upper-case letters. (digits.cpp)
FieldText digits_of(std::uint32_t value, int base);

// Reads text in base into number. False when text is left over, a field
// overflowed (errno is then ERANGE) or a fraction has denominator 0. (reader.cpp)
bool read_number(const char* text, int base);

// The current number in positional notation in base, cut to places digits. (writer.cpp)
ValueText value_string(int base);

// One side of a result line in base: "FF base 16", or for a fraction
// "3 1/3 (3.333333333) base 10". (writer.cpp)
SideText side_text(int base);

// Writes side_text(base) in place at out, which has room for SIDE_ROOM
// characters, without terminator; returns the end. (writer.cpp)
char* write_side(char* out, int base);

// A result line's start: the input side and " = ", the same on every line
// of a number, in a buffer of whole copy pieces, so that it goes to each
// line in fixed-size copies rather than a copy of a length known only at
// run time.
inline constexpr std::size_t COPY_PIECE = COPY_SLACK;
struct LineStart {
    // A side and " = ", then two pieces that are copied but never kept.
    char chars[(SIDE_ROOM + 3 + 2 * COPY_PIECE + COPY_PIECE - 1) / COPY_PIECE * COPY_PIECE];
    std::size_t length;
};

// The current number's line start in its input base. (writer.cpp)
LineStart line_start(int base);

// Writes the current number's result lines to the command's output, one
// for each of count bases: start, the number's side in the base and the
// line end. (writer.cpp)
void print_lines(const LineStart& start, const int* bases, int count);

// A fraction's line of its own, without the line end:
// "3 1/3 = 3.333333333 (base 10)". Only for a fraction. The command itself
// writes it through print_number; this copy is for the tests and the fuzz
// target. (writer.cpp)
SideText own_line_text(int base);

// Whether a side is one part of a result line, or ends it: a final
// fraction gets a line of its own.
enum class Ending { not_final, final };

// Writes side_text(base) to the command's output; for Ending::final and a
// fraction, writes instead own_line_text(base) and the line end. (writer.cpp)
void print_number(int base, Ending ending);
