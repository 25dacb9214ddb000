// The module-wide common parameters of an Axis positioning module: the settings of up to two
// encoders and four module-wide choices.
#pragma once

#include <vector>

#include "axis/data/AxisCommonFields.h"
#include "axis/data/CommonRecords.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"

class CAxisCommonParam {
  public:
    static constexpr int kBlockSize = axiscommon::kBlockSize;
    static constexpr int kEncoderCount = 2;
    using StructCommonParamClass0 = axiscommon::StructCommonParamClass0;
    using StructCommonParamClass2 = axiscommon::StructCommonParamClass2;

    CAxisCommonParam();
    // From the 20-byte PLC block (bit fields unsigned); NULL gives the defaults.
    explicit CAxisCommonParam(const StructAxisCommonParam* block);
    // From the records of module classes 0 and 2; fields a record lacks take their defaults,
    // and NULL gives the defaults.
    explicit CAxisCommonParam(const StructCommonParamClass0* record);
    explicit CAxisCommonParam(const StructCommonParamClass2* record);
    CAxisCommonParam(const CAxisCommonParam& other) = default;
    virtual ~CAxisCommonParam();

    void Copy(const CAxisCommonParam& src);
    CAxisCommonParam& operator=(const CAxisCommonParam& other);
    // A new record equal to this one; the caller owns it.
    CAxisCommonParam* Clone() const;

    // Packs the record into the common block's static pack buffer (shared by every record),
    // each field masked to its bits; copy the 20 bytes out before the next pack.
    operator StructAxisCommonParam*() const;

    // The nine-value unversioned record, and the record whose last five values depend on
    // the data version (compared unsigned, so -1 holds them all).
    void Serialize(CArchive& ar);
    void Serialize(CArchive& ar, int version);

    // Appends a verify line for every field that differs from `module` (this record's value
    // first), then the count or no-difference line and an empty line. FALSE, with nothing
    // appended, when there is no module record.
    BOOL Compare(const CAxisCommonParam* module, std::vector<CString>& lines) const;

    // Encoder items take the encoder 0 or 1; another index reads 0 and stores nothing.
    DWORD GetEncoderSelect1(int encoder) const {
        return static_cast<DWORD>(GetAt(axiscommon::EncoderSelect1_0, encoder));
    }
    void SetEncoderSelect1(int encoder, DWORD v) {
        SetAt(axiscommon::EncoderSelect1_0, encoder, static_cast<int32_t>(v));
    }
    DWORD GetEncoderSelect2(int encoder) const {
        return static_cast<DWORD>(GetAt(axiscommon::EncoderSelect2_0, encoder));
    }
    void SetEncoderSelect2(int encoder, DWORD v) {
        SetAt(axiscommon::EncoderSelect2_0, encoder, static_cast<int32_t>(v));
    }
    LONG GetEncoderUpperLimit(int encoder) const { return GetAt(axiscommon::EncoderUpperLimit_0, encoder); }
    void SetEncoderUpperLimit(int encoder, LONG v) { SetAt(axiscommon::EncoderUpperLimit_0, encoder, v); }
    LONG GetEncoderLowerLimit(int encoder) const { return GetAt(axiscommon::EncoderLowerLimit_0, encoder); }
    void SetEncoderLowerLimit(int encoder, LONG v) { SetAt(axiscommon::EncoderLowerLimit_0, encoder, v); }
    DWORD GetEncoderSelect3(int encoder) const {
        return static_cast<DWORD>(GetAt(axiscommon::EncoderSelect3_0, encoder));
    }
    void SetEncoderSelect3(int encoder, DWORD v) {
        SetAt(axiscommon::EncoderSelect3_0, encoder, static_cast<int32_t>(v));
    }

    DWORD GetCommonSelect1() const { return Get(axiscommon::CommonSelect1); }
    void SetCommonSelect1(DWORD v) { Set(axiscommon::CommonSelect1, v); }
    DWORD GetCommonSelect2() const { return Get(axiscommon::CommonSelect2); }
    void SetCommonSelect2(DWORD v) { Set(axiscommon::CommonSelect2, v); }
    DWORD GetCommonSelect3() const { return Get(axiscommon::CommonSelect3); }
    void SetCommonSelect3(DWORD v) { Set(axiscommon::CommonSelect3, v); }
    DWORD GetCommonSelect4() const { return Get(axiscommon::CommonSelect4); }
    void SetCommonSelect4(DWORD v) { Set(axiscommon::CommonSelect4, v); }

  private:
    DWORD Get(axiscommon::Field f) const { return static_cast<DWORD>(m_fields.Get(f)); }
    void Set(axiscommon::Field f, DWORD v) { m_fields.Set(f, static_cast<int32_t>(v)); }
    // The two fields of an encoder item follow each other in the table.
    int32_t GetAt(axiscommon::Field first, int encoder) const {
        return encoder == 0 || encoder == 1 ? m_fields.Get(first + encoder) : 0;
    }
    void SetAt(axiscommon::Field first, int encoder, int32_t v) {
        if (encoder == 0 || encoder == 1)
            m_fields.Set(first + encoder, v);
    }

    fieldtable::FieldValues<axiscommon::Traits> m_fields;
};
