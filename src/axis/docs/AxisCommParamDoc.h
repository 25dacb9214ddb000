// The document of an Axis module's common parameters: a working and a saved copy of the
// module-wide record. It tells the tool's main window the value of the one common parameter
// the tool follows whenever its modified state is set or cleared.
#pragma once

#include "axis/data/AxisCommonParam.h"
#include "foundation/DocumentCopies.h"
#include "foundation/ModuleDocument.h"
#include "gridkit/PrintGrid.h"
#include "win/Export.h"

class CDuzozEvadModuleFactory;
class CComParamGridWnd;

class TOVAN_EXPORT CAxisCommParamDoc : public CModuleDocument {
    DECLARE_DYNCREATE(CAxisCommParamDoc)
  public:
    CAxisCommParamDoc();
    ~CAxisCommParamDoc() override;

    // The document contract
    void SetInterfacePtr(CDuzozEvadModuleFactory* factory, CModuleConfig* config);
    using CModuleDocument::GetModuleConfig;
    void SetUpdateFlag(int modified);
    void UpdateCmdWndWithMsg();
    using CModuleDocument::OnRepaintView;
    void ReleaseParamMemory();
    void Serialize(CArchive& ar) override;
    // A typed import without a module, or of a record that ends early, throws
    // CArchiveException and leaves the data as they were.
    void SerializeFileExportImport(CArchive& ar, int withType, int version);
    // FALSE when the record ends early; the data then stay as they were.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int version);
    BOOL SaveModified() override;
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

    // The working copy; NULL once the data are released.
    CAxisCommonParam* GetAxisCommParameter() const { return m_copies.Working(); }
    void SetAxisCommParameter(CAxisCommonParam* data);

  private:
    void WriteSaved(CArchive& ar, UINT version);
    void ReadSaved(CArchive& ar, UINT version);
    BOOL ImportLegacy(CArchive& ar, WORD moduleClass, UINT version);

    CDocumentCopies<CAxisCommonParam, &CAxisCommonParam::Copy> m_copies;
    CDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CComParamGridWnd> m_print;
};
