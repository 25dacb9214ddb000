// The document of a Rivo module's common parameters: a working and a saved copy of the
// module-wide record, and the axis units it learns from the module's basic parameters.
#pragma once

#include <vector>

#include "foundation/DocumentCopies.h"
#include "gridkit/PrintGrid.h"
#include "mfc/Document.h"
#include "rivo/data/RivoCommonParam.h"
#include "win/Export.h"

class CModuleConfig;
class CRivoDuzozEvadModuleFactory;
class CRivoBasicParamDoc;
class CRivoCommParamGridWnd;

class TOVAN_EXPORT CRivoCommParamDoc : public CDocument {
    DECLARE_DYNCREATE(CRivoCommParamDoc)
  public:
    CRivoCommParamDoc();
    ~CRivoCommParamDoc() override;

    // The document contract
    CModuleConfig* GetConfig() const { return m_pConfig; }
    CModuleConfig* GetModuleConfig() const { return m_pConfig; }
    void SetInterfacePtr(CRivoDuzozEvadModuleFactory* factory, CModuleConfig* config);
    void SetModuleName(CString name);
    CString GetModuleName() const { return m_strModuleName; }
    void UpdateModuleName();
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

    // The working copy; NULL once the data are released.
    CRivoCommonParam* GetAxisCommParameter() const { return m_copies.Working(); }
    void SetAxisCommParameter(CRivoCommonParam* param);
    int GetTotalAxisNum() const { return m_nTotalAxisNum; }
    CRivoBasicParamDoc* GetBasicParamDocPtr();
    UINT GetCommAxisUnit(int axis);
    void SetCommAxisUnit(int axis, UINT unit);
    BOOL UpdateAllCommParamViews(std::vector<DWORD>& units);

  private:
    void ReadOwn(CArchive& ar);
    // Lets the archive's end-of-file exception through.
    BOOL ImportLegacy(CArchive& ar, WORD moduleClass);

    CString m_strModuleName;
    CDocumentCopies<CRivoCommonParam, &CRivoCommonParam::Copy> m_copies;
    CModuleConfig* m_pConfig = nullptr;
    // The hidden grid that prints, from InitializePrinting until EndPrint.
    CPrintGrid<CRivoCommParamGridWnd> m_print;
    CRivoBasicParamDoc* m_pBasicDoc = nullptr;
    CRivoDuzozEvadModuleFactory* m_pFactory = nullptr;
    HINSTANCE m_hPrevResource;
    UINT m_nAxisUnit[3] = {0, 0, 0};
    int m_nTotalAxisNum = 3;
};
