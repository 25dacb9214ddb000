// The library is built with hidden visibility: what a host may use is marked TOVAN_EXPORT, a
// class with all its members or a single function, and everything else stays inside. A
// function declared only as a friend takes nothing from its class, so it carries the mark
// itself.
#pragma once

#define TOVAN_EXPORT __attribute__((visibility("default")))
