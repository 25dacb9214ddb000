// Generic-text runtime names mapped to the C library with the Windows semantics relied on:
// a text that is no number reads as 0, and integer reads saturate instead of overflowing.
#pragma once

#include <cstdlib>
#include <cstring>

#include "win/Export.h"
#include "win/WinTypes.h"

TOVAN_EXPORT double _tstof(const char* text);
TOVAN_EXPORT int _tstoi(const char* text);
inline int _ttoi(const char* text) {
    return _tstoi(text);
}
inline int _wtoi(const char* text) {
    return _tstoi(text);
}
inline double _wtof(const char* text) {
    return _tstof(text);
}
TOVAN_EXPORT LONGLONG _tstoi64(const char* text);
inline int _tcscmp(const char* a, const char* b) {
    return std::strcmp(a, b);
}
inline size_t _tcslen(const char* s) {
    return std::strlen(s);
}
// strtok_s semantics: the context carries the position between calls.
TOVAN_EXPORT char* _tcstok_s(char* text, const char* delimiters, char** context);
inline char* wcstok_s(char* text, const char* delimiters, char** context) {
    return _tcstok_s(text, delimiters, context);
}
