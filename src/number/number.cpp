// The conversion state, with its values at the start of a run.
#include "number/number.h"

Number number = {0, 0, 1, false};
int places = DEFAULT_PLACES;
char point = '.';
