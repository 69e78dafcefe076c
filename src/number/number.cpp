// The conversion state, and the core of the reader and the writer.
#include "number/number.h"

#include <cerrno>

#include "number/forms.h"
#include "number/output.h"

Number number = {0, 0, 1, false};
int places = DEFAULT_PLACES;
char point = '.';

bool read_number(const char* text, int base)
{
    // Only one leading minus is dropped; a second one is the field's own sign.
    const std::size_t start = text[0] == '-' ? 1 : 0;
    number = {0, 0, 1, false};
    errno = 0;

    const Field whole = read_field(text, start, base);
    number.whole = whole.value;
    const std::size_t end = read_form(text, whole.end, base);

    // A zero denominator has no value to write.
    return text[end] == '\0' && errno != ERANGE && number.denominator != 0;
}

ValueText value_string(int base)
{
    const Carried part = carry_whole_units();
    ValueText out{};
    char* end = write_digits(out.chars, part.whole, base);
    if (part.numerator != 0)
        end = write_fraction_digits(end, part, base);
    out.end_at(end);
    return out;
}

namespace {

// Writes number_side(base, final) at out, which has room for SIDE_CHARS; returns the end.
char* write_side(char* out, int base, bool final)
{
    static constexpr char BASE[] = " base ";
    const ValueText value = value_string(base);
    if (number.is_fraction)
        return write_fraction_side(out, value.chars, value.length, base, final);
    out = write_chars(out, value.chars, value.length);
    out = write_chars(out, BASE, sizeof BASE - 1);
    return write_digits(out, static_cast<std::uint32_t>(base), 10);
}

}  // namespace

SideText number_side(int base, bool final)
{
    SideText out{};
    out.end_at(write_side(out.chars, base, final));
    return out;
}

void print_number(int base, bool final)
{
    commit_output(write_side(reserve_output(SIDE_CHARS), base, final));
    if (final && number.is_fraction)
        end_line();
}
