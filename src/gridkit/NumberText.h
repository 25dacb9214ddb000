// The two number forms the grids show on every paint, written without a format text:
// "%.15lg" (fifteen significant digits, fixed or exponent form, trailing zeros dropped) and
// "%.0f" (the whole number, exact), byte for byte as printf writes them in the C locale:
// "1e+16", "-0", "nan", "-nan", "inf", "-inf".
#pragma once

#include "mfc/CString.h"

namespace numbertext {

// Room for any "%.15lg" text ("-1.23456789012345e-308") and its NUL.
inline constexpr int kGeneralBytes = 32;
// Room for any "%.0f" text (DBL_MAX has 309 digits) and its NUL.
inline constexpr int kWholeBytes = 320;

// Write the text at `first`, which has room for the form's bytes; return its end. No NUL.
char* WriteGeneral(char* first, double value);
char* WriteWhole(char* first, double value);

CString General(double value);
CString Whole(double value);

} // namespace numbertext
