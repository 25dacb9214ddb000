// The document of a Rivo module's per-axis basic parameters: a working and a saved copy of
// every axis's record, the validity of the speed items, and the speed ranges that follow from
// the module's top pulse rate and each axis's mechanics.
#pragma once

#include <vector>

#include "foundation/AxisValidFlags.h"
#include "foundation/DocumentCopies.h"
#include "gridkit/PrintGrid.h"
#include "mfc/Document.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "win/Export.h"

class CModuleConfig;
class CRivoDuzozEvadModuleFactory;
class CRivoBasicParamGridWnd;

class TOVAN_EXPORT CRivoBasicParamDoc : public CDocument {
    DECLARE_DYNCREATE(CRivoBasicParamDoc)
  public:
    static constexpr int kMaxAxes = CRivoMultiAxisBasicParam::kMaxAxes;
    static constexpr UINT kItemFlagCount = 52;
    static constexpr UINT kAllAxisSetCount = 53;

    CRivoBasicParamDoc();
    ~CRivoBasicParamDoc() override;

    // The document contract
    void SetInterfacePtr(CRivoDuzozEvadModuleFactory* factory, CModuleConfig* config);
    CModuleConfig* GetConfig() const { return m_pConfig; }
    void SetModuleName(CString name);
    CString GetModuleName() const { return m_strModuleName; }
    void UpdateModuleName();
    void SetUpdateFlag(int modified, int axisUnitFlag);
    void ReleaseParamMemory();
    void Serialize(CArchive& ar) override;
    // An import of another module class's record that ends early throws CArchiveException
    // (end of file) and changes nothing.
    void SerializeFileExportImport(CArchive& ar, int axis, int withType, int version);
    // FALSE when the record ends before the bytes its conversion reads, the class has no
    // layout or the axis is not held; the data then stay as they were.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int axis, int version);
    BOOL SaveModified() override;
    BOOL OnNewDocument() override;
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused, DWORD axisMask);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

    // The working copy; NULL once the data are released.
    CRivoMultiAxisBasicParam* GetAxisParameterData() const { return m_copies.Working(); }
    void SetAxisParameterData(CRivoMultiAxisBasicParam* data);
    int GetModuleType() const;
    void SetActiveAxisNum(int& axis);
    int GetActiveAxisNum() const { return m_nActiveAxis; }
    int GetTotalAxisNum() const { return m_nTotalAxisNum; }
    int GetParamView() const { return m_nParamView; }
    void SetParamView(int view) { m_nParamView = view; }
    void SetValidDataFlag(int axis, int flag);
    void SetValidItemDataFlag(int axis, UINT item, int flag);
    int GetValidDataFlag(int axis);
    int GetAllAxisSet(UINT item) const;
    BOOL SetAllAxisSet(UINT item, int flag);

    // Ranges, validity and unit conversion
    double GetMinMax(int kind, LONG& low, LONG& high, int unit, int which);
    void MakeInteger(double& value, LONG& stored, int kind, int unit);
    void GetMinMaxRange(UINT item, UINT axis, double& min, double& max);
    void CheckSpeedLimitIfViewDisable();
    BOOL AxisUnitChanged();
    BOOL ParameterChanged(UINT axis);

  private:
    CRivoAxisBasicParam* WorkingAxis(int axis) const;
    void ImportOwnAxis(CArchive& ar, int axis);
    void TakeImportedAxis(int axis, const CRivoAxisBasicParam& imported);
    // CopyLegacyData with the archive's exception let through: FALSE, with nothing read, when
    // the class has no layout or the axis is not held.
    BOOL ImportLegacyAxis(CArchive& ar, WORD moduleClass, int axis, int version);
    CString CurrentModuleName() const;
    double SpeedLow(LONG stored, int unit);
    double SpeedHigh(LONG stored, int unit);
    // The highest speed the axis's mechanics allow at the module's top pulse rate, in display
    // units.
    double TopSpeed(const CRivoAxisBasicParam& record);

    CAxisValidFlags<kMaxAxes, kItemFlagCount> m_valid;
    int m_nParamView = 1;
    int m_nActiveAxis = 0;
    int m_nTotalAxisNum = kMaxAxes;
    CString m_strModuleName;
    CModuleConfig* m_pConfig = nullptr;
    CDocumentCopies<CRivoMultiAxisBasicParam, &CRivoMultiAxisBasicParam::Copy> m_copies;
    CRivoDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CRivoBasicParamGridWnd> m_print;
    HINSTANCE m_hPrevResource;
    std::vector<int> m_allAxisSet;
};
