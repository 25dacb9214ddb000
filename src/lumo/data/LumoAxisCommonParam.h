// The module-wide common parameters of a Lumo positioning module.
#pragma once

#include <vector>

#include "lumo/data/LumoAxisCommonFields.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"

class CLumoAxisCommonParam {
  public:
    static constexpr int kBlockSize = lumocommon::kBlockSize;
    // Data versions from this one on store the versioned record.
    static constexpr UINT kFirstVersioned = 0x301;

    // The raw common records of module classes 0 and 1, as their export files hold them.
    struct LegacyRecord0 {
        static constexpr UINT kSize = lumocommon::kLegacySize0;
        // One past the last byte the conversion reads.
        static const UINT kUsed;
        BYTE bytes[kSize] = {};
        // Reads up to a whole record into a zeroed buffer; a record that ends before kUsed
        // fails with CArchiveException (end of file).
        void Load(CArchive& ar);
    };
    struct LegacyRecord1 {
        static constexpr UINT kSize = lumocommon::kLegacySize1;
        static const UINT kUsed;
        BYTE bytes[kSize] = {};
        void Load(CArchive& ar);
    };

    CLumoAxisCommonParam();
    // From a 12-byte PLC block; NULL gives the defaults.
    explicit CLumoAxisCommonParam(const BYTE* block);
    // From the records of module classes 0 and 1; NULL gives the defaults.
    explicit CLumoAxisCommonParam(const LegacyRecord0* record);
    explicit CLumoAxisCommonParam(const LegacyRecord1* record);
    CLumoAxisCommonParam(const CLumoAxisCommonParam& other) = default;
    virtual ~CLumoAxisCommonParam();

    void CopyFrom(const CLumoAxisCommonParam& other);
    CLumoAxisCommonParam& operator=(const CLumoAxisCommonParam& other);
    // A new record equal to this one; the caller owns it.
    CLumoAxisCommonParam* Clone() const;

    // Packs the record into the common block's static pack buffer (12 bytes, shared by every
    // record) and returns it; copy the block out before the next pack.
    BYTE* GetPLCImage() const;

    // The six-value unversioned record, and the record whose last four values depend on the
    // data version.
    void Serialize(CArchive& ar);
    void Serialize(CArchive& ar, UINT version);

    // Appends a verify line for every field that differs from `other` (this record's value
    // first), then the count or no-difference line and an empty line. FALSE, with nothing
    // appended, when there is no other record.
    BOOL Compare(const CLumoAxisCommonParam* other, std::vector<CString>& lines) const;

    int GetCommonChoice1() const { return Get(lumocommon::CommonChoice1); }
    void SetCommonChoice1(int v) { Set(lumocommon::CommonChoice1, v); }
    int GetCommonChoice2() const { return Get(lumocommon::CommonChoice2); }
    void SetCommonChoice2(int v) { Set(lumocommon::CommonChoice2, v); }
    int GetCommonChoice3() const { return Get(lumocommon::CommonChoice3); }
    void SetCommonChoice3(int v) { Set(lumocommon::CommonChoice3, v); }
    int GetCommonUpperLimit() const { return Get(lumocommon::CommonUpperLimit); }
    void SetCommonUpperLimit(int v) { Set(lumocommon::CommonUpperLimit, v); }
    int GetCommonLowerLimit() const { return Get(lumocommon::CommonLowerLimit); }
    void SetCommonLowerLimit(int v) { Set(lumocommon::CommonLowerLimit, v); }
    int GetCommonChoice6() const { return Get(lumocommon::CommonChoice6); }
    void SetCommonChoice6(int v) { Set(lumocommon::CommonChoice6, v); }
    int GetCommonChoice7() const { return Get(lumocommon::CommonChoice7); }
    void SetCommonChoice7(int v) { Set(lumocommon::CommonChoice7, v); }
    int GetCommonChoice8() const { return Get(lumocommon::CommonChoice8); }
    void SetCommonChoice8(int v) { Set(lumocommon::CommonChoice8, v); }
    int GetCommonChoice9() const { return Get(lumocommon::CommonChoice9); }
    void SetCommonChoice9(int v) { Set(lumocommon::CommonChoice9, v); }
    int GetCommonChoice10() const { return Get(lumocommon::CommonChoice10); }
    void SetCommonChoice10(int v) { Set(lumocommon::CommonChoice10, v); }

  private:
    int Get(lumocommon::Field f) const { return m_fields.Get(f); }
    void Set(lumocommon::Field f, int v) { m_fields.Set(f, v); }

    fieldtable::FieldValues<lumocommon::Traits> m_fields;
};
