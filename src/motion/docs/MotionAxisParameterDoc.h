// The document of a Motion module's per-axis basic parameters: a working and a saved copy of
// every axis's record, the validity flags of the three items whose range follows from other
// values, and those ranges.
#pragma once

#include "foundation/AxisValidFlags.h"
#include "foundation/DocumentCopies.h"
#include "foundation/ModuleDocument.h"
#include "gridkit/PrintGrid.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/grids/MotionBasicParamGridWnd.h"
#include "win/Export.h"

class CMotionDuzozEvadModuleFactory;

class TOVAN_EXPORT CMotionAxisParameterDoc : public CModuleDocument {
    DECLARE_DYNCREATE(CMotionAxisParameterDoc)
  public:
    static constexpr int kMaxAxes = CMultiMotionAxisBasicParam::kMaxAxisCount;
    static constexpr UINT kItemFlagCount = 26;

    CMotionAxisParameterDoc();
    ~CMotionAxisParameterDoc() override;

    // Registration and names
    void SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config);
    int GetModuleType() const;

    // Data; the working copy is NULL and the axis count 0 once the data are released.
    CMultiMotionAxisBasicParam* GetAxisParameterData() const { return m_copies.Working(); }
    void SetAxisParameterData(CMultiMotionAxisBasicParam* data) { m_copies.CopyIntoWorking(data); }
    void SetActiveAxisNum(int& axis);
    int GetActiveAxisNum() const { return m_nActiveAxis; }
    int GetTotalAxisNum() const { return m_copies.Has() ? m_nTotalAxisNum : 0; }
    int GetParamView() const { return m_nParamView; }
    void SetParamView(int view) { m_nParamView = view; }
    void SetUpdateFlag(int bModified, int bAxisUnit);
    void ReleaseParamMemory();

    // Change notifications
    BOOL AxisUnitChanged();
    BOOL ParameterChanged(UINT axis);

    // Ranges and validity; flags outside axes 0 .. 39 and items 0 .. 25 are not stored and read 0.
    void CheckSpeedLimitIfViewDisable();
    void GetMinMaxRange(UINT item, UINT axis, double& min, double& max);
    // The range GetMinMaxRange gives for items 5, 22 and 23 of one record; (0, 0) for others.
    static void GetItemRange(const CMotionAxisBasicParam& record, UINT item, double& min, double& max);
    int GetValidDataFlag(int axis);
    void SetValidDataFlag(int axis, int value) { m_valid.SetAxis(axis, value); }
    void SetValidItemDataFlag(int axis, UINT item, int value) { m_valid.SetItem(axis, item, value); }
    int ItemFlag(int axis, UINT item) const { return m_valid.Item(axis, item); }

    void Serialize(CArchive& ar) override;
    void SerializeFileExportImport(CArchive& ar, int axis, int bWithType, int version);

    // Printing through a hidden basic-parameter grid: the axes whose bit of the mask is clear
    // are left out.
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused, ULONGLONG axisMask);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

    // 64-bit conversions between display values and stored units. A value whose product does
    // not fit 64 bits leaves `out` as it was.
    void MakeIntegerEx(double& value, LONGLONG& out, int scaleClass, int unit);
    double GetMinMaxEx(int scaleClass, LONGLONG& min, LONGLONG& max, int unit, int bMin);

  protected:
    BOOL SaveModified() override { return m_copies.SaveModified(*this); }

  private:
    CAxisValidFlags<kMaxAxes, kItemFlagCount, 0> m_valid;
    int m_nParamView = 1;
    int m_nActiveAxis = 0;
    int m_nTotalAxisNum = kMaxAxes;
    CDocumentCopies<CMultiMotionAxisBasicParam, &CMultiMotionAxisBasicParam::Copy> m_copies;
    CMotionDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CMotionBasicParamGridWnd> m_print;
};
