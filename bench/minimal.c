/* The smallest C program that prints what "tarvex 255 =16" prints: the
 * floor for the command's start-up. */
#include <stdio.h>

int main(void)
{
    return fputs("255 base 10 = FF base 16\n", stdout) == EOF;
}
