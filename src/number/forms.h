// Hooks between the core of the reader and writer and their point and fraction forms.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The character of each digit value; letters are written in upper case.
inline constexpr char DIGIT_CHARS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Writes the digits of value in base at out, without terminator; returns
// the end of what it wrote. Room for 32 digits is needed.
char* write_digits(char* out, std::uint32_t value, int base);

// Copies count characters of text to out; returns the end of the copy.
inline char* write_chars(char* out, const char* text, std::size_t count)
{
    std::memcpy(out, text, count);
    return out + count;
}

// Reads the form that the character at position selects, after the whole
// field; returns the index where reading ended (position when none applies).
std::size_t read_form(const char* text, std::size_t position, int base);

// The number split into whole units and a proper fraction numerator / denominator.
struct Carried {
    std::uint32_t whole;
    std::uint32_t numerator;  // below denominator
    std::uint32_t denominator;
};

// Carries the whole units out of the fraction of the current number.
Carried carry_whole_units();

// Writes the point and up to places fraction digits of numerator /
// denominator (a proper fraction, not 0) at out; returns the end.
char* write_fraction_digits(char* out, Carried part, int base);

// Writes the current fraction as read, then its value in base, at out: as
// one side of a result line, or when final as a line of its own without
// its line end. Returns the end.
char* write_fraction_side(char* out, const char* value, std::size_t value_length, int base,
                          bool final);
