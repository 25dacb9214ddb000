// Byte images of one Rivo axis's basic parameters outside the project archive: the PLC
// block, the Nembo file's axis slot and the axis records of the two other module classes.
#pragma once

#include "foundation/StructBasicParamClass2.h"
#include "win/WinTypes.h"

struct StructRivoAxisBasicParam {
    BYTE bytes[84];
};

// 80 bytes in the file; the slot's last four hold the input bits, or zeros.
struct StructNemboAxisBasicParam {
    BYTE bytes[84];
};

// The longest records; shorter ones of older data versions end past every byte read.
struct StructBasicParamClass1 {
    BYTE bytes[262];
};
