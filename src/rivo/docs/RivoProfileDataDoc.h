// The document of one Rivo axis's positioning steps: a working and a saved copy of the step
// table, the axis's unit as its basic parameters give it, and which steps are faster than the
// axis's speed limit.
#pragma once

#include <vector>

#include "foundation/DocumentCopies.h"
#include "gridkit/PrintGrid.h"
#include "mfc/Document.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "win/Export.h"

class CModuleConfig;
class CRivoDuzozEvadModuleFactory;
class CRivoBasicParamDoc;
class CRivoProfileDataGridWnd;
class CRivoAxisBasicParam;

class TOVAN_EXPORT CRivoProfileDataDoc : public CDocument {
    DECLARE_DYNCREATE(CRivoProfileDataDoc)
  public:
    static constexpr int kMaxSteps = CRivoAxisProfileData::kMaxStepCount;

    CRivoProfileDataDoc();
    ~CRivoProfileDataDoc() override;

    // The document contract
    void SetInterfacePtr(CRivoDuzozEvadModuleFactory* factory, CModuleConfig* config);
    void SetModuelName(CString name);
    CString GetModuleName() const { return m_strModuleName; }
    void UpdateModuleName();
    CModuleConfig* GetConfig() const { return m_pConfig; }
    void SetUpdateFlag(int modified);
    void ReleaseParamMemory();
    void Serialize(CArchive& ar) override;
    void SerializeFileExportImport(CArchive& ar, int withType, int version);
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int version);
    BOOL OnNewDocument() override;
    BOOL SaveModified() override;
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

    void SetProfileAxis(int& axis) { m_nProfileAxis = axis; }
    WORD GetProfileAxis() const { return static_cast<WORD>(m_nProfileAxis & 0xFFFF); }
    // Held to 0 .. 400.
    void SetAxisStepNum(LONG steps);
    LONG GetAxisStepNum() const { return m_nAxisStepNum; }
    void SetAxisUnit(UINT unit) { m_nAxisUnit = unit; }
    UINT GetAxisUnit();
    void SetProfileView(int view) { m_nProfileView = view; }
    int GetProfileView() const { return m_nProfileView; }
    // The working copy; NULL once the data are released.
    CRivoAxisProfileData* GetAxisProfileData() const { return m_copies.Working(); }
    void SetAxisProfileData(CRivoAxisProfileData* data);
    BOOL UpdateAllProfileViews(std::vector<DWORD>& units);
    CRivoBasicParamDoc* GetBasicParamDocPtr();
    void CheckSpeedLimitIfViewDisable();
    int GetValidDataFlag();
    void SetValidDataFlag(int, int) {}

  private:
    void WriteRecord(CArchive& ar);
    // Reads the document's record into a copy; lets the archive's exceptions through.
    void ReadRecord(CArchive& ar, int legacy, WORD moduleClass);
    const CRivoAxisBasicParam* AxisBasicParam();

    int m_nValidStep[kMaxSteps];
    int m_nProfileView = 1;
    int m_nProfileAxis = 0;
    UINT m_nAxisUnit = 0;
    LONG m_nAxisStepNum = 50;
    CString m_strModuleName;
    CModuleConfig* m_pConfig = nullptr;
    CDocumentCopies<CRivoAxisProfileData, &CRivoAxisProfileData::Copy> m_copies;
    CRivoDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CRivoProfileDataGridWnd> m_print;
    HINSTANCE m_hPrevResource;
};
