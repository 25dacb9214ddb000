// The document of one Lumo axis's positioning steps: a working and a saved copy of the step
// table, the axis's units as its basic parameters give them, and which steps are too fast for
// the axis's speed limit.
#pragma once

#include <vector>

#include "foundation/DocumentCopies.h"
#include "gridkit/PrintGrid.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "mfc/Document.h"
#include "win/Export.h"

class CModuleConfig;
class CLumoDuzozEvadModuleFactory;
class CLumoAxisParameterDoc;
class CLumoProfileGridWnd;

class TOVAN_EXPORT CLumoAxisProfileDataDoc : public CDocument {
    DECLARE_DYNCREATE(CLumoAxisProfileDataDoc)
  public:
    // The steps a table holds by default, and the most a document uses.
    static constexpr int kMaxSteps = CLumoAxisProfileData::kMaxStepCount;

    CLumoAxisProfileDataDoc();
    ~CLumoAxisProfileDataDoc() override;

    // The document contract
    void SetInterfacePtr(CLumoDuzozEvadModuleFactory* factory, CModuleConfig* config);
    void SetModuelName(CString name);
    void UpdateModuleName();
    CString GetModuleName() const { return m_strModuleName; }
    CModuleConfig* GetConfig() const { return m_pConfig; }
    void SetUpdateFlag(int modified);
    void ReleaseParamMemory();
    void Serialize(CArchive& ar) override;
    void SerializeFileExportImport(CArchive& ar, int withType, int version);
    // FALSE when the record ends early or the class has no layout; the data then stay as they were.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int version);
    BOOL SaveModified() override;
    BOOL OnNewDocument() override;
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

    // The working copy; NULL once the data are released.
    CLumoAxisProfileData* GetAxisProfileData() const { return m_copies.Working(); }
    void SetAxisProfileData(CLumoAxisProfileData* data);
    WORD GetProfileAxis() const { return static_cast<WORD>(m_nProfileAxis & 0xFFFF); }
    void SetProfileAxis(int& axis) { m_nProfileAxis = axis; }
    // 0 once the data are released.
    LONG GetAxisStepNum() const { return m_copies.Has() ? m_nStepNum : 0; }
    // Held to 0 .. 400.
    void SetAxisStepNum(LONG steps);
    int GetMaxAxisNum() const { return m_nAxisNum; }
    int GetProfileView() const { return m_nProfileView; }
    void SetProfileView(int view) { m_nProfileView = view; }
    void SetAxisUnit(UINT unit) { m_nAxisUnit = unit; }
    void SetAxisSpeedUnit(UINT unit) { m_nSpeedUnit = unit; }
    UINT GetAxisUnit();
    UINT GetAxisSpeedUnit();
    BOOL UpdateAllProfileViews(std::vector<UINT>& units);
    CLumoAxisParameterDoc* GetBasicParamDocPtr();
    int GetValidDataFlag();
    void SetValidDataFlag(int, int) {}
    void CheckSpeedLimitIfViewDisable();

  private:
    UINT DataVersion() const;
    void RefreshUnits();
    // Reads a step count from an archive; one outside 0 .. 400 fails the load.
    static int ReadStepCount(CArchive& ar);
    void ReadProfile(CArchive& ar, CLumoAxisProfileData& target, int legacy, WORD moduleClass, UINT version);
    // CopyLegacyData with the archive's exception let through: FALSE, with nothing read, when
    // the class has no layout.
    BOOL ImportLegacy(CArchive& ar, WORD moduleClass, int version);

    int m_nValidStep[kMaxSteps];
    int m_nProfileView = 1;
    int m_nProfileAxis = 0;
    UINT m_nAxisUnit = 0;
    UINT m_nSpeedUnit = 0;
    int m_nStepNum = 50;
    CString m_strModuleName;
    int m_nAxisNum = 4;
    CModuleConfig* m_pConfig = nullptr;
    CDocumentCopies<CLumoAxisProfileData> m_copies;
    CLumoAxisParameterDoc* m_pBasicDoc = nullptr;
    CLumoDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CLumoProfileGridWnd> m_print;
    HINSTANCE m_hPrevResource;
};
