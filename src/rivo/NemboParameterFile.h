// A Nembo parameter file: the basic parameters of three axes, the common parameters and the
// positioning steps of three axes, in one of two framings. With the trailer (24304 bytes)
// each axis's slot holds its 80-byte record and a word of input bits, and the word at 24296
// reads 5; without it (24284 bytes) the records stand back to back and the input bits are 0.
#pragma once

#include <cstddef>

#include "rivo/data/RivoAxisBasicImages.h"
#include "rivo/data/RivoAxisProfileImages.h"
#include "rivo/data/RivoCommonParamBlocks.h"
#include "win/WinTypes.h"

class CNemboParameterFile {
  public:
    static constexpr int kAxisCount = 3;
    static constexpr size_t kTrailerFileSize = 24304;
    static constexpr size_t kPlainFileSize = 24284;
    static constexpr DWORD kTrailerMarker = 5;

    CNemboParameterFile();

    // Takes a whole file's bytes. FALSE, with the parts as they were, when they fit neither
    // framing.
    BOOL Read(const BYTE* data, size_t size);
    // Reads the file behind a Windows file handle from its start and leaves the handle open.
    // FALSE, with the parts as they were, for a bad handle, a failed read or a file that fits
    // neither framing.
    BOOL Read(HANDLE file);

    BOOL HasTrailer() const { return m_bTrailer; }
    // The three 84-byte axis slots, axis 0 first.
    StructNemboAxisBasicParam* GetBasicSlots() { return m_basic; }
    const StructNemboCommonParam* GetCommon() const { return &m_common; }
    // The 400 steps of axis 0 to 2; NULL for another axis.
    const StructNemboAxisProfileData* GetSteps(int axis) const;

  private:
    StructNemboAxisBasicParam m_basic[kAxisCount];
    StructNemboCommonParam m_common;
    StructNemboAxisProfileData m_steps[kAxisCount];
    BOOL m_bTrailer = FALSE;
};
