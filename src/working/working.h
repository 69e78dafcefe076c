// The working of a conversion: the steps by which the writer gets from the
// current number to its digits in a base, from the writer's own arithmetic,
// as records that a host turns into tables. (working.cpp)
#pragma once

#include <cstddef>

// The longest record: "value" and a value, or a kind and six numbers of up
// to 20 digits, with the spaces between and the line end.
inline constexpr std::size_t RECORD_CHARS = 8 + 6 * 21 + 1;

// Writes the working of the current number, as read in input_base, into
// output_base with places digits after the point, to standard output: one
// record a line, its words separated by one space, numbers in decimal:
//
//   line IN OUT PLACES ARG      the conversion of argument ARG (from 0, the
//                               first after the command name): what
//                               follows belongs to it
//   read PART VALUE COUNT       a field as read in IN: PART is whole, units
//                               (a sum's second field), numerator,
//                               denominator or point (the COUNT digits after
//                               it, which stand for VALUE / IN^COUNT, unless
//                               the field had its own minus: then VALUE is
//                               2^32 less its digits, and the carry gives the
//                               denominator, IN to the field's characters)
//   digit CHAR VALUE POWER TERM one digit of it: VALUE x IN^POWER = TERM
//   divide PART VALUE           VALUE into OUT by repeated division: PART is
//                               whole, numerator, denominator or value (the
//                               whole part of the positional value)
//   row CHAR DIVIDEND QUOTIENT REMAINDER
//                               DIVIDEND = QUOTIENT x OUT + REMAINDER, whose
//                               digit is CHAR
//   carry N D UNITS REST WHOLE SUM
//                               N / D gives UNITS whole units and REST over;
//                               WHOLE + UNITS = SUM (modulo 2^32)
//   halve TIMES N D             the writer's rule halved both terms of the
//                               proper fraction N / D TIMES times
//   fraction N D                the proper fraction whose digits follow
//   times CHAR REST PRODUCT NEW REST x OUT = PRODUCT = digit x D + NEW,
//                               the digit being CHAR
//   cut CHAR REST PRODUCT NEW   the same for the first digit not written
//   ends COUNT                  the digits end after COUNT of them
//   repeats FROM LENGTH         they repeat every LENGTH digits from digit
//                               FROM on, whose row's REST comes back
//   check BACK [N COUNT REST]   the result read back: its whole digits give
//                               BACK, and its COUNT fraction digits, read
//                               from the last one up, N / D less
//                               REST / (D x OUT^COUNT)
//   value TEXT                  the value as the result line writes it
//   end
void write_working(int input_base, int output_base, int argument);
