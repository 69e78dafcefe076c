// The working's records read back and checked against exact arithmetic,
// with a model of the number they show built from the records themselves.
#include "working_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using u64 = std::uint64_t;

// Terms are 32-bit but are held in u64 here, so sums and products such as rest x base can be
// compared exactly before any wrapping at this bound.
constexpr u64 TWO_TO_32 = u64{1} << 32;
// A character's index is its digit value, so 'A' stands for 10 and 'Z' for 35. Lower-case letters
// are not in it, and digit_of refuses them.
const char* const DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// One record: its kind and its words.
struct Record {
    // The first word of the line. It decides how many words must follow and what they mean, which
    // Reader::take is told by its caller.
    std::string kind;
    std::vector<std::string> words;
    std::string text;  // as written, for the messages
};

// Cuts text into one record a line, its words parted by single spaces. Each line must end in '\n';
// if the last one does not, fault is set and the records before it are returned. Empty text gives
// no records and no fault.
std::vector<Record> split_records(const std::string& text, std::string& fault)
{
    std::vector<Record> records;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            fault = "the records end without a line end";
            return records;
        }
        Record record;
        record.text = text.substr(at, end - at);
        std::size_t word = at;
        // The bound includes end so that the last word, which stops at the line end rather than at
        // a space, is taken too. After it word is end + 1 and the loop stops.
        while (word <= end) {
            std::size_t space = text.find(' ', word);
            // The search runs over the whole text, so the space it finds may belong to a later
            // line; clamping it to end keeps the word inside this record.
            if (space == std::string::npos || space > end)
                space = end;
            const std::string piece = text.substr(word, space - word);
            if (record.kind.empty())
                record.kind = piece;
            else
                record.words.push_back(piece);
            word = space + 1;
        }
        records.push_back(record);
        at = end + 1;
    }
    return records;
}

// The reader of one working's records, in the order the writer puts them.
class Reader {
public:
    // The reader keeps a reference to records, so the vector must outlive it and stay unchanged.
    // Starting at any index lets check_workings give each working its own reader over the same
    // vector.
    Reader(const std::vector<Record>& records, std::size_t at) : records_(records), at_(at) {}

    bool failed() const { return !fault_.empty(); }
    const std::string& fault() const { return fault_; }
    // After a working that passed, this is the index just behind its end record, where the next
    // working starts.
    std::size_t at() const { return at_; }

    // Whether the next record is of kind.
    bool next_is(const char* kind) const
    {
        // It answers false once a fault is set, so loops of the form "while next_is" stop at the
        // first fault without a check of their own.
        return !failed() && at_ < records_.size() && records_[at_].kind == kind;
    }
    // Takes the next record, which must be of kind with count words.
    const Record* take(const char* kind, std::size_t count)
    {
        // After a fault nothing more is taken. Callers test for null before they use the words,
        // and the first fault survives.
        if (failed())
            return nullptr;
        if (!next_is(kind)) {
            fail(std::string("expected a ") + kind + " record");
            return nullptr;
        }
        const Record& record = records_[at_++];
        if (record.words.size() != count) {
            // Stepping back makes fail name this record as the one it stands at, not as the one
            // already passed.
            --at_;
            fail(std::string("a ") + kind + " record has the wrong number of words");
            return nullptr;
        }
        // The pointer leads into the caller's vector, so it stays valid while further records are
        // taken.
        return &record;
    }
    // A word of record as a decimal number.
    u64 number(const Record& record, std::size_t word)
    {
        // There is no bounds check here: word must be below the count that was given to take,
        // which has made sure of that many words.
        const std::string& text = record.words[word];
        u64 value = 0;
        // 20 digits is the length of the largest u64, 18446744073709551615; a longer word is
        // refused.
        bool good = !text.empty() && text.size() <= 20;
        for (const char c : text) {
            good = good && c >= '0' && c <= '9';
            value = value * 10 + static_cast<u64>(c - '0');
        }
        if (!good)
            fail("'" + text + "' is no decimal number in '" + record.text + "'");
        // A value comes back even when the word was refused, so callers look at failed() before
        // they divide by it or use it as an index.
        return value;
    }
    // The record last taken fails with what.
    void fail(const std::string& what)
    {
        // The first fault is kept. Later checks often fail just because of it, and their messages
        // would hide the cause.
        if (failed())
            return;
        fault_ = what;
        // at_ stands behind the record last taken, so at_ - 1 is the record under check and at_
        // the one that would come next.
        if (at_ > 0 && at_ <= records_.size())
            fault_ += " (after '" + records_[at_ - 1].text + "')";
        if (at_ < records_.size())
            fault_ += " (at '" + records_[at_].text + "')";
    }
    void require(bool condition, const std::string& what)
    {
        // This records the fault but does not leave the caller. Code that relies on the condition
        // has to test failed() itself.
        if (!condition)
            fail(what);
    }

private:
    const std::vector<Record>& records_;
    std::size_t at_;
    std::string fault_;
};

// Gives the value of a one-character word, such as 15 for "F", and -1 for a character outside
// DIGITS or a word of another length. No valid digit value equals -1, so comparisons with it fail.
int digit_of(const std::string& word)
{
    if (word.size() != 1)
        return -1;
    for (int d = 0; d < 36; ++d) {
        if (DIGITS[d] == word[0])
            return d;
    }
    return -1;
}

u64 power_of(u64 base, u64 exponent)
{
    u64 result = 1;
    // Growth stops at 2^38 or just above, so with bases up to 36 nothing overflows. Powers below
    // that are exact; 10^31 comes back as 10^12, still beyond any 32-bit term.
    for (u64 i = 0; i < exponent && result < TWO_TO_32 * 64; ++i)
        result *= base;
    return result;
}

// A field of the typed number as its digits were read. check_one also uses it for a field's own
// minus, with a count of 0 that is not looked at.
struct Reading {
    std::string part;
    u64 value;
    u64 count;
};

// Takes a read record and its digit records, and rebuilds the value from them. In base 16, "FF"
// gives the terms 15 x 16 = 240 and 15 x 1 = 15, which must add up to 255.
Reading take_reading(Reader& in, u64 base)
{
    const Record* read = in.take("read", 3);
    if (read == nullptr)
        return {};
    Reading reading{read->words[0], in.number(*read, 1), in.number(*read, 2)};
    const u64 count = reading.count;
    // 32 digits is the longest a 32-bit number gets, in base 2. A count out of range sets the
    // fault before the loop below, which then does not run.
    in.require(count >= 1 && count <= 32, "a reading shows 1 to 32 digits");
    u64 sum = 0;
    for (u64 i = 0; i < count && !in.failed(); ++i) {
        const Record* digit = in.take("digit", 4);
        if (digit == nullptr)
            break;
        const u64 value = in.number(*digit, 1);
        const u64 power = in.number(*digit, 2);
        const u64 term = in.number(*digit, 3);
        in.require(digit_of(digit->words[0]) == static_cast<int>(value) && value < base,
                   "a digit's character is its value, a digit of the base");
        // The first digit is the most significant: of 3 digits the powers are 2, 1 and 0.
        in.require(power == count - 1 - i, "the powers count down to 0");
        in.require(term == value * power_of(base, power),
                   "a digit's term is its value times its power");
        sum += term;
    }
    in.require(sum == reading.value, "a reading's terms add up to its value");
    return reading;
}

// The digits are kept most significant first, ready to be compared with the written value.
struct Division {
    std::string part;
    u64 value;
    std::string digits;
};

// A division: each row's dividend is the last row's quotient, quotient x
// base + remainder, down to 0; the remainders read from the last row up.
Division take_division(Reader& in, u64 base)
{
    const Record* divide = in.take("divide", 2);
    if (divide == nullptr)
        return {};
    Division division{divide->words[0], in.number(*divide, 1), ""};
    u64 next = division.value;
    // The body runs before the test so that 0 still has its one row, 0 = 0 x base + 0, and the
    // digit "0".
    do {
        const Record* row = in.take("row", 4);
        if (row == nullptr)
            break;
        const u64 dividend = in.number(*row, 1);
        const u64 quotient = in.number(*row, 2);
        const u64 remainder = in.number(*row, 3);
        in.require(dividend == next, "a row divides the quotient of the row before");
        in.require(dividend == quotient * base + remainder && remainder < base,
                   "a row's dividend is quotient x base + remainder");
        in.require(digit_of(row->words[0]) == static_cast<int>(remainder),
                   "a row's digit is its remainder");
        // Remainders arrive least significant first, so each goes in front. 10 in base 2 leaves 0,
        // 1, 0, 1 and builds "0", "10", "010", "1010".
        division.digits.insert(0, row->words[0]);
        next = quotient;
    } while (next != 0 && !in.failed());
    return division;
}

// Where the digits of n / d in base end or start to repeat, by running the
// remainders until one is 0 or comes back: {ends, 0} or {from, length}.
struct Ending {
    bool ends;
    u64 first;  // the digits that end, or the digit the repeat starts at
    u64 length;
};
// Needs n < d, because each rest is an index into a table of d entries. For 1/6 in base 10 the
// rests are 1, 4, 4, so the repeat starts at digit 2 with length 1; for 1/4 they are 1, 2, 0, and
// it ends after 2 digits.
Ending run_out(u64 n, u64 d, u64 base)
{
    // seen[r] is the number of the digit that rest r came before, counted from 1, so that 0 can
    // mean not seen yet.
    std::vector<std::uint32_t> seen(static_cast<std::size_t>(d), 0);
    u64 rest = n;
    for (u64 digit = 1;; ++digit) {
        if (rest == 0)
            return {true, digit - 1, 0};
        if (seen[rest] != 0)
            return {false, seen[rest], digit - seen[rest]};
        seen[rest] = static_cast<std::uint32_t>(digit);
        rest = rest * base % d;
    }
}

// Running the remainders out is cheap below this denominator.
constexpr u64 RUN_OUT_LIMIT = u64{1} << 20;

// How many digits value has in base.
u64 digit_count(u64 value, u64 base)
{
    // Starting at 1 gives 0 its one digit. 255 in base 16 divides once, to 15, and counts 2.
    u64 count = 1;
    for (; value >= base; value /= base)
        ++count;
    return count;
}

// The number the readings show, W + N / D, when it has readings.
struct Shown {
    // The defaults make 0 + 0/1. A number without a fraction keeps the denominator 1, so dividing
    // by it is defined.
    u64 whole = 0;
    u64 numerator = 0;
    u64 denominator = 1;
};

// What the readings and, for a fraction, the divisions of its parts say of
// the number. carry is the carry record, when there is one.
Shown shown_number(Reader& in, u64 from, const std::vector<Reading>& readings,
                   const std::vector<Division>& divisions, const Record* carry,
                   const Division& value)
{
    Shown shown;
    std::string parts;
    for (const Reading& r : readings) {
        parts += r.part + " ";
        // Digits after a point may begin with zeros that count: "05" has the value 5 but 2 digits,
        // and stands for 5/100.
        if (r.part != "point")
            in.require(r.count == digit_count(r.value, from),
                       "a reading shows the digits of its value, no more");
    }
    // These divisions came before any carry and the value's own division. Having some is what
    // marks the number as typed as a fraction.
    if (!divisions.empty()) {
        const bool has_whole = !readings.empty() && readings[0].part == "whole";
        // The names are joined in order, so one comparison checks which parts were read, how many
        // and in what sequence.
        in.require(
            parts == (has_whole ? "whole numerator denominator " : "numerator denominator "),
            "a fraction reads its whole part, unless it is 0, its numerator and its denominator");
        std::string divided;
        for (std::size_t i = 0; i < divisions.size(); ++i) {
            divided += divisions[i].part + " ";
            in.require(i < readings.size() && divisions[i].value == readings[i].value,
                       "a fraction's divisions are of its parts as read");
        }
        in.require(divided == parts, "a fraction divides each part it reads");
        // This return guards the indexing below: past it there are at least two readings, the last
        // two being the numerator and the denominator.
        if (in.failed())
            return shown;
        shown.whole = has_whole ? readings[0].value : 0;
        in.require(!has_whole || shown.whole != 0, "a whole part of 0 is not read");
        shown.numerator = readings[readings.size() - 2].value;
        shown.denominator = readings[readings.size() - 1].value;
        return shown;
    }
    if (readings.empty()) {
        // A base-10 number with no point: only a sum's units can follow it.
        in.require(from == 10, "a number typed in another base is read");
        // With no readings the typed number is taken from the carry record, whose words 0, 1 and 4
        // are N, D and W.
        if (carry != nullptr) {
            shown.whole = in.number(*carry, 4);
            shown.numerator = in.number(*carry, 0);
            shown.denominator = in.number(*carry, 1);
            in.require(shown.denominator == 1,
                       "a number without a point or a fraction has no denominator");
        } else {
            // Here the value is the only record of the number, so check_one's comparison of the
            // two cannot fail; an independent check needs the caller's ReadNumber.
            shown.whole = value.value;
        }
        return shown;
    }
    in.require(readings[0].part == "whole" && readings.size() <= 2,
               "a number reads its whole part, then what follows it");
    shown.whole = readings[0].value;
    if (readings.size() == 2) {
        const Reading& after = readings[1];
        shown.numerator = after.value;
        if (after.part == "point") {
            // The digits after the point stand for value / from^count, unless
            // their field was larger than they are long, as "-5" is.
            shown.denominator =
                carry != nullptr ? in.number(*carry, 1) : power_of(from, after.count);
            in.require(carry != nullptr || after.value < shown.denominator,
                       "the digits after the point are below their denominator");
            // This also refuses a power that power_of stopped short, since such a result is at
            // least 2^38.
            in.require(shown.denominator % from == 0 && shown.denominator < TWO_TO_32,
                       "the point's denominator is a power of the base");
        } else {
            // Units keep the denominator 1, so any units other than 0 are whole ones and must show
            // up in a carry.
            in.require(after.part == "units",
                       "a number's whole part is followed by its point or units");
        }
    }
    in.require(from != 10 || shown.denominator != 1,
               "a number typed in base 10 with no point is not read again");
    return shown;
}

// The fraction part / denominator's digits in base to: the halving, the
// rows, the cut, where they end or repeat, and the check; returns the digits.
std::string check_fraction(Reader& in, u64 part, u64 denominator, u64 to, u64 places, u64 whole)
{
    // The rule that fixes the digits: halve both terms while the numerator
    // is at or above the field limit, and keep the value below one.
    u64 n = part;
    u64 f = denominator;
    u64 times = 0;
    // Below this limit n x to stays under 2^32. In base 10 it is 429496729, so
    // 3000000000/4000000000 is halved 3 times, to 375000000/500000000.
    for (const u64 limit = 0xFFFFFFFFu / to; n >= limit; ++times) {
        n >>= 1;
        f >>= 1;
    }
    // Halving drops the low bits, so two neighbours can become equal: 4294967294/4294967295 in
    // base 10 ends as 268435455 over itself. Lowering n by 1 keeps the rests below f.
    if (n == f)
        n = f - 1;
    const Record* fraction = in.take("fraction", 2);
    if (fraction == nullptr)
        return "";
    in.require(in.number(*fraction, 0) == n && in.number(*fraction, 1) == f,
               "the digits come from the fraction that the halving rule gives");
    // A halve record is expected just when the rule changed something. One written without need
    // would be met where the rows should start, and fail there.
    if (n != part || f != denominator) {
        const Record* halve = in.take("halve", 3);
        if (halve == nullptr)
            return "";
        in.require(in.number(*halve, 0) == times && in.number(*halve, 1) == part &&
                       in.number(*halve, 2) == denominator,
                   "the halving names how often it halved the proper fraction, and that fraction");
    }

    // Each row: rest x base = product = digit x f + the next rest.
    std::string digits;
    std::vector<u64> rests;  // the rest before each digit, the cut's included
    u64 rest = n;
    // Takes one row and moves rest on to the next. For 1/3 in base 10 a row is 1 x 10 = 3 x 3 + 1;
    // as the next rest must be below f, no other digit fits.
    const auto take_row = [&](const char* kind) {
        const Record* row = in.take(kind, 4);
        if (row == nullptr)
            return;
        const int digit = digit_of(row->words[0]);
        const u64 product = in.number(*row, 2);
        const u64 next = in.number(*row, 3);
        in.require(in.number(*row, 1) == rest, "a row starts from the rest the row before left");
        in.require(product == rest * to, "a row's product is its rest times the base");
        in.require(digit >= 0 && static_cast<u64>(digit) < to &&
                       product == static_cast<u64>(digit) * f + next && next < f,
                   "a row's product is digit x denominator + the next rest");
        rests.push_back(rest);
        rest = next;
        // Only "times" rows give written digits. The cut row shows the digit that follows them and
        // does not change the value.
        if (kind[0] == 't')
            digits += row->words[0];
    };
    while (in.next_is("times") && !in.failed())
        take_row("times");
    const u64 written = digits.size();
    in.require(written >= 1 && written <= places, "the digits after the point are 1 to places");
    in.require(written == places || rest == 0, "the digits stop only at 0 or at the places");
    // Saved before the cut row moves rest on, because the check record names what was left after
    // the written digits.
    const u64 last_rest = rest;
    if (rest != 0)
        take_row("cut");
    in.require(!in.next_is("cut"), "one digit is cut, no more");

    // Where they end or repeat: by running the remainders out when that is
    // cheap, else as far as the rows show.
    Ending ending{};
    if (in.next_is("ends")) {
        const Record* ends = in.take("ends", 1);
        ending = {true, ends != nullptr ? in.number(*ends, 0) : 0, 0};
        // The end may lie beyond the digits shown: then it is past places and something must be
        // left over.
        in.require(ending.first == written || (ending.first > places && last_rest != 0),
                   "the digits end where the rows end");
    } else {
        const Record* repeats = in.take("repeats", 2);
        if (repeats != nullptr)
            ending = {false, in.number(*repeats, 0), in.number(*repeats, 1)};
        in.require(last_rest != 0 && ending.first >= 1 && ending.length >= 1,
                   "a repeat never ends");
        // rests[k - 1] is the rest before digit k. For 1/6 in base 10 the repeat starts at digit 2
        // with length 1, so rests[1] and rests[2] must both be 4. A repeat that returns after the
        // rows cannot be compared here.
        if (ending.first + ending.length <= rests.size())
            in.require(rests[ending.first - 1] == rests[ending.first + ending.length - 1],
                       "the rest at the repeat's start comes back a period later");
    }
    // The test for a fault comes first because the run allocates a table of f entries and is worth
    // it only for numbers that passed.
    if (f < RUN_OUT_LIMIT && !in.failed()) {
        const Ending model = run_out(n, f, to);
        in.require(model.ends == ending.ends && model.first == ending.first &&
                       model.length == ending.length,
                   "the ending agrees with running the remainders out");
    }

    // The check: the whole part back, and the fraction digits read back
    // from the last one up, give n less what was left after them.
    const Record* check = in.take("check", 4);
    if (check == nullptr)
        return "";
    in.require(in.number(*check, 0) == whole && in.number(*check, 1) == n &&
                   in.number(*check, 2) == written && in.number(*check, 3) == last_rest,
               "the check reads back the whole part, the fraction, its digits and what was left");
    return digits;
}

// The records of one working, from its line record to its end record.
void check_one(Reader& in, WorkedLine& line, const ReadNumber* read)
{
    // The order is fixed: line, minuses, readings, divisions of a fraction's parts, an optional
    // carry, the value's division, the fraction's rows if something is left, check, value, end.
    const Record* start = in.take("line", 4);
    if (start == nullptr)
        return;
    const u64 from = in.number(*start, 0);
    const u64 to = in.number(*start, 1);
    const u64 places = in.number(*start, 2);
    in.require(from >= 2 && from <= 36 && to >= 2 && to <= 36, "bases run from 2 to 36");
    in.require(places >= 1 && places <= 31, "places run from 1 to 31");
    // The bases must be known good before going on: digit_count would never end with base 1 and
    // would divide by 0 with base 0.
    if (in.failed())
        return;
    line.input_base = static_cast<int>(from);
    line.output_base = static_cast<int>(to);

    // Each field with a minus of its own is 2^32 less its digits.
    std::vector<Reading> minuses;
    while (in.next_is("minus")) {
        const Record* minus = in.take("minus", 2);
        if (minus == nullptr)
            return;
        const u64 digits = in.number(*minus, 1);
        in.require(digits >= 1 && digits < TWO_TO_32,
                   "a field's own minus is before digits of 1 or more");
        // A minus before 5 gives 4294967291. Digits of 0 would give 2^32 itself, which is no
        // 32-bit value; hence the bound above.
        minuses.push_back({minus->words[0], TWO_TO_32 - digits, 0});
    }
    std::vector<Reading> readings;
    while (in.next_is("read"))
        readings.push_back(take_reading(in, from));
    for (const Reading& minus : minuses) {
        // The two are paired by the part's name. A base-10 number without a point has no readings,
        // so its minus finds nothing to compare with here.
        for (const Reading& reading : readings) {
            if (reading.part == minus.part)
                in.require(reading.value == minus.value,
                           "a field with its own minus is read as 2^32 less its digits");
        }
    }
    std::vector<Division> divisions;
    const Record* carry = nullptr;
    Division value{"", 0, ""};
    // Runs until the division named "value" arrives. A record that is neither a carry nor a
    // division, or a second carry, makes take_division fail, which ends the loop as well.
    while (!in.failed() && value.part.empty()) {
        if (carry == nullptr && in.next_is("carry")) {
            carry = in.take("carry", 6);
            continue;
        }
        Division division = take_division(in, to);
        if (division.part == "value")
            value = division;
        else if (carry == nullptr)
            divisions.push_back(division);
        else
            in.fail("the carry comes just before the value's whole part");
    }
    if (in.failed())
        return;

    const Shown shown = shown_number(in, from, readings, divisions, carry, value);
    if (in.failed())
        return;
    const u64 w = shown.whole;
    const u64 n = shown.numerator;
    const u64 d = shown.denominator;
    // Together with the return below, this keeps the divisions by d further down from dividing by
    // 0.
    in.require(d >= 1 && d < TWO_TO_32 && n < TWO_TO_32 && w < TWO_TO_32,
               "the terms are 32-bit, d at least 1");
    if (read != nullptr)
        in.require(read->whole == w && read->numerator == n && read->denominator == d &&
                       read->is_fraction == !divisions.empty(),
                   "the working shows the number the engine read");
    if (in.failed())
        return;

    // Whole units carried out of the fraction: N / D of them, wrapping past 2^32.
    in.require((carry != nullptr) == (n != 0 && n >= d),
               "a carry is shown when the fraction holds a whole unit");
    // For 2 + 7/3 the words are 7, 3, 2, 1, 2, 4: two units are carried, 1/3 stays and the whole
    // part becomes 4.
    if (carry != nullptr)
        in.require(in.number(*carry, 0) == n && in.number(*carry, 1) == d &&
                       in.number(*carry, 2) == n / d && in.number(*carry, 3) == n % d &&
                       in.number(*carry, 4) == w && in.number(*carry, 5) == (w + n / d) % TWO_TO_32,
                   "the carry takes N / D whole units and leaves N mod D");
    // The whole part wraps as 32-bit arithmetic does: 4294967295 + 3/2 gives 0, with 1/2 left.
    const u64 whole = (w + n / d) % TWO_TO_32;
    in.require(value.value == whole, "the value's whole part is the whole part and the carry");

    std::string text = value.digits;
    // With nothing left after the carry there are no rows, and the check record has one word
    // instead of four.
    if (n % d == 0) {
        const Record* check = in.take("check", 1);
        if (check != nullptr)
            in.require(in.number(*check, 0) == whole, "the check reads back the whole part");
    } else {
        const std::string digits = check_fraction(in, n % d, d, to, places, whole);
        // The '?' holds the place of the decimal separator, which no record before the value
        // names.
        text += '?' + digits;
    }
    const Record* shown_value = in.take("value", 1);
    if (shown_value == nullptr)
        return;
    const std::string& written = shown_value->words[0];
    // Either '.' or ',' is accepted, at just this position. The equal lengths keep the index
    // inside written; any other character leaves the '?' and fails the comparison.
    if (text.size() > value.digits.size() && written.size() == text.size() &&
        (written[value.digits.size()] == '.' || written[value.digits.size()] == ','))
        text[value.digits.size()] = written[value.digits.size()];
    in.require(written == text, "the value is the digits of the divisions and the rows");
    line.value = written;
    in.take("end", 0);
}

}  // namespace

// Returns the first fault, or "" when all workings pass, as they do when there are none. Both
// pointers may be null. Lines are appended as workings pass, so after a fault those before it are
// still there, and a given read is compared with each working.
std::string check_workings(const std::string& records, std::vector<WorkedLine>* lines,
                           const ReadNumber* read)
{
    std::string fault;
    const std::vector<Record> all = split_records(records, fault);
    if (!fault.empty())
        return fault;
    std::size_t at = 0;
    while (at < all.size()) {
        Reader in(all, at);
        WorkedLine line{0, 0, ""};
        check_one(in, line, read);
        if (in.failed())
            return in.fault();
        if (lines != nullptr)
            lines->push_back(line);
        // A working that passed has taken at least its line and end records, so at moves forward
        // and the loop ends.
        at = in.at();
    }
    return "";
}

// Splits an output line into its bases and its value: "5 base 10 = 101 base 2" gives 10, 2 and
// "101". A line without " = " gives bases of 0 and an empty value.
WorkedLine line_value(const std::string& line)
{
    WorkedLine worked{0, 0, ""};
    const std::size_t equals = line.find(" = ");
    if (equals == std::string::npos)
        return worked;
    // Reads the number behind the last occurrence of before, or gives 0 when there is none. atoi
    // stops at the first character that is no digit, so a closing bracket does no harm.
    const auto base_at_end = [](const std::string& side, const char* before) {
        const std::size_t at = side.rfind(before);
        return at == std::string::npos ? 0
                                       : std::atoi(side.c_str() + at + std::string(before).size());
    };
    const std::string right = line.substr(equals + 3);
    if (!right.empty() && right.back() == ')' && right.find(" (base ") != std::string::npos) {
        // A fraction's own line: "3 1/3 = 3.333333333 (base 10)".
        worked.input_base = worked.output_base = base_at_end(right, " (base ");
        worked.value = right.substr(0, right.find(" (base "));
        return worked;
    }
    worked.input_base = base_at_end(line.substr(0, equals), " base ");
    worked.output_base = base_at_end(right, " base ");
    std::string value = right.substr(0, right.rfind(" base "));
    // When the value ends in a bracketed part, the text inside the last brackets is what counts:
    // "a (12)" gives "12". The 2 taken off the length stands for the two brackets.
    const std::size_t bracket = value.rfind('(');
    if (!value.empty() && value.back() == ')' && bracket != std::string::npos)
        value = value.substr(bracket + 1, value.size() - bracket - 2);
    worked.value = value;
    return worked;
}

// Pairs the workings with the output lines by their order, so a line left out shows up as a
// mismatch or as a difference in the counts. Text after the last line end is not looked at.
std::string check_against_output(const std::string& records, const std::string& out)
{
    std::vector<WorkedLine> worked;
    std::string fault = check_workings(records, &worked);
    if (!fault.empty())
        return fault;
    std::size_t count = 0;
    for (std::size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = out.substr(at, end - at);
        if (line.find(" = ") == std::string::npos)
            continue;  // the help text's
        // Tested before the indexing below, as the output may hold more lines than there are
        // workings.
        if (count == worked.size())
            return "no working for the line '" + line + "'";
        const WorkedLine expected = line_value(line);
        const WorkedLine& got = worked[count++];
        if (got.value != expected.value || got.input_base != expected.input_base ||
            got.output_base != expected.output_base)
            return "the working of '" + line + "' ends with " + got.value + " from base " +
                   std::to_string(got.input_base) + " into " + std::to_string(got.output_base);
    }
    // The loop has caught surplus lines, so what differs here is workings that no line used.
    if (count != worked.size())
        return std::to_string(worked.size()) + " workings for " + std::to_string(count) + " lines";
    return "";
}
