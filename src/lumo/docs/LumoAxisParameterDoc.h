// The document of a Lumo module's per-axis basic parameters: a working and a saved copy of
// every axis's record, the validity of the speed items, and the speed limits that follow from
// the module's pulse rate and the axis's mechanics.
#pragma once

#include <vector>

#include "foundation/AxisValidFlags.h"
#include "foundation/DocumentCopies.h"
#include "gridkit/PrintGrid.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "mfc/Document.h"
#include "win/Export.h"

class CModuleConfig;
class CLumoDuzozEvadModuleFactory;
class CLumoBasicParamGridWnd;

class TOVAN_EXPORT CLumoAxisParameterDoc : public CDocument {
    DECLARE_DYNCREATE(CLumoAxisParameterDoc)
  public:
    static constexpr int kMaxAxes = CLumoMultiAxisBasicParam::kMaxAxisCount;
    static constexpr UINT kItemFlagCount = 70;
    static constexpr UINT kAllAxisSetCount = 71;

    CLumoAxisParameterDoc();
    ~CLumoAxisParameterDoc() override;

    // The document contract
    void SetInterfacePtr(CLumoDuzozEvadModuleFactory* factory, CModuleConfig* config);
    void SetModuleName(CString name);
    void UpdateModuleName();
    CString GetModuleName() const { return m_strModuleName; }
    CModuleConfig* GetConfig() const { return m_pConfig; }
    void SetUpdateFlag(int modified, int axisUnitFlag);
    void ReleaseParamMemory();
    void Serialize(CArchive& ar) override;
    // An import of another module class's record that ends early throws CArchiveException
    // (end of file) and changes nothing.
    void SerializeFileExportImport(CArchive& ar, int axis, int withType, int version);
    // FALSE when the record ends early, the class has no layout or the axis is not held;
    // the data then stay as they were.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int axis, int version);
    BOOL SaveModified() override;
    BOOL OnNewDocument() override;
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused, DWORD axisMask);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

    // The working copy; NULL once the data are released.
    CLumoMultiAxisBasicParam* GetAxisParameterData() const { return m_copies.Working(); }
    void SetAxisParameterData(CLumoMultiAxisBasicParam* data);
    // 0 once the data are released.
    int GetTotalAxisNum() const { return m_copies.Has() ? m_nTotalAxisNum : 0; }
    int GetActiveAxisNum() const { return m_nActiveAxis; }
    void SetActiveAxisNum(int& axis);
    int GetParamView() const { return m_nParamView; }
    void SetParamView(int view) { m_nParamView = view; }
    UINT GetModuleType() const;
    int GetValidDataFlag(int axis);
    void SetValidDataFlag(int axis, int flag);
    void SetValidItemDataFlag(int axis, UINT item, int flag);
    int GetAllAxisSet(UINT item) const;
    BOOL SetAllAxisSet(UINT item, int flag);
    BOOL AxisUnitChanged();
    BOOL ParameterChanged(UINT axis);

    // Limits and unit conversion
    void GetMinMaxRange(UINT item, UINT axis, double& min, double& max);
    void CheckSpeedLimitIfViewDisable();
    double GetMinMax(int kind, LONG& min, LONG& max, int unitCode, int which);
    double GetMinMaxExt(int kind, LONGLONG& min, LONGLONG& max, int unitCode, int which);
    void MakeInteger(double& value, LONG& stored, int kind, int unitCode);

  private:
    UINT DataVersion() const;
    static CLumoAxisBasicParam ReadOwnRecord(CArchive& ar, const CLumoAxisBasicParam& current, UINT version);
    void TakeImportedAxis(int axis, const CLumoAxisBasicParam& imported);
    // CopyLegacyData with the archive's exception let through: FALSE, with nothing read, when
    // the class has no layout or the axis is not held.
    BOOL ImportLegacyAxis(CArchive& ar, WORD moduleClass, int axis, int version);

    CAxisValidFlags<kMaxAxes, kItemFlagCount> m_valid;
    int m_nParamView = 1;
    int m_nActiveAxis = 0;
    int m_nTotalAxisNum = kMaxAxes;
    CString m_strModuleName;
    CModuleConfig* m_pConfig = nullptr;
    CDocumentCopies<CLumoMultiAxisBasicParam> m_copies;
    CLumoDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CLumoBasicParamGridWnd> m_print;
    HINSTANCE m_hPrevResource;
    std::vector<int> m_allAxisSet;
};
