#include "motion/docs/MotionPositionDataDoc.h"

#include "ModuleConfig.h"
#include "foundation/DocumentBasics.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CMotionPositionDataDoc, CDocument)

namespace {

constexpr UINT kTitleId = 19392;
constexpr int kExportVersion = 0x300;

} // namespace

CMotionPositionDataDoc::CMotionPositionDataDoc() : m_hPrevResource(docbasics::SwitchToLibrary()) {}

CMotionPositionDataDoc::~CMotionPositionDataDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

void CMotionPositionDataDoc::SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    UpdateModuleName();
}

void CMotionPositionDataDoc::SetModuleName(CString name) {
    m_strModuleName = name;
}

void CMotionPositionDataDoc::UpdateModuleName() {
    docbasics::UpdateModuleName(*this, m_pConfig, kTitleId, m_strModuleName);
}

void CMotionPositionDataDoc::SetPositionData(CMotionPositionData* p) {
    if (p != nullptr && m_copies.Has())
        m_copies.Working()->Copy(*p);
}

void CMotionPositionDataDoc::SetUpdateFlag(int bModified) {
    if (docbasics::SetUpdateFlag(*this, m_pConfig, bModified))
        UpdateCmdWndWithMsg();
}

void CMotionPositionDataDoc::OnRepaintView() {
    docbasics::OnRepaintView(*this);
}

void CMotionPositionDataDoc::ReleaseParamMemory() {
    m_copies.Release();
}

void CMotionPositionDataDoc::WriteSaved(CArchive& ar, int version) {
    m_copies.Commit();
    m_copies.Saved()->Serialize(ar, version);
}

// The table is read into a full copy of the saved one, so that a record with comments lands
// them in the saved copy and one without keeps the saved copy's; a record that ends early
// leaves both copies as they were.
void CMotionPositionDataDoc::ReadSaved(CArchive& ar, int version) {
    m_copies.LoadFromFullCopy([&](CMotionPositionData& loaded) { loaded.Serialize(ar, version); });
}

void CMotionPositionDataDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    const int version = static_cast<int>(docbasics::DataVersion(m_pConfig));
    if (ar.IsStoring())
        WriteSaved(ar, version);
    else
        ReadSaved(ar, version);
}

void CMotionPositionDataDoc::SerializeFileExportImport(CArchive& ar, int, int) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring())
        WriteSaved(ar, kExportVersion);
    else
        ReadSaved(ar, kExportVersion);
}

BOOL CMotionPositionDataDoc::CopyLegacyData(CArchive&, WORD, int) {
    return FALSE;
}

BOOL CMotionPositionDataDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

BOOL CMotionPositionDataDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CMotionPositionDataDoc::InitializePrinting() {}

int CMotionPositionDataDoc::GetPageCount(CDC*, CPrintInfo*, int) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    InitializePrinting();
    return 0;
}

void CMotionPositionDataDoc::DoPrint(CDC*, CPrintInfo*, int) {}

void CMotionPositionDataDoc::EndPrint(CDC*, CPrintInfo*) {}
