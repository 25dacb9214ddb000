// The document of a Lumo module's common parameters: a working and a saved copy of the
// module-wide record. It tells the tool's main window the value of the one common parameter
// the tool follows whenever its modified state is set or cleared.
#pragma once

#include "foundation/DocumentCopies.h"
#include "gridkit/PrintGrid.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "mfc/Document.h"
#include "win/Export.h"

class CModuleConfig;
class CLumoDuzozEvadModuleFactory;
class CLumoComParamGridWnd;

class TOVAN_EXPORT CLumoAxisCommParamDoc : public CDocument {
    DECLARE_DYNCREATE(CLumoAxisCommParamDoc)
  public:
    CLumoAxisCommParamDoc();
    ~CLumoAxisCommParamDoc() override;

    // The document contract
    void SetInterfacePtr(CLumoDuzozEvadModuleFactory* factory, CModuleConfig* config);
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
    void SerializeFileExportImport(CArchive& ar, int withType, int version);
    // FALSE when the record ends early or the class has no layout; the data then stay as they were.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int version);
    BOOL SaveModified() override;
    BOOL OnNewDocument() override;
    UINT GetModuleType() const;
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

    // The working copy; NULL once the data are released.
    CLumoAxisCommonParam* GetAxisCommParameter() const { return m_copies.Working(); }
    void SetAxisCommParameter(CLumoAxisCommonParam* data);

  private:
    UINT DataVersion() const;
    void WriteSaved(CArchive& ar, UINT version);
    void ReadSaved(CArchive& ar, UINT version);
    // CopyLegacyData with the archive's exception let through: FALSE, with nothing read, when
    // the class has no layout.
    BOOL ImportLegacy(CArchive& ar, WORD moduleClass);

    CPrintGrid<CLumoComParamGridWnd> m_print;
    CString m_strModuleName;
    CDocumentCopies<CLumoAxisCommonParam> m_copies;
    CModuleConfig* m_pConfig = nullptr;
    CLumoDuzozEvadModuleFactory* m_pFactory = nullptr;
    HINSTANCE m_hPrevResource;
};
