// The module-wide common parameters of a Motion module: the settings of two encoders and one
// module-wide choice.
#pragma once

#include <cstdint>
#include <vector>

#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "motion/data/MotionAxisCommonFields.h"

struct StructMotionAxisCommonParam {
    static constexpr UINT kSize = 80;
    BYTE bytes[kSize] = {};
};

class CMotionAxisCommonParam {
  public:
    static constexpr int kBlockSize = motioncommon::kBlockSize;
    static constexpr int kEncoderCount = 2;
    static constexpr int kItemCount = motioncommon::FieldCount;
    // The archive record: every field at its width, in item order.
    static constexpr UINT kArchiveSize = 84;

    // The defaults, the bounds in MinList and MaxList, ValueList empty.
    CMotionAxisCommonParam();
    // From the 80-byte PLC block; ValueList holds the unpacked values. NULL gives the defaults.
    explicit CMotionAxisCommonParam(const StructMotionAxisCommonParam* block);
    CMotionAxisCommonParam(const CMotionAxisCommonParam& other) = default;
    virtual ~CMotionAxisCommonParam();

    // Copies every item; the range lists stay.
    void Copy(const CMotionAxisCommonParam& src);
    CMotionAxisCommonParam& operator=(const CMotionAxisCommonParam& other);
    // A new default record to which this one was copied; the caller owns it.
    CMotionAxisCommonParam* Clone() const;

    // Packs into the static pack buffer of the common block; copy the 80 bytes out before the
    // next pack.
    operator StructMotionAxisCommonParam*() const;

    // One archive record at every data version: both write and read the same 84 bytes.
    void Serialize(CArchive& ar);
    void Serialize(CArchive& ar, int version);

    // Appends a verify line per differing item (this record's value first), then the count or
    // no-difference line and an empty line. FALSE, with nothing appended, without `other`.
    BOOL Compare(const CMotionAxisCommonParam* other, std::vector<CString>& lines) const;

    // Appends the 15 bounds to MinList and MaxList, in item order.
    void MakeRangeList();
    // FALSE when a value of ValueList lies outside its bounds, pairwise as far as both go.
    BOOL IsValidRange() const;

    std::vector<int32_t> MinList;
    std::vector<int32_t> MaxList;
    std::vector<int32_t> ValueList;

    // Encoder items take the encoder 0 or 1 first; another index reads 0 and stores nothing.
    DWORD GetEncUnit(int encoder) const { return WordAt(motioncommon::EncUnit_0, encoder); }
    void SetEncUnit(int encoder, DWORD v) { SetAt(motioncommon::EncUnit_0, encoder, v); }
    DWORD GetEncPulsePerRev(int encoder) const { return WordAt(motioncommon::EncPulsePerRev_0, encoder); }
    void SetEncPulsePerRev(int encoder, DWORD v) { SetAt(motioncommon::EncPulsePerRev_0, encoder, v); }
    double GetEncTravelPerRev(int encoder) const { return GetAt(motioncommon::EncTravelPerRev_0, encoder); }
    void SetEncTravelPerRev(int encoder, double v) { SetAt(motioncommon::EncTravelPerRev_0, encoder, v); }
    DWORD GetEncModeSelect(int encoder) const { return WordAt(motioncommon::EncModeSelect_0, encoder); }
    void SetEncModeSelect(int encoder, DWORD v) { SetAt(motioncommon::EncModeSelect_0, encoder, v); }
    DWORD GetEncOptionSelect(int encoder) const { return WordAt(motioncommon::EncOptionSelect_0, encoder); }
    void SetEncOptionSelect(int encoder, DWORD v) { SetAt(motioncommon::EncOptionSelect_0, encoder, v); }
    double GetEncUpperLimit(int encoder) const { return GetAt(motioncommon::EncUpperLimit_0, encoder); }
    void SetEncUpperLimit(int encoder, double v) { SetAt(motioncommon::EncUpperLimit_0, encoder, v); }
    double GetEncLowerLimit(int encoder) const { return GetAt(motioncommon::EncLowerLimit_0, encoder); }
    void SetEncLowerLimit(int encoder, double v) { SetAt(motioncommon::EncLowerLimit_0, encoder, v); }

    // Any field by the field table, as the grid walks its items; a word field holds a whole DWORD.
    double GetField(motioncommon::Field f) const { return m_fields.Get(f); }
    void SetField(motioncommon::Field f, double v) { m_fields.Set(f, v); }

    DWORD GetCommonSelect() const { return static_cast<DWORD>(m_fields.Get(motioncommon::CommonSelect)); }
    void SetCommonSelect(DWORD v) { m_fields.Set(motioncommon::CommonSelect, static_cast<double>(v)); }

  private:
    // A word field holds only whole DWORDs, so reading it back is exact.
    DWORD WordAt(motioncommon::Field first, int encoder) const {
        return static_cast<DWORD>(GetAt(first, encoder));
    }
    double GetAt(motioncommon::Field first, int encoder) const {
        return encoder == 0 || encoder == 1 ? m_fields.Get(first + encoder) : 0.0;
    }
    void SetAt(motioncommon::Field first, int encoder, double v) {
        if (encoder == 0 || encoder == 1)
            m_fields.Set(first + encoder, v);
    }
    void SetAt(motioncommon::Field first, int encoder, DWORD v) {
        SetAt(first, encoder, static_cast<double>(v));
    }

    fieldtable::FieldValues<motioncommon::Traits> m_fields;
};
