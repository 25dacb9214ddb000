#include "motion/docs/MotionAxisCommParamDoc.h"

#include "AbstractParamInterface.h"
#include "ModuleConfig.h"
#include "foundation/DocumentBasics.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "mfc/ModuleState.h"
#include "mfc/Wnd.h"

IMPLEMENT_DYNCREATE(CMotionAxisCommParamDoc, CDocument)

namespace {

constexpr UINT kTitleId = 6242;
constexpr UINT kFirstVersioned = 0x304;
constexpr WORD kNoModuleClass = 0xFFFF;

// Both members read and write the same record; the version only picks the member.
void SerializeRecord(CArchive& ar, CMotionAxisCommonParam& record, UINT version) {
    if (version >= kFirstVersioned)
        record.Serialize(ar, static_cast<int>(version));
    else
        record.Serialize(ar);
}

} // namespace

CMotionAxisCommParamDoc::CMotionAxisCommParamDoc() : m_hPrevResource(docbasics::SwitchToLibrary()) {}

CMotionAxisCommParamDoc::~CMotionAxisCommParamDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

void CMotionAxisCommParamDoc::SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    UpdateModuleName();
}

void CMotionAxisCommParamDoc::SetModuleName(CString name) {
    m_strModuleName = name;
}

void CMotionAxisCommParamDoc::UpdateModuleName() {
    docbasics::UpdateModuleName(*this, m_pConfig, kTitleId, m_strModuleName);
}

void CMotionAxisCommParamDoc::SetAxisCommParameter(CMotionAxisCommonParam* p) {
    if (p != nullptr && m_copies.Has())
        m_copies.Working()->Copy(*p);
}

void CMotionAxisCommParamDoc::SetUpdateFlag(int bModified) {
    if (docbasics::SetUpdateFlag(*this, m_pConfig, bModified))
        UpdateCmdWndWithMsg();
}

void CMotionAxisCommParamDoc::UpdateCmdWndWithMsg() {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || !m_copies.Has())
        return;
    main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(m_pConfig),
                      static_cast<LPARAM>(m_copies.Working()->GetCommonSelect()));
}

void CMotionAxisCommParamDoc::OnRepaintView() {
    docbasics::OnRepaintView(*this);
}

BOOL CMotionAxisCommParamDoc::AxisUnitChanged() {
    if (m_pConfig != nullptr)
        m_pConfig->SetAxisUnitEditBit(1, 1);
    return FALSE;
}

BOOL CMotionAxisCommParamDoc::GetEncoderUnit(std::vector<UINT>& units) {
    units.clear();
    if (!m_copies.Has())
        return FALSE;
    units.push_back(static_cast<UINT>(m_copies.Working()->GetEncUnit(0)));
    units.push_back(static_cast<UINT>(m_copies.Working()->GetEncUnit(1)));
    return TRUE;
}

void CMotionAxisCommParamDoc::ReleaseParamMemory() {
    m_copies.Release();
}

void CMotionAxisCommParamDoc::WriteSaved(CArchive& ar, UINT version) {
    m_copies.Commit();
    SerializeRecord(ar, *m_copies.Saved(), version);
}

// A record that ends early leaves both copies as they were.
void CMotionAxisCommParamDoc::ReadSaved(CArchive& ar, UINT version) {
    m_copies.LoadWhole([&](CMotionAxisCommonParam& loaded) { SerializeRecord(ar, loaded, version); });
}

void CMotionAxisCommParamDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring())
        WriteSaved(ar, docbasics::DataVersion(m_pConfig));
    else
        ReadSaved(ar, docbasics::DataVersion(m_pConfig));
}

void CMotionAxisCommParamDoc::SerializeFileExportImport(CArchive& ar, int bWithType, int version) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring()) {
        WriteSaved(ar, docbasics::DataVersion(m_pConfig));
        return;
    }
    if (bWithType == 1) {
        WORD type = 0;
        ar >> type;
        CModuleBasicInfo* info = m_pConfig ? m_pConfig->GetModuleBasicInfo() : nullptr;
        if (info == nullptr || type != info->GetModuleType()) {
            CopyLegacyData(ar, info ? info->GetModuleClassFromModuleType(type) : kNoModuleClass, version);
            return;
        }
    }
    ReadSaved(ar, static_cast<UINT>(version));
}

BOOL CMotionAxisCommParamDoc::CopyLegacyData(CArchive&, WORD, int) {
    return FALSE;
}

BOOL CMotionAxisCommParamDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

BOOL CMotionAxisCommParamDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CMotionAxisCommParamDoc::InitializePrinting() {}

int CMotionAxisCommParamDoc::GetPageCount(CDC*, CPrintInfo*, int) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    InitializePrinting();
    return 0;
}

void CMotionAxisCommParamDoc::DoPrint(CDC*, CPrintInfo*, int) {}

void CMotionAxisCommParamDoc::EndPrint(CDC*, CPrintInfo*) {}
