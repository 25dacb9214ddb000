/*
 * Parses numbers and splits strings through the C library, with null pointers caught first.
 */
#include "mfc/TChar.h"

#include <cerrno>
#include <climits>
#include <cstring>

double _tstof(const char* text) {
    if (text == nullptr)
        return 0.0;
    return std::strtod(text, nullptr);
}

LONGLONG _tstoi64(const char* text) {
    if (text == nullptr)
        return 0;
    errno = 0;
    const long long v = std::strtoll(text, nullptr, 10);
    return static_cast<LONGLONG>(v);
}

int _tstoi(const char* text) {
    if (text == nullptr)
        return 0;
    const long long v = std::strtoll(text, nullptr, 10);
    // strtoll itself stops at the long long limits, so this clamp settles oversized input of any
    // length: "5000000000" returns 2147483647.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

char* _tcstok_s(char* text, const char* delimiters, char** context) {
    if (context == nullptr || delimiters == nullptr)
        return nullptr;
    char* s = text ? text : *context;
    if (s == nullptr)
        return nullptr;
    // Leading delimiters are skipped, so no empty token comes out: ",a,,b" split on "," yields a,
    // then b.
    s += std::strspn(s, delimiters);
    if (*s == '\0') {
        *context = s;
        return nullptr;
    }
    char* end = s + std::strcspn(s, delimiters);
    // The delimiter is overwritten in the caller's buffer, which must therefore be writable.
    if (*end != '\0')
        *end++ = '\0';
    *context = end;
    return s;
}
