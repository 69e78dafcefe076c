// The working of a conversion: the steps by which the writer gets from the
// current number to its digits in a base, from the writer's own arithmetic,
// as records that a host turns into tables. (working.cpp)
#pragma once

#include <cstddef>

// The longest record as it is built, a space before each of its words:
// " carry", the one kind with six numbers, in 8 characters with room to
// spare; its six numbers, each a space and up to 20 digits (2^64 has 20);
// and the line end. The longest other records, " value" and a value of at
// most 64 characters, or " read denominator" and two numbers, are shorter.
inline constexpr std::size_t RECORD_CHARS = 8 + 6 * (1 + 20) + 1;

// Writes the working of the current number, read from text in input_base, into
// output_base with places digits after the point, to standard output: one
// record a line, its words separated by one space, numbers in decimal. Each
// record is its kind and its fields, named here as the host's parser
// (web/host/records.js) names them; IN and OUT are the line's two bases.
//
//   line inputBase outputBase places argument
//       the conversion of the argument-th argument (from 0, the first
//       after the command name) from IN into OUT: what follows belongs to it
//   minus part digits
//       the field part (as read names it) has a minus sign of its own, which
//       made it 2^32 less its digits; one for each such field, in order
//   read part value count
//       a field as read in IN: part is whole, units (a sum's second field),
//       numerator, denominator or point (the count digits after it, which
//       stand for value / IN^count, unless the field had its own minus:
//       then value is 2^32 less its digits, and the carry gives the
//       denominator, IN to the field's characters)
//   digit digit value power term
//       one digit of it: value x IN^power = term
//   divide part value
//       value into OUT by repeated division: part is whole, numerator,
//       denominator or value (the whole part of the positional value)
//   row digit dividend quotient remainder
//       dividend = quotient x OUT + remainder, whose digit is digit
//   carry numerator denominator units rest whole sum
//       numerator / denominator gives units whole units and rest over;
//       whole + units = sum (modulo 2^32)
//   fraction numerator denominator
//       the proper fraction whose digits follow
//   halve times numerator denominator
//       after its fraction, when the writer's rule halved both terms of the
//       proper fraction numerator / denominator times times to make it
//   times digit remainder product next
//       remainder x OUT = product = digit x the fraction's denominator + next
//   cut digit remainder product next
//       the same for the first digit not written
//   ends count
//       the digits end after count of them
//   repeats from length
//       they repeat every length digits from digit from on, whose row's
//       remainder comes back
//   check whole [numerator count rest]
//       the result read back: its whole digits give whole, and its count
//       fraction digits, read from the last one up, numerator / D less
//       rest / (D x OUT^count), D being the fraction's denominator
//   value text
//       the value as the result line writes it
//   end
void write_working(const char* text, int input_base, int output_base, int argument);
