/*
 * Keeps the module-wide parameter record in a working and a saved copy, and moves it to and from
 * archives. Edits reach the working copy; storing commits first and then writes the saved copy,
 * while a load replaces the data only once the whole record has been read. Changes to the modified
 * state are passed to the main window, which receives the configuration and the working copy's
 * common selection.
 */
#include "motion/docs/MotionAxisCommParamDoc.h"

#include "AbstractParamInterface.h"
#include "ModuleConfig.h"
#include "mfc/ModuleState.h"
#include "mfc/Wnd.h"

IMPLEMENT_DYNCREATE(CMotionAxisCommParamDoc, CDocument)

namespace {

constexpr UINT kTitleId = 6242;
// Both archive members read and write the same record; the version only picks the member.
constexpr UINT kFirstVersioned = 0x304;
// Passed on as the class when there is no module information to look the type up in.
constexpr WORD kNoModuleClass = 0xFFFF;

} // namespace

CMotionAxisCommParamDoc::CMotionAxisCommParamDoc() : CModuleDocument(kTitleId) {}

CMotionAxisCommParamDoc::~CMotionAxisCommParamDoc() {
    ReleaseParamMemory();
}

void CMotionAxisCommParamDoc::SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    SetConfig(config);
}

void CMotionAxisCommParamDoc::SetUpdateFlag(int bModified) {
    if (SetModifiedAndEditBit(bModified))
        UpdateCmdWndWithMsg();
}

void CMotionAxisCommParamDoc::UpdateCmdWndWithMsg() {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || !m_copies.Has())
        return;
    // SendMessage returns only after the window has handled the message, so the handler sees the
    // working copy as it is at this moment.
    main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(GetConfig()),
                      static_cast<LPARAM>(m_copies.Working()->GetCommonSelect()));
}

BOOL CMotionAxisCommParamDoc::AxisUnitChanged() {
    if (GetConfig() != nullptr)
        GetConfig()->SetAxisUnitEditBit(1, 1);
    return FALSE;
}

BOOL CMotionAxisCommParamDoc::GetEncoderUnit(std::vector<UINT>& units) {
    units.clear();
    if (!m_copies.Has())
        return FALSE;
    // The units are appended in encoder order, so units[0] belongs to encoder 0 and units[1] to
    // encoder 1.
    for (int encoder = 0; encoder < 2; ++encoder)
        units.push_back(static_cast<UINT>(m_copies.Working()->GetEncUnit(encoder)));
    return TRUE;
}

// A record that ends early leaves both copies as they were.
void CMotionAxisCommParamDoc::ReadSaved(CArchive& ar, UINT version) {
    m_copies.LoadWhole(
        [&](CMotionAxisCommonParam& loaded) { SerializeFromVersion(ar, loaded, version, kFirstVersioned); });
}

void CMotionAxisCommParamDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    if (!ar.IsStoring()) {
        ReadSaved(ar, DataVersion());
        return;
    }
    // The record written below is the saved copy, so the working copy's edits must be committed
    // before it is serialised.
    m_copies.Commit();
    SerializeFromVersion(ar, *m_copies.Saved(), DataVersion(), kFirstVersioned);
}

void CMotionAxisCommParamDoc::SerializeFileExportImport(CArchive& ar, int bWithType, int version) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring()) {
        Serialize(ar);
        return;
    }
    if (bWithType == 1) {
        WORD type = 0;
        // The type word precedes the record and must be consumed even when it matches, or the
        // record would be read two bytes too early.
        ar >> type;
        CModuleBasicInfo* info = GetConfig() ? GetConfig()->GetModuleBasicInfo() : nullptr;
        // A different type, or no module information to compare with, ends the import here:
        // CopyLegacyData reads nothing and both copies stay as they were.
        if (info == nullptr || type != info->GetModuleType()) {
            CopyLegacyData(ar, info ? info->GetModuleClassFromModuleType(type) : kNoModuleClass, version);
            return;
        }
    }
    // The caller's version describes the file being imported, which may differ from the document's
    // own data version.
    ReadSaved(ar, static_cast<UINT>(version));
}

BOOL CMotionAxisCommParamDoc::CopyLegacyData(CArchive&, WORD, int) {
    return FALSE;
}
