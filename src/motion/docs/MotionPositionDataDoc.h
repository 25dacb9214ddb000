// The document of a Motion module's position table: a working and a saved copy of the 6400
// positions. Moving data between the copies moves the positions only: each copy keeps its own
// comments, and only a project of the one data version that carries comments fills the saved
// copy's.
#pragma once

#include "foundation/DocumentCopies.h"
#include "mfc/Document.h"
#include "motion/data/MotionPositionData.h"

#pragma GCC visibility push(default)

class CModuleConfig;
class CMotionDuzozEvadModuleFactory;

class CMotionPositionDataDoc : public CDocument {
    DECLARE_DYNCREATE(CMotionPositionDataDoc)
  public:
    CMotionPositionDataDoc();
    ~CMotionPositionDataDoc() override;

    void SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config);
    void SetModuleName(CString name);
    CString GetModuleName() const { return m_strModuleName; }
    CModuleConfig* GetConfig() const { return m_pConfig; }
    CModuleConfig* GetModuleConfig() const { return m_pConfig; }
    void UpdateModuleName();

    // The working copy; NULL once the data are released.
    CMotionPositionData* GetPositionData() const { return m_copies.Working(); }
    void SetPositionData(CMotionPositionData* p);

    void SetUpdateFlag(int bModified);
    // The position table tells the main window nothing.
    void UpdateCmdWndWithMsg() {}
    void OnRepaintView();
    void ReleaseParamMemory();

    void Serialize(CArchive& ar) override;
    // Export files hold the 6400 positions alone, with no module type before them.
    void SerializeFileExportImport(CArchive& ar, int bWithType, int version);
    // Another module class's table is not converted: nothing is read and FALSE says so.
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
    void WriteSaved(CArchive& ar, int version);
    void ReadSaved(CArchive& ar, int version);

    CString m_strModuleName;
    CDocumentCopies<CMotionPositionData, &CMotionPositionData::Copy> m_copies;
    CModuleConfig* m_pConfig = nullptr;
    CMotionDuzozEvadModuleFactory* m_pFactory = nullptr;
    HINSTANCE m_hPrevResource;
};

#pragma GCC visibility pop
