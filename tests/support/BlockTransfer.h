// A block downloaded as the tool does it: the buffer is sized by the factory and filled
// beforehand, so that bytes the factory leaves unwritten show.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "AbstractParamInterface.h"

namespace testsupport {

inline std::vector<BYTE> Download(CAbstractParamInterface& f, UINT kind, CDocument* doc, int axis) {
    std::vector<BYTE> block(static_cast<size_t>(f.GetParamSize(kind, doc)), 0xCC);
    EXPECT_TRUE(f.GetPLCParam(kind, doc, block.data(), axis, 0));
    return block;
}

} // namespace testsupport
