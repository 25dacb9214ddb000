/*
 * Picks the byte count by ordered version tests, where the first match wins.
 */
#include "foundation/LegacyShortening.h"

namespace legacyshortening {

int ShortenedBy(int version) {
    if (version < 0x304)
        return 24;
    if (version < 0x306)
        return 16;
    // Must precede the next range, which would give 12 instead of 8; 0x306 and 0x308 do get 12.
    if (version == 0x307)
        return 8;
    if (version < 0x310)
        return 12;
    if (version == 0x310)
        return 8;
    if (version < 0x315)
        return 4;
    return 0;
}

} // namespace legacyshortening
