// Reading the basic records of module classes 0 and 2 from an export file: each is read as
// far as the file holds it into a zeroed buffer, and fails with CArchiveException (end of
// file) only when the file ends before the last byte its conversion uses.
#pragma once

#include "axis/data/AxisBasicParam.h"
#include "mfc/Archive.h"

namespace axisbasiclegacy {

// One past the last byte the class-0 conversion reads.
UINT Class0UsedLength();
void LoadClass0(CArchive& ar, StructBasicParamClass0& record);

// The bytes a class-2 record occupies in a file of `version`, and one past the last of them
// its conversion reads.
UINT Class2StoredLength(int version);
UINT Class2UsedLength(int version);
void LoadClass2(CArchive& ar, StructBasicParamClass2& record, int version);

} // namespace axisbasiclegacy
