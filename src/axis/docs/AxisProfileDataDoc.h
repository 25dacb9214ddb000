// The document of one Axis axis's positioning steps: a working and a saved copy of the step
// table, the axis's units as its basic parameters give them, and which steps are too fast for
// the axis's speed limit.
#pragma once

#include <vector>

#include "axis/data/AxisProfileData.h"
#include "foundation/DocumentCopies.h"
#include "gridkit/PrintGrid.h"
#include "mfc/Document.h"
#include "win/Export.h"

class CModuleConfig;
class CDuzozEvadModuleFactory;
class CAxisParameterDoc;
class CProfileGridWnd;

class TOVAN_EXPORT CAxisProfileDataDoc : public CDocument {
    DECLARE_DYNCREATE(CAxisProfileDataDoc)
  public:
    // The steps a table holds by default, and the most a document uses.
    static constexpr int kMaxSteps = CAxisProfileData::kMaxStepCount;

    CAxisProfileDataDoc();
    ~CAxisProfileDataDoc() override;

    // Registration and names
    void SetInterfacePtr(CDuzozEvadModuleFactory* factory, CModuleConfig* config);
    void SetModuelName(CString name);
    void UpdateModuleName();
    CString GetModuleName() const { return m_strModuleName; }
    CModuleConfig* GetConfig() const { return m_pConfig; }
    WORD GetProfileAxis() const { return static_cast<WORD>(m_nProfileAxis & 0xFFFF); }
    void SetProfileAxis(int& axis) { m_nProfileAxis = axis; }
    // 0 once the data are released.
    LONG GetAxisStepNum() const { return m_copies.Has() ? m_nStepNum : 0; }
    // Held to 0 .. 400.
    void SetAxisStepNum(LONG steps);
    int GetProfileView() const { return m_nProfileView; }
    void SetProfileView(int view) { m_nProfileView = view; }
    int GetMaxAxisNum() const { return m_nAxisNum; }

    // Data and units
    // The working copy; NULL once the data are released.
    CAxisProfileData* GetAxisProfileData() const { return m_copies.Working(); }
    void SetAxisProfileData(CAxisProfileData* data);
    CAxisParameterDoc* GetBasicParamDocPtr();
    void SetAxisUnit(UINT unit) { m_nAxisUnit = unit; }
    void SetAxisSpeedUnit(UINT unit) { m_nSpeedUnit = unit; }
    UINT GetAxisUnit();
    UINT GetAxisSpeedUnit();
    BOOL UpdateAllProfileViews(std::vector<DWORD>& units);
    void SetUpdateFlag(int modified);
    void ReleaseParamMemory();

    // Validity
    void CheckSpeedLimitIfViewDisable();
    BOOL GetValidDataFlag();
    void SetValidDataFlag(int, int) {}

    // Serialisation and printing
    void Serialize(CArchive& ar) override;
    // A typed import without a module, of a class without steps or of a record that ends
    // early throws CArchiveException and leaves the data as they were.
    void SerializeFileExportImport(CArchive& ar, int withType, int version);
    // FALSE when the record ends early or the class has no step layout; the data then stay as
    // they were.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int version);
    BOOL SaveModified() override;
    BOOL OnNewDocument() override;
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

  private:
    UINT DataVersion() const;
    void RefreshUnits();
    BOOL ImportLegacy(CArchive& ar, WORD moduleClass, UINT version);

    BOOL m_bValidStep[kMaxSteps];
    int m_nProfileView = 1;
    int m_nProfileAxis = 0;
    UINT m_nAxisUnit = 0;
    UINT m_nSpeedUnit = 0;
    LONG m_nStepNum = 50;
    CString m_strModuleName;
    int m_nAxisNum = 8;
    CModuleConfig* m_pConfig = nullptr;
    CDocumentCopies<CAxisProfileData, &CAxisProfileData::Copy> m_copies;
    CAxisParameterDoc* m_pBasicDoc = nullptr;
    CDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CProfileGridWnd> m_print;
    HINSTANCE m_hPrevResource;
};
