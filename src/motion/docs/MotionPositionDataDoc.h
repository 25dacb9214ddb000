// The document of a Motion module's position table: a working and a saved copy of the 6400
// positions. Moving data between the copies moves the positions only: each copy keeps its own
// comments, and only a project of the one data version that carries comments fills the saved
// copy's.
#pragma once

#include "foundation/DocumentCopies.h"
#include "foundation/ModuleDocument.h"
#include "gridkit/PrintGrid.h"
#include "motion/data/MotionPositionData.h"
#include "win/Export.h"

class CMotionDuzozEvadModuleFactory;
class CMotionPositionDataGridWnd;

class TOVAN_EXPORT CMotionPositionDataDoc : public CModuleDocument {
    DECLARE_DYNCREATE(CMotionPositionDataDoc)
  public:
    CMotionPositionDataDoc();
    ~CMotionPositionDataDoc() override;

    void SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config);
    using CModuleDocument::GetModuleConfig;

    // The working copy; NULL once the data are released.
    CMotionPositionData* GetPositionData() const { return m_copies.Working(); }
    void SetPositionData(CMotionPositionData* p) { m_copies.CopyIntoWorking(p); }

    // The position table tells the main window nothing.
    void SetUpdateFlag(int bModified) { SetModifiedAndEditBit(bModified); }
    void UpdateCmdWndWithMsg() {}
    using CModuleDocument::OnRepaintView;
    // The print grid goes too: it shows the working copy.
    void ReleaseParamMemory();

    void Serialize(CArchive& ar) override;
    // Export files hold the 6400 positions alone, with no module type before them.
    void SerializeFileExportImport(CArchive& ar, int bWithType, int version);
    // Another module class's table is not converted: nothing is read and FALSE says so.
    BOOL CopyLegacyData(CArchive&, WORD, int) { return FALSE; }

    // Printing through a hidden position grid over the working copy; without data there is
    // none, and no page.
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);
    CMotionPositionDataGridWnd* GetPrintGrid() const { return m_print.Get(); }

  protected:
    BOOL SaveModified() override { return m_copies.SaveModified(*this); }

  private:
    void SerializeAt(CArchive& ar, int version);

    CDocumentCopies<CMotionPositionData, &CMotionPositionData::Copy> m_copies;
    CMotionDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CMotionPositionDataGridWnd> m_print;
};
