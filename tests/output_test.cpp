// Unit tests of the output buffer's protocol.
#include <gtest/gtest.h>

#include "output/output.h"

namespace {

#if defined(TARVEX_CHECKS)
TEST(KeepWritten, ChecksThatWhatIsKeptEndsInsideTheRoom)
{
    char* const room = room_for(8);
    EXPECT_DEATH(keep_written(room + 9), "what is kept ends inside the room handed out");
    keep_written(room);  // nothing written: the output stays empty
}
#endif

}  // namespace
