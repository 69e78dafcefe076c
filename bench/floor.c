/* The floor for bulk conversion: the tightest C this project could write
 * that prints the same bytes as tarvex for the benchmark's workloads,
 * decimal whole numbers, plain fractions "n/d" and point numbers "a.b",
 * into the output bases of "=B" and "=B-E" arguments. It reads fields and
 * computes fraction digits as tarvex does, builds each line's input side
 * once, and writes digits two at a time from per-base tables. It checks
 * nothing beyond what these workloads need.
 *
 *   floor NUMBER... =BASE[-BASE]...
 */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { OUT_CHARS = 1 << 16, LINE_CHARS = 256, MAX_BASES = 35, PLACES = 9 };

static char out[OUT_CHARS];
static size_t used;
static char pairs[37][36 * 36 * 2]; /* the two digits of every value below base * base */
static uint64_t powers[37][34];     /* base^k, up to the first past 32 bits */
static uint8_t guesses[37][33];     /* the fewest digits of a value of so many bits */
static char labels[37][16];         /* " base N" */
static size_t label_lengths[37];
static const char DIGITS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

static void make_tables(void)
{
    for (unsigned b = 2; b <= 36; ++b) {
        for (unsigned v = 0; v < b * b; ++v) {
            pairs[b][2 * v] = DIGITS[v / b];
            pairs[b][2 * v + 1] = DIGITS[v % b];
        }
        powers[b][0] = 1;
        for (int k = 1; k < 34; ++k)
            powers[b][k] = powers[b][k - 1] > UINT32_MAX ? powers[b][k - 1] : powers[b][k - 1] * b;
        for (int bits = 0; bits <= 32; ++bits) {
            uint8_t k = 1;
            while (bits > 0 && powers[b][k] <= (UINT64_C(1) << (bits - 1)))
                ++k;
            guesses[b][bits] = k;
        }
        char* at = labels[b];
        memcpy(at, " base ", 6);
        at += 6;
        if (b >= 10)
            *at++ = (char)('0' + b / 10);
        *at++ = (char)('0' + b % 10);
        label_lengths[b] = (size_t)(at - labels[b]);
    }
}

static char* put_digits(char* at, uint32_t value, unsigned b)
{
    const char* const pair = pairs[b];
    const int bits = value == 0 ? 0 : 32 - __builtin_clz(value);
    size_t count = guesses[b][bits];
    count += value >= powers[b][count];
    char* end = at + count;
    char* p = end;
    const uint32_t square = b * b;
    while (value >= square) {
        const uint32_t q = value / square;
        memcpy(p -= 2, pair + 2 * (value - q * square), 2);
        value = q;
    }
    if (value >= b)
        memcpy(p - 2, pair + 2 * value, 2);
    else
        p[-1] = DIGITS[value];
    return end;
}

static char* put_value(char* at, uint32_t whole, uint32_t n, uint32_t f, unsigned b)
{
    at = put_digits(at, whole, b);
    if (n == 0)
        return at;
    const uint32_t limit = UINT32_MAX / b;
    while (n >= limit) {
        n >>= 1;
        f >>= 1;
    }
    if (n == f)
        n = f - 1;
    *at++ = '.';
    uint64_t rest = n;
    for (int i = 0; rest != 0 && i < PLACES; ++i) {
        rest *= b;
        *at++ = DIGITS[rest / f];
        rest %= f;
    }
    return at;
}

/* A decimal field from *text; moves *text past it. */
static uint32_t read_decimal(const char** text)
{
    uint32_t value = 0;
    const char* p = *text;
    while (*p >= '0' && *p <= '9')
        value = value * 10 + (uint32_t)(*p++ - '0');
    *text = p;
    return value;
}

struct Number {
    uint32_t whole, numerator, denominator;
    int is_fraction;
};

static struct Number read_number(const char* text)
{
    struct Number x = {read_decimal(&text), 0, 1, 0};
    if (*text == '/') {
        ++text;
        x.numerator = x.whole;
        x.whole = 0;
        x.denominator = read_decimal(&text);
        x.is_fraction = 1;
    } else if (*text == '.') {
        const char* start = ++text;
        x.numerator = read_decimal(&text);
        x.denominator = 10;
        for (const char* p = start + 1; p < text; ++p)
            x.denominator *= 10;
    }
    return x;
}

static char* put_side(char* at, const struct Number* x, unsigned b)
{
    const int whole = x->denominator == 1;
    const uint32_t carried =
        whole ? x->whole + x->numerator : x->whole + x->numerator / x->denominator;
    const uint32_t rest = whole ? 0 : x->numerator % x->denominator;
    if (x->is_fraction) {
        at = put_digits(at, x->numerator, b);
        *at++ = '/';
        at = put_digits(at, x->denominator, b);
        *at++ = ' ';
        *at++ = '(';
        at = put_value(at, carried, rest, x->denominator, b);
        *at++ = ')';
    } else {
        at = put_value(at, carried, rest, x->denominator, b);
    }
    memcpy(at, labels[b], 8);
    return at + label_lengths[b];
}

int main(int argc, char* argv[])
{
    make_tables();
    unsigned bases[MAX_BASES];
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '=')
            continue;
        const char* text = argv[i] + 1;
        unsigned from = read_decimal(&text);
        unsigned to = from;
        if (*text == '-') {
            ++text;
            to = read_decimal(&text);
        }
        for (unsigned b = from;; b += from < to ? 1 : -1) {
            bases[count++] = b;
            if (b == to)
                break;
        }
    }

    char start[LINE_CHARS + 16];
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '=')
            continue;
        const struct Number x = read_number(argv[i]);
        char* s = put_side(start, &x, 10);
        memcpy(s, " = ", 3);
        const size_t start_length = (size_t)(s + 3 - start);
        for (int k = 0; k < count; ++k) {
            if (used > OUT_CHARS - 2 * LINE_CHARS) {
                (void)!write(1, out, used);
                used = 0;
            }
            char* at = out + used;
            for (size_t j = 0; j < start_length; j += 16)
                memcpy(at + j, start + j, 16);
            at = put_side(at + start_length, &x, bases[k]);
            *at++ = '\n';
            used = (size_t)(at - out);
        }
    }
    (void)!write(1, out, used);
    return 0;
}
