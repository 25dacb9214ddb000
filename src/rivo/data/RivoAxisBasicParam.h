// The basic parameters of one axis of a Rivo module: 52 values addressed by item 1 to 52.
#pragma once

#include <vector>

#include "foundation/FieldTable.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "rivo/data/RivoAxisBasicFields.h"
#include "rivo/data/RivoAxisBasicImages.h"

// Type must match the field's width in kFields: WORD for 16 bits, DWORD or long for 32. Values are
// handled as int32_t, so a DWORD of 4294967295 is handed on as -1, and the getter's cast turns -1
// back into it.
#define RIVO_AXIS_FIELD(Type, Name)                                                                          \
    Type Get##Name() const {                                                                                 \
        return static_cast<Type>(m_fields.Get(rivobasic::Name));                                             \
    }                                                                                                        \
    void Set##Name(Type v) {                                                                                 \
        m_fields.Set(rivobasic::Name, static_cast<int32_t>(v));                                              \
    }

// The values are held only in m_fields, so copying, archiving and comparing run over the field
// table and a new field needs no member of its own.
class CRivoAxisBasicParam {
  public:
    CRivoAxisBasicParam();
    // Being explicit keeps a raw image pointer from turning into an axis unasked, which matters
    // because the class also converts the other way, to StructRivoAxisBasicParam*.
    explicit CRivoAxisBasicParam(StructRivoAxisBasicParam* block);
    explicit CRivoAxisBasicParam(StructNemboAxisBasicParam* record);
    explicit CRivoAxisBasicParam(StructBasicParamClass1* record);
    explicit CRivoAxisBasicParam(StructBasicParamClass2* record);
    CRivoAxisBasicParam(const CRivoAxisBasicParam& other);
    virtual ~CRivoAxisBasicParam();

    void Copy(const CRivoAxisBasicParam& other);
    CRivoAxisBasicParam& operator=(const CRivoAxisBasicParam& other);

    void Serialize(CArchive& ar);
    // Implicit, so passing an axis where a StructRivoAxisBasicParam* is expected packs it on the
    // spot. The pointer refers to a shared static buffer and must not be deleted.
    operator StructRivoAxisBasicParam*() const;

    // Differences are reported in item order, 1 to 52, not in stored order. The axis number is not
    // used, and the result is FALSE only when other is null, not when values differ.
    BOOL Compare(int axis, const CRivoAxisBasicParam* other, std::vector<CString>& lines) const;
    CString MakeCompareMsgFormat(DWORD unit1, DWORD unit2, long value1, long value2, int scaleClass) const;

    // 37 fields have accessors of their own here; the four AccDecTime values and the eleven inputs
    // are reached by index and by item further down.
    RIVO_AXIS_FIELD(WORD, Unit)
    RIVO_AXIS_FIELD(WORD, UnitMulti)
    RIVO_AXIS_FIELD(WORD, BasicSelect5)
    RIVO_AXIS_FIELD(WORD, PulsePerRev)
    RIVO_AXIS_FIELD(WORD, LengthPerRev)
    RIVO_AXIS_FIELD(DWORD, BiasSpeed)
    RIVO_AXIS_FIELD(DWORD, SpeedLimit)
    RIVO_AXIS_FIELD(long, UpperLimit)
    RIVO_AXIS_FIELD(long, LowerLimit)
    RIVO_AXIS_FIELD(WORD, ExtPosition14)
    RIVO_AXIS_FIELD(WORD, ExtTime15)
    RIVO_AXIS_FIELD(WORD, ExtPercent26)
    RIVO_AXIS_FIELD(WORD, ExtSelect16)
    RIVO_AXIS_FIELD(WORD, ExtSelect17)
    RIVO_AXIS_FIELD(WORD, ExtSelect25)
    RIVO_AXIS_FIELD(WORD, ExtSelect18)
    RIVO_AXIS_FIELD(WORD, ExtSelect24)
    RIVO_AXIS_FIELD(WORD, ExtSelect23)
    RIVO_AXIS_FIELD(WORD, ExtSelect22)
    RIVO_AXIS_FIELD(WORD, ExtSelect19)
    RIVO_AXIS_FIELD(WORD, ExtSelect20)
    RIVO_AXIS_FIELD(WORD, ExtSelect21)
    RIVO_AXIS_FIELD(WORD, ExtSelect27)
    RIVO_AXIS_FIELD(WORD, ExtSelect28)
    RIVO_AXIS_FIELD(WORD, OriginTime40)
    RIVO_AXIS_FIELD(WORD, Speed41)
    RIVO_AXIS_FIELD(DWORD, HighSpeed38)
    RIVO_AXIS_FIELD(DWORD, LowSpeed39)
    RIVO_AXIS_FIELD(long, OriginPosition31)
    RIVO_AXIS_FIELD(long, OriginPosition32)
    RIVO_AXIS_FIELD(DWORD, HighSpeed33)
    RIVO_AXIS_FIELD(DWORD, LowSpeed34)
    RIVO_AXIS_FIELD(DWORD, OriginTime37)
    RIVO_AXIS_FIELD(WORD, OriginTime36)
    RIVO_AXIS_FIELD(WORD, OriginTime35)
    RIVO_AXIS_FIELD(WORD, OriginSelect29)
    RIVO_AXIS_FIELD(WORD, OriginSelect30)

    // Index 0 to 3; outside it the getter gives 0 and the setter stores nothing.
    WORD GetAccDecTime(int index) const;
    void SetAccDecTime(int index, WORD v);
    // Item 42 to 52; outside it the getter gives 0 and the setter stores nothing.
    DWORD GetInputSelect(int item) const;
    void SetInputSelect(int item, DWORD v);

  private:
    fieldtable::FieldValues<rivobasic::Traits> m_fields;
};

#undef RIVO_AXIS_FIELD
