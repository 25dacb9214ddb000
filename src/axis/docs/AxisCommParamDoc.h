// The document of an Axis module's common parameters: a working and a saved copy of the
// module-wide record. It tells the tool's main window the value of the one common parameter
// the tool follows whenever its modified state is set or cleared.
#pragma once

#include "axis/data/AxisCommonParam.h"
#include "foundation/DocumentCopies.h"
#include "foundation/PrintGrid.h"
#include "mfc/Document.h"

#pragma GCC visibility push(default)

class CModuleConfig;
class CDuzozEvadModuleFactory;
class CComParamGridWnd;

class CAxisCommParamDoc : public CDocument {
    DECLARE_DYNCREATE(CAxisCommParamDoc)
  public:
    CAxisCommParamDoc();
    ~CAxisCommParamDoc() override;

    // The document contract
    void SetInterfacePtr(CDuzozEvadModuleFactory* factory, CModuleConfig* config);
    void SetModuleName(CString name);
    void UpdateModuleName();
    CString GetModuleName() const { return m_strModuleName; }
    CModuleConfig* GetConfig() const { return m_pConfig; }
    CModuleConfig* GetModuleConfig() const { return m_pConfig; }
    void SetUpdateFlag(int modified);
    void UpdateCmdWndWithMsg();
    void OnRepaintView();
    void ReleaseParamMemory();
    void Serialize(CArchive& ar) override;
    // A typed import without a module, or of a record that ends early, throws
    // CArchiveException and leaves the data as they were.
    void SerializeFileExportImport(CArchive& ar, int withType, int version);
    // FALSE when the record ends early; the data then stay as they were.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int version);
    BOOL SaveModified() override;
    BOOL OnNewDocument() override;
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

    // The working copy; NULL once the data are released.
    CAxisCommonParam* GetAxisCommParameter() const { return m_copies.Working(); }
    void SetAxisCommParameter(CAxisCommonParam* data);

  private:
    UINT DataVersion() const;
    void WriteSaved(CArchive& ar, UINT version);
    void ReadSaved(CArchive& ar, UINT version);
    BOOL ImportLegacy(CArchive& ar, WORD moduleClass, UINT version);

    CString m_strModuleName;
    CDocumentCopies<CAxisCommonParam, &CAxisCommonParam::Copy> m_copies;
    CModuleConfig* m_pConfig = nullptr;
    CDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CComParamGridWnd> m_print;
    HINSTANCE m_hPrevResource;
};

#pragma GCC visibility pop
