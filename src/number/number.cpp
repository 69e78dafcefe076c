// The conversion state, with its values at the start of a run.
#include "number/number.h"

namespace {

constexpr Number NUMBER_AT_START = {0, 0, 1, false};

}  // namespace

Number number = NUMBER_AT_START;
int places = DEFAULT_PLACES;
char point = '.';

void start_conversion()
{
    number = NUMBER_AT_START;
    places = DEFAULT_PLACES;
    point = '.';
}
