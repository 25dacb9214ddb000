// The unit texts of the Lumo and Axis grids: speeds per minute (pulses per second, revolutions per
// minute with speed unit 1), positions in micrometres for mm. Empty for any other unit.
#pragma once

#include "mfc/CString.h"
#include "win/WinTypes.h"

namespace gridunits {

// Quantity 1 a speed (the whole unit code decides), 2 a position (its axis unit).
CString ParamUnitText(int quantity, DWORD unitCode);

} // namespace gridunits
