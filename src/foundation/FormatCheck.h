// Formatting with a text from the resource data. Such a text is outside input: it is passed to
// printf only when its conversions take exactly the arguments given, in count, order and kind.
// Otherwise the text is shown as it is, followed by the arguments as plain text, so that a
// damaged resource file can cost a text but never read or write memory it should not.
//
// Accepted conversions: %d %i %c (int), %u %o %x %X (unsigned), %f %F %e %E %g %G %a %A (double),
// %s (string), with the flags "-+ #0", a width and a precision of at most three digits, `*` for
// either (one more int argument), h or hh before an integer conversion and l before a double
// one. %% is a literal percent sign. Everything else (%n, %p, positional arguments, any other
// length modifier, a lone % at the end) refuses the text.
#pragma once

#include <initializer_list>
#include <string>

#include "mfc/CString.h"

namespace formatcheck {

enum class Arg { Int, Unsigned, Double, String };

// TRUE when the conversions of `format` take exactly `expected`.
bool Matches(const char* format, std::initializer_list<Arg> expected);

namespace detail {
constexpr Arg KindOf(int) {
    return Arg::Int;
}
constexpr Arg KindOf(unsigned int) {
    return Arg::Unsigned;
}
constexpr Arg KindOf(double) {
    return Arg::Double;
}
constexpr Arg KindOf(const char*) {
    return Arg::String;
}
constexpr Arg KindOf(const CString&) {
    return Arg::String;
}

inline int Pass(int v) {
    return v;
}
inline unsigned int Pass(unsigned int v) {
    return v;
}
inline double Pass(double v) {
    return v;
}
inline const char* Pass(const char* v) {
    return v ? v : "";
}
inline const char* Pass(const CString& v) {
    return v.GetString();
}

std::string PlainText(int v);
std::string PlainText(unsigned int v);
std::string PlainText(double v);
inline std::string PlainText(const char* v) {
    return v ? v : "";
}
inline std::string PlainText(const CString& v) {
    return v.str();
}
} // namespace detail

// `format` with `args` when it matches them; else the text, each argument after a blank.
template <class... T> CString Format(const CString& format, const T&... args) {
    if (Matches(format.GetString(), {detail::KindOf(args)...})) {
        CString text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        text.Format(format.GetString(), detail::Pass(args)...);
#pragma GCC diagnostic pop
        return text;
    }
    std::string text = format.str();
    ((text += ' ', text += detail::PlainText(args)), ...);
    return CString(text);
}

} // namespace formatcheck
