/* The floor for bulk conversion: the tightest C this project could write
 * that prints the same bytes as tarvex for the benchmark's workloads,
 * decimal whole numbers, plain fractions "n/d" and point numbers "a.b",
 * into the output bases of "=B" and "=B-E" arguments. It checks nothing
 * beyond what these workloads need.
 *
 * Each base has a digit writer of its own, so that every division by the
 * square of the base is one multiply by its reciprocal, or a shift in a
 * base that is a power of two. A writer counts the digits from the value's bit length and one
 * comparison, then writes them two at a time from a table of pairs; binary
 * goes eight digits a copy. A number's input side is built once and copied
 * to each of its lines in fixed-size pieces, as is the base label; a whole
 * number's lines are written by a loop of their own, and the room for all
 * of a number's lines is made once.
 *
 *   floor NUMBER... =BASE[-BASE]...
 */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { OUT_CHARS = 1 << 16, LINE_CHARS = 256, MAX_BASES = 35, PLACES = 9, PIECE = 16 };

static char out[OUT_CHARS];
static size_t used;
static char pairs[37][36 * 36 * 2]; /* the two digits of every value below base * base */
static char byte_bits[256 * 8 + 8]; /* the eight binary digits of every byte */
static uint32_t largest[37][33];    /* the largest value of k digits, or UINT32_MAX */
static uint8_t fewest[37][33];      /* the fewest digits of a value of so many bits */
static char labels[37][16];         /* " base N" */
static size_t label_lengths[37];
static const char DIGITS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

static void make_tables(void)
{
    for (unsigned v = 0; v < 256; ++v)
        for (unsigned bit = 0; bit < 8; ++bit)
            byte_bits[8 * v + bit] = (char)('0' + (v >> (7 - bit) & 1));
    for (unsigned b = 2; b <= 36; ++b) {
        for (unsigned v = 0; v < b * b; ++v) {
            pairs[b][2 * v] = DIGITS[v / b];
            pairs[b][2 * v + 1] = DIGITS[v % b];
        }
        uint64_t power = 1;
        for (int k = 0; k < 33; ++k) {
            largest[b][k] = power > UINT32_MAX ? UINT32_MAX : (uint32_t)(power - 1);
            power = power > UINT32_MAX ? power : power * b;
        }
        fewest[b][0] = 1;
        for (int bits = 1; bits <= 32; ++bits) {
            uint8_t k = 1;
            while (largest[b][k] < UINT32_C(1) << (bits - 1))
                ++k;
            fewest[b][bits] = k;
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

/* Binary: the top byte's digits, then each lower byte, eight a copy. */
static char* put_binary(char* at, uint32_t value)
{
    const int bits = value == 0 ? 1 : 32 - __builtin_clz(value);
    const int top = (bits - 1) % 8 + 1;
    int shift = bits - top;
    memcpy(at, byte_bits + 8 * (value >> shift) + 8 - top, 8);
    at += top;
    while (shift != 0) {
        shift -= 8;
        memcpy(at, byte_bits + 8 * (value >> shift & 0xFF), 8);
        at += 8;
    }
    return at;
}

/* value / d for a d fixed at compile time: a shift when d is a power of
 * two, else the high half of one 64-bit multiply by the reciprocal
 * 2^64 / d, rounded up, which is exact for every value below 2^32. */
static inline __attribute__((always_inline)) uint64_t quotient(uint64_t value, const uint32_t d)
{
    if ((d & (d - 1)) == 0)
        return value / d;
    const uint64_t reciprocal = UINT64_MAX / d + 1;
    return (uint64_t)(((unsigned __int128)value * reciprocal) >> 64);
}

static inline __attribute__((always_inline)) char* put_in_base(char* at, uint32_t value,
                                                               const unsigned b)
{
    if (b == 2)
        return put_binary(at, value);
    const int bits = value == 0 ? 0 : 32 - __builtin_clz(value);
    size_t count = fewest[b][bits];
    count += value > largest[b][count];
    char* const end = at + count;
    char* p = end;
    /* 64 bits in the loop: no widening of the index into the pair table. */
    uint64_t v = value;
    while (v >= b * b) {
        const uint64_t q = quotient(v, b * b);
        memcpy(p -= 2, pairs[b] + 2 * (v - q * (b * b)), 2);
        v = q;
    }
    value = (uint32_t)v;
    if (value >= b)
        memcpy(p - 2, pairs[b] + 2 * value, 2);
    else
        p[-1] = DIGITS[value];
    return end;
}

typedef char* (*Writer)(char*, uint32_t);
/* One writer a base, in rows. */
/* clang-format off */
#define WRITER(B) \
    static char* put_##B(char* at, uint32_t v) { return put_in_base(at, v, B); }
WRITER(2) WRITER(3) WRITER(4) WRITER(5) WRITER(6) WRITER(7) WRITER(8) WRITER(9) WRITER(10)
WRITER(11) WRITER(12) WRITER(13) WRITER(14) WRITER(15) WRITER(16) WRITER(17) WRITER(18)
WRITER(19) WRITER(20) WRITER(21) WRITER(22) WRITER(23) WRITER(24) WRITER(25) WRITER(26)
WRITER(27) WRITER(28) WRITER(29) WRITER(30) WRITER(31) WRITER(32) WRITER(33) WRITER(34)
WRITER(35) WRITER(36)
static const Writer writers[37] = {
    0, 0, put_2, put_3, put_4, put_5, put_6, put_7, put_8, put_9, put_10, put_11, put_12,
    put_13, put_14, put_15, put_16, put_17, put_18, put_19, put_20, put_21, put_22, put_23,
    put_24, put_25, put_26, put_27, put_28, put_29, put_30, put_31, put_32, put_33, put_34,
    put_35, put_36,
};
/* clang-format on */

static char* put_value(char* at, uint32_t whole, uint32_t n, uint32_t f, unsigned b)
{
    at = writers[b](at, whole);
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
        at = writers[b](at, x->numerator);
        *at++ = '/';
        at = writers[b](at, x->denominator);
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

/* Copies a line's start: two pieces hold every whole number's. */
static char* put_start(char* at, const char* start, size_t length)
{
    memcpy(at, start, 2 * PIECE);
    for (size_t j = 2 * PIECE; j < length; j += PIECE)
        memcpy(at + j, start + j, PIECE);
    return at + length;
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

    char start[LINE_CHARS + PIECE];
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '=')
            continue;
        const struct Number x = read_number(argv[i]);
        char* s = put_side(start, &x, 10);
        memcpy(s, " = ", 3);
        const size_t start_length = (size_t)(s + 3 - start);
        if (used > OUT_CHARS - (size_t)count * LINE_CHARS) {
            (void)!write(1, out, used);
            used = 0;
        }
        char* at = out + used;
        if (!x.is_fraction && x.denominator == 1) {
            const uint32_t value = x.whole + x.numerator;
            for (int k = 0; k < count; ++k) {
                const unsigned b = bases[k];
                at = writers[b](put_start(at, start, start_length), value);
                memcpy(at, labels[b], 8);
                at += label_lengths[b];
                *at++ = '\n';
            }
        } else {
            for (int k = 0; k < count; ++k) {
                at = put_side(put_start(at, start, start_length), &x, bases[k]);
                *at++ = '\n';
            }
        }
        used = (size_t)(at - out);
    }
    (void)!write(1, out, used);
    return 0;
}
