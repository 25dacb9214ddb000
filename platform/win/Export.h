// The library is built with hidden visibility; its headers export what they declare by
// wrapping their declarations in "#pragma GCC visibility push(default)" and "pop". A
// function declared only as a friend takes no visibility from that, so it carries TOVAN_API.
#pragma once

#define TOVAN_API __attribute__((visibility("default")))
