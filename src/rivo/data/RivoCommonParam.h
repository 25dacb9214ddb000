// The module-wide common parameters of a Rivo positioning module.
#pragma once

#include <vector>

#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "rivo/data/RivoCommonParamBlocks.h"
#include "rivo/data/RivoCommonParamFields.h"

class CRivoCommonParam {
  public:
    static constexpr int kBlockSize = rivocommon::kBlockSize;

    CRivoCommonParam();
    // From a block, a Nembo record or another module class's record; NULL gives the defaults.
    explicit CRivoCommonParam(const StructRivoCommonParam* block);
    explicit CRivoCommonParam(const StructNemboCommonParam* record);
    explicit CRivoCommonParam(const StructCommonParamClass1* record);
    explicit CRivoCommonParam(const StructCommonParamClass2* record);
    CRivoCommonParam(const CRivoCommonParam& other) = default;
    CRivoCommonParam& operator=(const CRivoCommonParam& other) = default;
    virtual ~CRivoCommonParam();

    CRivoCommonParam& Copy(const CRivoCommonParam& other);

    // Packs the record into the common block's static pack buffer (44 bytes, shared by every
    // record) and returns it; copy the block out before the next pack.
    operator StructRivoCommonParam*() const;

    void Serialize(CArchive& ar);

    // Appends a verify line for every common item that differs from `other` (this record's
    // value first), then the count or no-difference line and an empty line. FALSE, with
    // nothing appended, when there is no other record.
    BOOL Compare(const CRivoCommonParam* other, std::vector<CString>& lines) const;

    WORD GetCommSelect1() const { return Word(rivocommon::CommSelect1); }
    void SetCommSelect1(WORD v) { Set(rivocommon::CommSelect1, v); }
    WORD GetCommSelect2() const { return Word(rivocommon::CommSelect2); }
    void SetCommSelect2(WORD v) { Set(rivocommon::CommSelect2, v); }
    WORD GetCommSelect3() const { return Word(rivocommon::CommSelect3); }
    void SetCommSelect3(WORD v) { Set(rivocommon::CommSelect3, v); }
    DWORD GetCommValue4() const { return static_cast<DWORD>(m_fields.Get(rivocommon::CommValue4)); }
    void SetCommValue4(DWORD v) { Set(rivocommon::CommValue4, static_cast<int32_t>(v)); }
    WORD GetCommSelect5() const { return Word(rivocommon::CommSelect5); }
    WORD GetCommSelect6() const { return Word(rivocommon::CommSelect6); }
    void SetCommSelect6(WORD v) { Set(rivocommon::CommSelect6, v); }

    // A slot index past 2 reads 0 and stores nothing.
    WORD GetAxisSelect(UINT index) const;
    void SetAxisSelect(UINT index, WORD v);
    LONG GetAxisPositionA(UINT index) const;
    void SetAxisPositionA(UINT index, LONG v);
    LONG GetAxisPositionB(UINT index) const;
    void SetAxisPositionB(UINT index, LONG v);

  private:
    WORD Word(rivocommon::Field f) const { return static_cast<WORD>(m_fields.Get(f)); }
    void Set(rivocommon::Field f, int32_t v) { m_fields.Set(f, v); }
    int32_t GetSlot(rivocommon::Field first, UINT index) const;
    void SetSlot(rivocommon::Field first, UINT index, int32_t v);

    fieldtable::FieldValues<rivocommon::Traits> m_fields;
};
