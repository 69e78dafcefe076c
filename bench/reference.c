/* A hand-written reference for the comparison: converts valid decimal whole
 * numbers into the output bases given as "=B" arguments, with the same lines
 * as tarvex, built in one output buffer. No checks beyond what it needs. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { OUT_CHARS = 1 << 16, LINE_CHARS = 128, MAX_BASES = 35 };

static char out[OUT_CHARS];
static size_t used;

static size_t put_digits(char* at, unsigned long value, unsigned base)
{
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    char reversed[32];
    size_t n = 0;
    do {
        reversed[n++] = digits[value % base];
        value /= base;
    } while (value != 0);
    for (size_t i = 0; i < n; ++i)
        at[i] = reversed[n - 1 - i];
    return n;
}

int main(int argc, char* argv[])
{
    unsigned bases[MAX_BASES];
    int count = 0;
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '=' && count < MAX_BASES)
            bases[count++] = (unsigned)strtoul(argv[i] + 1, NULL, 10);

    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '=')
            continue;
        const unsigned long value = strtoul(argv[i], NULL, 10);
        for (int b = 0; b < count; ++b) {
            if (used > OUT_CHARS - LINE_CHARS) {
                fwrite(out, 1, used, stdout);
                used = 0;
            }
            char* at = out + used;
            at += put_digits(at, value, 10);
            memcpy(at, " base 10 = ", 11);
            at += 11;
            at += put_digits(at, value, bases[b]);
            memcpy(at, " base ", 6);
            at += 6;
            at += put_digits(at, bases[b], 10);
            *at++ = '\n';
            used = (size_t)(at - out);
        }
    }
    fwrite(out, 1, used, stdout);
    return 0;
}
