// The range lists a record keeps beside its values: a lower and an upper bound per item and the
// item values as 32-bit signed integers. A value walks both bound lists in item order.
#pragma once

#include <cstdint>
#include <vector>

#include "win/WinTypes.h"

namespace rangelists {

// A value as a list entry: truncated toward zero, held to the 32-bit range, NaN as 0, so that
// no double is converted out of range.
inline int32_t EntryOf(double v) {
    if (!(v == v))
        return 0;
    if (v <= -2147483648.0)
        return INT32_MIN;
    if (v >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

// FALSE at the first value below its lower bound, then at the first above its upper bound;
// entries are paired while both lists have one.
inline BOOL AllWithin(const std::vector<int32_t>& minList, const std::vector<int32_t>& maxList,
                      const std::vector<int32_t>& values) {
    for (size_t i = 0; i < minList.size() && i < values.size(); ++i)
        if (values[i] < minList[i])
            return FALSE;
    for (size_t i = 0; i < maxList.size() && i < values.size(); ++i)
        if (values[i] > maxList[i])
            return FALSE;
    return TRUE;
}

} // namespace rangelists
