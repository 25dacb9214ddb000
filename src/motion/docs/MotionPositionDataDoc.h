// The document of a Motion module's position table: a working and a saved copy of the 6400
// positions. Moving data between the copies moves the positions only: each copy keeps its own
// comments, and only a project of the one data version that carries comments fills the saved
// copy's.
#pragma once

#include "foundation/DocumentCopies.h"
#include "foundation/ModuleDocument.h"
#include "motion/data/MotionPositionData.h"

#pragma GCC visibility push(default)

class CMotionDuzozEvadModuleFactory;

class CMotionPositionDataDoc : public CModuleDocument {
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
    void ReleaseParamMemory() { m_copies.Release(); }

    void Serialize(CArchive& ar) override;
    // Export files hold the 6400 positions alone, with no module type before them.
    void SerializeFileExportImport(CArchive& ar, int bWithType, int version);
    // Another module class's table is not converted: nothing is read and FALSE says so.
    BOOL CopyLegacyData(CArchive&, WORD, int) { return FALSE; }

  protected:
    BOOL SaveModified() override { return m_copies.SaveModified(*this); }

  private:
    void SerializeAt(CArchive& ar, int version);

    CDocumentCopies<CMotionPositionData, &CMotionPositionData::Copy> m_copies;
    CMotionDuzozEvadModuleFactory* m_pFactory = nullptr;
};

#pragma GCC visibility pop
