// The coordinate and kinematics parameters of one axis group, and the table of their allowed
// ranges and defaults.
#pragma once

#include <vector>

#include "axisgroup/data/AxisGroupCoordiFields.h"
#include "foundation/FieldTable.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "win/Export.h"
#include "win/WinTypes.h"

// One row of the range table: 32 bytes.
struct AxisGroupCoordiParamRange {
    DWORD selector;
    DWORD item;
    double minimum;
    double maximum;
    double def;
};
static_assert(sizeof(AxisGroupCoordiParamRange) == 32, "a range row is 32 bytes");

inline constexpr int kAxisGroupCoordiParamRangeRows = 33;
extern TOVAN_EXPORT const AxisGroupCoordiParamRange
    AxisGroupCoordiParamRangeTable[kAxisGroupCoordiParamRangeRows];

// The first row of `item` under `selector` (the kinematics type for items 11 to 14, the
// workspace type for 20 to 25, else 0): TRUE with its bounds and default. FALSE, with the
// outputs untouched, when there is none; a NULL output is not written.
TOVAN_EXPORT BOOL GetAxisGroupCoordiParamRange(DWORD selector, DWORD item, double* min, double* max,
                                               double* def);

class TOVAN_EXPORT CAxisGroupCoordiParam {
  public:
    static constexpr int kBlockSize = axiscoordi::kBlockSize;

    CAxisGroupCoordiParam();
    // From a module's block; NULL gives the defaults.
    explicit CAxisGroupCoordiParam(const StructAxisCoordinateParam* block);
    // Every field, the group's number, unit and name included.
    CAxisGroupCoordiParam(const CAxisGroupCoordiParam& other);
    // Copy.
    CAxisGroupCoordiParam& operator=(const CAxisGroupCoordiParam& other);
    virtual ~CAxisGroupCoordiParam();

    // The record from data version 0x454; below it nothing is read or written.
    virtual void Serialize(CArchive& ar, int version);
    // The record whatever the version. A failed read changes nothing.
    void Import(CArchive& ar, int version);
    void Export(CArchive& ar, int version);

    // The words and doubles; the group's number, unit and name stay.
    void Copy(const CAxisGroupCoordiParam& other);
    // A new default object (the caller owns it) on which Copy(*this) ran.
    CAxisGroupCoordiParam* Clone() const;
    // Defaults, an empty name, group number and unit 0. TRUE.
    BOOL ClearData();
    // `which` 1: the workspace limits 0 to 5 of workspace type `type`. The kinematics
    // parameters (`which` 0) are never reset by a type; anything else changes nothing.
    void SetToDefaultParam(int which, int type);

    // The group's number + 1 as "%2d" in text 19222; kept and returned.
    CString GetName();
    int GetPrintProperty(int property);
    void SetPrintProperty(int property, int value);

    BOOL SetGroupIndex(int number);
    int GetGroupIndex() const { return m_GroupIndex; }
    void SetGroupUnit(DWORD v) { m_GroupUnit = v; }
    DWORD GetGroupUnit() const { return m_GroupUnit; }

    DWORD GetKinType() const { return Word(axiscoordi::KinType); }
    void SetKinType(DWORD v) { SetWord(axiscoordi::KinType, v); }
    DWORD GetKinExtParam() const { return Word(axiscoordi::KinExtParam); }
    void SetKinExtParam(DWORD v) { SetWord(axiscoordi::KinExtParam, v); }
    DWORD GetWorkSpaceType() const { return Word(axiscoordi::WorkSpaceType); }
    void SetWorkSpaceType(DWORD v) { SetWord(axiscoordi::WorkSpaceType, v); }
    DWORD GetWorkSpaceError() const { return Word(axiscoordi::WorkSpaceError); }
    void SetWorkSpaceError(DWORD v) { SetWord(axiscoordi::WorkSpaceError, v); }

    // Element `i` of each array; outside it the getter gives 0 and the setter stores nothing.
    double GetPCSTrans(int i) const;
    void SetPCSTrans(int i, double v);
    double GetPCSRot(int i) const;
    void SetPCSRot(int i, double v);
    double GetKinParam(int i) const;
    void SetKinParam(int i, double v);
    double GetToolOffset(int i) const;
    void SetToolOffset(int i, double v);
    double GetWorkSpaceParam(int i) const;
    void SetWorkSpaceParam(int i, double v);

    // Packs into the one process-wide block buffer, zeroed first, and returns it.
    operator StructAxisCoordinateParam*() const;

    // Compares no value: the no-difference line and an empty line; TRUE. FALSE, with
    // nothing appended, without another object. `index` is not used.
    BOOL Compare(int index, CAxisGroupCoordiParam* other, std::vector<CString>& lines);
    // The value text of a comparison line: both sides joined by " vs. ".
    CString MakeCompareMsgFormat(DWORD selector1, DWORD selector2, double value1, double value2,
                                 int kind) const;

  private:
    DWORD Word(int f) const { return static_cast<DWORD>(m_words.Get(f)); }
    void SetWord(int f, DWORD v) { m_words.Set(f, static_cast<int32_t>(v)); }
    double Real(int first, int count, int i) const;
    void SetReal(int first, int count, int i, double v);

    int m_GroupIndex = 0;
    DWORD m_GroupUnit = 0;
    CString m_Name;
    fieldtable::FieldValues<axiscoordi::WordTraits> m_words;
    fieldtable::FieldValues<axiscoordi::RealTraits> m_reals;
};
