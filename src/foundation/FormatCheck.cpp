/*
 * Walks a format text once, keeping a cursor into the text and another into the list of expected
 * argument kinds. Each conversion, and each `*` inside one, must find its own kind at the second
 * cursor and moves it on; the first mismatch ends the walk with false. Success also needs the list
 * to be used up. The detail functions supply the plain text that the header's Format appends when
 * the match fails.
 */
#include "foundation/FormatCheck.h"

#include <cstring>

namespace formatcheck {

namespace {

constexpr int kMaxDigits = 3;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Takes a width or a precision at `p`: digits, or `*`, which takes an int argument.
bool TakeNumber(const char*& p, const Arg*& next, const Arg* end) {
    if (*p == '*') {
        ++p;
        if (next == end || *next != Arg::Int)
            return false;
        ++next;
        return true;
    }
    int digits = 0;
    while (IsDigit(*p)) {
        // 999 passes and 1000 is refused, which limits the field size a text can demand by digits.
        if (++digits > kMaxDigits)
            return false;
        ++p;
    }
    return true;
}

} // namespace

bool Matches(const char* format, std::initializer_list<Arg> expected) {
    if (format == nullptr)
        return false;
    const Arg* next = expected.begin();
    const Arg* const end = expected.end();
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        // strchr also finds the terminating zero of its list, so without the first test the loop
        // would run past the end of the text. Leading zeros count as flags here, not as width
        // digits.
        while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr)
            ++p;
        // The width comes before the precision and the value, in the order printf fetches them:
        // "%*.2f" needs Int, then Double.
        if (!TakeNumber(p, next, end))
            return false;
        if (*p == '.') {
            ++p;
            if (!TakeNumber(p, next, end))
                return false;
        }
        int shorts = 0;
        bool isLong = false;
        while (*p == 'h' && shorts < 2) {
            ++shorts;
            ++p;
        }
        if (shorts == 0 && *p == 'l') {
            isLong = true;
            ++p;
        }
        Arg kind;
        switch (*p) {
        case 'd':
        case 'i':
            kind = Arg::Int;
            break;
        case 'c':
            if (shorts != 0)
                return false;
            kind = Arg::Int;
            break;
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            kind = Arg::Unsigned;
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (shorts != 0)
                return false;
            kind = Arg::Double;
            break;
        case 's':
            if (shorts != 0 || isLong)
                return false;
            kind = Arg::String;
            break;
        default:
            // For a lone % this return also keeps the loop's ++p from stepping over the
            // terminator.
            return false; // %n, %p, %m, a positional argument, a lone % at the end, ...
        }
        if (isLong && kind != Arg::Double)
            return false;
        if (next == end || *next != kind)
            return false;
        ++next;
    }
    // Arguments left over refuse the text as well.
    return next == end;
}

namespace detail {

std::string PlainText(int v) {
    return std::to_string(v);
}
std::string PlainText(unsigned int v) {
    return std::to_string(v);
}
std::string PlainText(double v) {
    CString text;
    // %g keeps six significant digits, so 0.12345678 becomes 0.123457.
    text.Format("%g", v);
    return text.str();
}

} // namespace detail

} // namespace formatcheck
