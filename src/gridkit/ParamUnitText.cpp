/*
 * Picks a fixed unit text from a quantity and a unit code.
 */
#include "gridkit/ParamUnitText.h"

namespace gridunits {

CString ParamUnitText(int quantity, DWORD unitCode) {
    if (quantity == 1) {
        // Tested before the switch, so 0x00010002 gives "rpm", while 0x00020000 matches no case
        // and gives an empty text.
        if (HIWORD(unitCode) == 1)
            return "rpm";
        switch (unitCode) {
        case 0:
            return "pls/s";
        case 1:
            return "mm/m";
        case 2:
            return "inch/m";
        case 3:
            return "deg/m";
        default:
            return CString();
        }
    }
    if (quantity == 2) {
        // The high word is ignored here: 0x00010001 still gives "um".
        switch (LOWORD(unitCode)) {
        case 0:
            return "pls";
        case 1:
            return "um";
        case 2:
            return "inch";
        case 3:
            return "deg";
        default:
            return CString();
        }
    }
    return CString();
}

} // namespace gridunits
