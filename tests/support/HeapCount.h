// The heap a stretch of code takes, counted by the test program's own operator new and delete:
// what a window holds at most and at its end, how many blocks it makes and of what sizes.
// A test program that uses it includes HeapCountDefinitions.h in exactly one of its files.
#pragma once

#include <cstddef>
#include <vector>

namespace testsupport::heap {

struct Window {
    long long peak = 0;        // the most live bytes above the count at the start
    long long net = 0;         // live bytes at the end less those at the start
    std::vector<size_t> sizes; // the size asked for of every block made, in order
};

// Counts from its construction until Stop; a window opened later takes over the count.
class Counting {
  public:
    Counting();
    ~Counting();
    Counting(const Counting&) = delete;
    Counting& operator=(const Counting&) = delete;
    Window Stop();

  private:
    std::vector<size_t>* m_sizes;
};

// Blocks of `sizes` of at least `bytes`.
inline size_t CountAtLeast(const std::vector<size_t>& sizes, size_t bytes) {
    size_t n = 0;
    for (size_t s : sizes)
        n += s >= bytes ? 1 : 0;
    return n;
}

} // namespace testsupport::heap
