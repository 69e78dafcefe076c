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
    std::size_t length = write_digits(out.chars, part.whole, base);
    if (part.numerator != 0)
        length += write_fraction_digits(out.chars + length, part, base);
    out.chars[length] = '\0';
    return out;
}

void print_number(int base, bool final)
{
    const ValueText value = value_string(base);
    if (number.is_fraction) {
        print_fraction(value.c_str(), base, final);
        return;
    }
    put_text(value.c_str());
    put_text(" base ");
    put_decimal(base);
}
