// Rounding of range bounds onto a number of decimals, in single precision.
#pragma once

// floor(value × 10^decimals) / 10^decimals as a float; decimals are taken from 0 to 9.
float RoundDownDigits(double value, int decimals);
// ceil(value × 10^decimals) / 10^decimals as a float; decimals are taken from 0 to 9.
float RoundUpDigits(double value, int decimals);
