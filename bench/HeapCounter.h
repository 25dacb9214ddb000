// Live heap bytes of this program, counted by its own global operator new and delete over a
// window that Start opens and Stop closes. The count is of usable block sizes, so it is
// what the allocator really hands out, not only what was asked for.
#pragma once

namespace heapcount {

struct Window {
    long long peak = 0; // the highest live byte count above the count at Start
    long long net = 0;  // live bytes at Stop less live bytes at Start
};

void Start();
Window Stop();

} // namespace heapcount
