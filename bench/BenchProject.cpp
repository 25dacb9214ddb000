/*
 * Runs the factory's Serialize through an archive; Store's inner scope flushes it before
 * rewinding.
 */
#include "BenchProject.h"

void CBenchProject::Store(CMemFile& file) {
    {
        CArchive ar(&file, CArchive::store);
        Tool().Serialize(ar);
    }
    file.SeekToBegin();
}

void CBenchProject::Load(CMemFile& file) {
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    Tool().Serialize(ar);
}
