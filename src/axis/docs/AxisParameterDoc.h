// The document of an Axis module's per-axis basic parameters: a working and a saved copy of
// every axis's record, the validity flags the grid and the tool read, and the speed ranges
// that follow from the module variant and each axis's mechanics.
#pragma once

#include "axis/data/MultiAxisBasicParam.h"
#include "foundation/AxisValidFlags.h"
#include "foundation/DocumentCopies.h"
#include "foundation/ModuleDocument.h"
#include "gridkit/PrintGrid.h"
#include "win/Export.h"

class CDuzozEvadModuleFactory;
class CBasicParamGridWnd;

class TOVAN_EXPORT CAxisParameterDoc : public CModuleDocument {
    DECLARE_DYNCREATE(CAxisParameterDoc)
  public:
    static constexpr int kMaxAxes = CMultiAxisBasicParam::kMaxAxisCount;
    static constexpr UINT kItemFlagCount = 70;

    CAxisParameterDoc();
    ~CAxisParameterDoc() override;

    // Registration and names
    void SetInterfacePtr(CDuzozEvadModuleFactory* factory, CModuleConfig* config);
    CDuzozEvadModuleFactory* GetFactory() const { return m_pFactory; }
    int GetModuleType() const;
    BOOL IsStdDizAzuzModule() const;
    BOOL IsBoskStdDizAzuzModule() const;
    BOOL IsNoneStdDizAzuzModule() const;
    BOOL IsMotionModule() const;

    // Data
    // The working copy; NULL once the data are released.
    CMultiAxisBasicParam* GetAxisParameterData() const { return m_copies.Working(); }
    void SetAxisParameterData(CMultiAxisBasicParam* data);
    void SetActiveAxisNum(int& axis);
    int GetActiveAxisNum() const { return m_nActiveAxis; }
    // 0 once the data are released.
    int GetTotalAxisNum() const { return m_copies.Has() ? m_nTotalAxisNum : 0; }
    int GetParamView() const { return m_nParamView; }
    void SetParamView(int view) { m_nParamView = view; }
    void SetUpdateFlag(int modified, int axisUnitFlag);
    void ReleaseParamMemory();

    // Validity; flags outside axes 0 .. 7 and items 0 .. 69 are neither stored nor read.
    void SetValidDataFlag(int axis, int flag);
    void SetValidItemDataFlag(int axis, UINT item, int flag);
    BOOL GetValidDataFlag(int axis);
    // The flag kept for one item, as last set; 1 outside the kept axes and items.
    int ItemFlag(int axis, UINT item) const { return m_valid.Item(axis, item); }

    // Change notifications
    BOOL AxisUnitChanged();
    BOOL ParameterChanged(UINT axis);

    // Serialisation of the project and of one axis
    void Serialize(CArchive& ar) override;
    // An import of another module class's record that ends early throws CArchiveException
    // (end of file) and changes nothing.
    void SerializeFileExportImport(CArchive& ar, int axis, int withType, int version);
    // FALSE, with nothing changed, when the record ends early, the axis is not held or the
    // class has no layout.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int axis, int version);
    BOOL SaveModified() override;

    // Printing through a hidden basic-parameter grid
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused, DWORD axisMask);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

    // Limits and unit conversion
    void GetMinMaxRange(UINT item, UINT axis, double& min, double& max);
    void MakeInteger(double& value, LONG& stored, int kind, int unitCode);
    double GetMinMax(int kind, LONG& min, LONG& max, int unitCode, int which);
    double GetMinMaxExt(int kind, LONGLONG& min, LONGLONG& max, int unitCode, int which);
    void CheckSpeedLimitIfViewDisable();

  private:
    void TakeImportedAxis(int axis, const CAxisBasicParam& imported);
    // CopyLegacyData with the archive's exception let through.
    BOOL ImportLegacyAxis(CArchive& ar, WORD moduleClass, int axis, int version);

    CAxisValidFlags<kMaxAxes, kItemFlagCount> m_valid;
    int m_nParamView = 1;
    int m_nActiveAxis = 0;
    int m_nTotalAxisNum = kMaxAxes;
    CDocumentCopies<CMultiAxisBasicParam, &CMultiAxisBasicParam::Copy> m_copies;
    CDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CBasicParamGridWnd> m_print;
};
