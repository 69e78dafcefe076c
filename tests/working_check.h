// Checks the working's records (working/working.h) as a reader of them
// would: every row true arithmetic, every record where the number calls for
// it, and the digits those rows give the ones the result line shows. No
// test framework, so that the fuzz targets can use it too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The number as the engine read it, when the caller knows it.
struct ReadNumber {
    std::uint32_t whole;
    std::uint32_t numerator;
    std::uint32_t denominator;
    bool is_fraction;
};

// What one working comes to: its bases and the value it ends with.
struct WorkedLine {
    int input_base;
    int output_base;
    std::string value;
};

// Checks the records of one working or of several in a row. Returns an
// empty text when all is well, else the first fault, naming its record.
// Each working's line goes to lines when it is given; read, when given,
// must be what the (only) working shows.
std::string check_workings(const std::string& records, std::vector<WorkedLine>* lines = nullptr,
                           const ReadNumber* read = nullptr);

// The value that a result line's output side writes, with its bases: "FF"
// of "255 base 10 = FF base 16", "10.1" of "... = 10 1/10 (10.1) base 3",
// "3.333333333" of a fraction's own line "3 1/3 = 3.333333333 (base 10)".
WorkedLine line_value(const std::string& line);

// Checks the records of every line against the command's standard output
// for the same arguments: a working for each result line, from its bases,
// ending with its value.
std::string check_against_output(const std::string& records, const std::string& out);
