// The document of a Motion module's common parameters: a working and a saved copy of the
// module-wide record. It tells the tool's main window the module-wide choice whenever its
// modified state is set or cleared.
#pragma once

#include <vector>

#include "foundation/DocumentCopies.h"
#include "mfc/Document.h"
#include "motion/data/MotionAxisCommonParam.h"

#pragma GCC visibility push(default)

class CModuleConfig;
class CMotionDuzozEvadModuleFactory;

class CMotionAxisCommParamDoc : public CDocument {
    DECLARE_DYNCREATE(CMotionAxisCommParamDoc)
  public:
    CMotionAxisCommParamDoc();
    ~CMotionAxisCommParamDoc() override;

    void SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config);
    void SetModuleName(CString name);
    CString GetModuleName() const { return m_strModuleName; }
    CModuleConfig* GetConfig() const { return m_pConfig; }
    CModuleConfig* GetModuleConfig() const { return m_pConfig; }
    void UpdateModuleName();

    // The working copy; NULL once the data are released.
    CMotionAxisCommonParam* GetAxisCommParameter() const { return m_copies.Working(); }
    void SetAxisCommParameter(CMotionAxisCommonParam* p);

    void SetUpdateFlag(int bModified);
    void UpdateCmdWndWithMsg();
    void OnRepaintView();
    BOOL AxisUnitChanged();
    BOOL GetEncoderUnit(std::vector<UINT>& units);
    void ReleaseParamMemory();

    void Serialize(CArchive& ar) override;
    void SerializeFileExportImport(CArchive& ar, int bWithType, int version);
    // Another module class's data are not converted: nothing is read and FALSE says so.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int version);
    BOOL OnNewDocument() override;

    // Printing lays out no page: there is no Motion grid bound to a document to print through.
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

  protected:
    BOOL SaveModified() override;

  private:
    void WriteSaved(CArchive& ar, UINT version);
    void ReadSaved(CArchive& ar, UINT version);

    CString m_strModuleName;
    CDocumentCopies<CMotionAxisCommonParam, &CMotionAxisCommonParam::Copy> m_copies;
    CModuleConfig* m_pConfig = nullptr;
    CMotionDuzozEvadModuleFactory* m_pFactory = nullptr;
    HINSTANCE m_hPrevResource;
};

#pragma GCC visibility pop
