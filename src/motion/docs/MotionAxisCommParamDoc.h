// The document of a Motion module's common parameters: a working and a saved copy of the
// module-wide record. It tells the tool's main window the module-wide choice whenever its
// modified state is set or cleared.
#pragma once

#include <vector>

#include "foundation/DocumentCopies.h"
#include "foundation/ModuleDocument.h"
#include "gridkit/PrintGrid.h"
#include "motion/data/MotionAxisCommonParam.h"
#include "motion/grids/MotionComParamGridWnd.h"
#include "win/Export.h"

class CMotionDuzozEvadModuleFactory;

class TOVAN_EXPORT CMotionAxisCommParamDoc : public CModuleDocument {
    DECLARE_DYNCREATE(CMotionAxisCommParamDoc)
  public:
    CMotionAxisCommParamDoc();
    ~CMotionAxisCommParamDoc() override;

    void SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config);
    using CModuleDocument::GetModuleConfig;

    // The working copy; NULL once the data are released.
    CMotionAxisCommonParam* GetAxisCommParameter() const { return m_copies.Working(); }
    void SetAxisCommParameter(CMotionAxisCommonParam* p) { m_copies.CopyIntoWorking(p); }

    void SetUpdateFlag(int bModified);
    void UpdateCmdWndWithMsg();
    using CModuleDocument::OnRepaintView;
    BOOL AxisUnitChanged();
    BOOL GetEncoderUnit(std::vector<UINT>& units);
    // A print grid left over would read the released copy: it goes with it.
    void ReleaseParamMemory();

    void Serialize(CArchive& ar) override;
    void SerializeFileExportImport(CArchive& ar, int bWithType, int version);
    // Another module class's data are not converted: nothing is read and FALSE says so.
    BOOL CopyLegacyData(CArchive& ar, WORD moduleClass, int version);

    // Printing through a hidden common-parameter grid on the working copy, without margins.
    void InitializePrinting();
    int GetPageCount(CDC* dc, CPrintInfo* info, int unused);
    void DoPrint(CDC* dc, CPrintInfo* info, int unused);
    void EndPrint(CDC* dc, CPrintInfo* info);

  protected:
    BOOL SaveModified() override { return m_copies.SaveModified(*this); }

  private:
    void ReadSaved(CArchive& ar, UINT version);

    CDocumentCopies<CMotionAxisCommonParam, &CMotionAxisCommonParam::Copy> m_copies;
    CMotionDuzozEvadModuleFactory* m_pFactory = nullptr;
    CPrintGrid<CMotionComParamGridWnd> m_print;
};
