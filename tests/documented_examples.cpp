// Runs every example of the documents as a reader would paste it, and
// compares what it prints byte for byte with what the document shows.
//
//   documented_examples BIN_DIR DOCUMENT...
//
// An example is a "$ command" line and the lines under it, up to the next
// "$ " line or the end of the block: the fenced blocks of a Markdown file,
// the .nf/.fi blocks of a manual page (whose commands are written
// '.RB "$ " "command"'). Each command runs through sh -c, with standard
// output and standard error on one file, and BIN_DIR first on PATH, each
// run bounded as the harness bounds the command's own.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

struct Example {
    std::string command;
    std::string output;  // every line with its line end
    int line;            // where the command stands in the document
};

bool starts_with(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool ends_with(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The text that roff prints for a line with these escapes.
std::string without_roff_escapes(const std::string& line)
{
    static const struct {
        const char* escape;
        const char* text;
    } ESCAPES[] = {{"\\(aq", "'"}, {"\\(dq", "\""}, {"\\-", "-"}, {"\\e", "\\"}, {"\\&", ""}};
    std::string text;
    for (std::size_t i = 0; i < line.size();) {
        bool replaced = false;
        for (const auto& e : ESCAPES) {
            if (line.compare(i, std::char_traits<char>::length(e.escape), e.escape) == 0) {
                text += e.text;
                i += std::char_traits<char>::length(e.escape);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            text += line[i++];
    }
    return text;
}

// The command of '.RB "$ " "command"', or "" for any other line.
std::string roff_command(const std::string& line)
{
    const std::string start = ".RB \"$ \" \"";
    if (!starts_with(line, start) || !ends_with(line, "\""))
        return "";
    return without_roff_escapes(line.substr(start.size(), line.size() - start.size() - 1));
}

std::vector<Example> examples_of(const std::string& path)
{
    const bool is_manual = ends_with(path, ".1") || ends_with(path, ".1.in");
    std::ifstream document(path);
    if (!document) {
        std::cerr << path << ": cannot be read\n";
        std::exit(1);
    }
    std::vector<Example> examples;
    bool in_block = false;
    bool in_example = false;
    int number = 0;
    for (std::string line; std::getline(document, line);) {
        ++number;
        const bool fence = is_manual ? line == ".nf" || line == ".fi" : starts_with(line, "```");
        if (fence) {
            in_block = is_manual ? line == ".nf" : !in_block;
            in_example = false;
            continue;
        }
        if (!in_block)
            continue;
        const std::string command = is_manual                 ? roff_command(line)
                                    : starts_with(line, "$ ") ? line.substr(2)
                                                              : "";
        if (!command.empty()) {
            examples.push_back({command, "", number});
            in_example = true;
        } else if (in_example && !(is_manual && starts_with(line, "."))) {
            examples.back().output += (is_manual ? without_roff_escapes(line) : line) + "\n";
        }
    }
    return examples;
}

// Runs command through sh with both streams on one file, as the harness
// runs the command: bounded in time and output, every spawn call checked.
std::string output_of(const std::string& command, const std::string& bin_dir)
{
    Conditions conditions;
    conditions.errors = Errors::with_output;
    conditions.environment = {"PATH=" + bin_dir + ":/usr/bin:/bin", "LC_ALL=C"};
    return run_program("/bin/sh", {"sh", "-c", command.c_str()}, conditions).out;
}

// The first line, counted from 1, where the two texts differ.
std::size_t first_difference(const std::string& a, const std::string& b, std::string& line_a,
                             std::string& line_b)
{
    std::size_t line = 1;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end_a = a.find('\n', start);
        const std::size_t end_b = b.find('\n', start);
        line_a = start < a.size() ? a.substr(start, end_a - start) : "(nothing)";
        line_b = start < b.size() ? b.substr(start, end_b - start) : "(nothing)";
        if (line_a != line_b || end_a != end_b)
            return line;
        start = end_a + 1;
        ++line;
    }
}

std::string bin_dir;
std::vector<std::string> documents;

TEST(DocumentedExamples, PrintWhatTheDocumentsShow)
{
    for (const std::string& document : documents) {
        const std::vector<Example> examples = examples_of(document);
        EXPECT_FALSE(examples.empty()) << document << ": no example found";
        for (const Example& example : examples) {
            const std::string printed = output_of(example.command, bin_dir);
            if (printed == example.output)
                continue;
            std::string shown;
            std::string got;
            const std::size_t line = first_difference(example.output, printed, shown, got);
            ADD_FAILURE() << document << ":" << example.line << ": $ " << example.command << "\n"
                          << "  output line " << line << " differs:\n"
                          << "    the document shows: " << shown << "\n"
                          << "    the command prints: " << got;
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    if (argc < 3) {
        std::cerr << "usage: documented_examples BIN_DIR DOCUMENT...\n";
        return 2;
    }
    bin_dir = argv[1];
    documents.assign(argv + 2, argv + argc);
    return RUN_ALL_TESTS();
}
