/*
 * Connects a module's common parameters, held as a saved and a working copy, to the archive, the
 * main window and the printer. Storing commits the working copy before writing the saved one, and
 * loading goes through ReadSaved or, for another module class, ImportLegacy. The module
 * configuration supplies the version that selects the record form, with fixed values standing in
 * while none is set. Once ReleaseParamMemory has run, storing, loading and setting parameters
 * return without effect.
 */
#include "lumo/docs/LumoAxisCommParamDoc.h"

#include "AbstractParamInterface.h"
#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/GridPrintPages.h"
#include "lumo/grids/LumoComParamGridWnd.h"
#include "mfc/ModuleState.h"
#include "mfc/Wnd.h"

IMPLEMENT_DYNCREATE(CLumoAxisCommParamDoc, CDocument)

namespace {

constexpr UINT kNoConfigVersion = 0x300;
constexpr UINT kNoConfigModuleType = 13;
// Lies above 2, the highest class ImportLegacy accepts, so an import without a configuration is
// refused there.
constexpr WORD kNoModuleClass = 0xFFFF;

} // namespace

CLumoAxisCommParamDoc::CLumoAxisCommParamDoc() : m_hPrevResource(AfxGetResourceHandle()) {
    // The document's texts come from the resource library for as long as it lives.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CLumoAxisCommParamDoc::~CLumoAxisCommParamDoc() {
    ReleaseParamMemory();
    // Comes last, so that the release above still runs under the library's handle.
    AfxSetResourceHandle(m_hPrevResource);
}

void CLumoAxisCommParamDoc::SetInterfacePtr(CLumoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    // The Bosk internal modules have no choice for this parameter.
    if (config != nullptr && config->IsBoskInternalModule() == 1 && m_copies.Has()) {
        // Both copies are changed: if the saved one kept its old choice, answering No to the save
        // question would bring it back.
        m_copies.Saved()->SetCommonChoice2(0);
        m_copies.Working()->SetCommonChoice2(0);
    }
}

void CLumoAxisCommParamDoc::SetModuleName(CString name) {
    m_strModuleName = name;
}

void CLumoAxisCommParamDoc::UpdateModuleName() {
    if (m_pConfig == nullptr)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString& title = GetTitle();
    // Only the part after the last dot survives: with the name "New", both "Old.Comm" and a plain
    // "Comm" become "New.Comm".
    const int dot = title.ReverseFind('.');
    const CString last = dot >= 0 ? title.Mid(dot + 1) : title;
    const CString name = m_pConfig->GetModuleBasicInfo()->GetName();
    SetTitle((name + "." + last).GetString());
    m_strModuleName = name;
}

// Keeps MFC's flag and the configuration's edit bit in step. The bit is set before the main window
// is told, so its handler already sees the new state.
void CLumoAxisCommParamDoc::SetUpdateFlag(int modified) {
    SetModifiedFlag(modified);
    if (m_pConfig == nullptr)
        return;
    m_pConfig->GetModuleBasicInfo()->SetEditBit(modified);
    UpdateCmdWndWithMsg();
}

void CLumoAxisCommParamDoc::UpdateCmdWndWithMsg() {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || !m_copies.Has())
        return;
    // SendMessage returns only after the main window has handled the message. The receiver must
    // cast WPARAM back to the configuration pointer; LPARAM carries the working copy's value,
    // committed or not.
    main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(m_pConfig),
                      static_cast<LPARAM>(m_copies.Working()->GetCommonChoice6()));
}

void CLumoAxisCommParamDoc::OnRepaintView() {
    SetModifiedFlag(FALSE);
    // A null sender means that no view is left out of the update.
    UpdateAllViews(nullptr, 0, nullptr);
}

// A print grid left over would read the released copy: it goes with it.
void CLumoAxisCommParamDoc::ReleaseParamMemory() {
    m_print.Release();
    m_copies.Release();
}

UINT CLumoAxisCommParamDoc::DataVersion() const {
    return m_pConfig ? static_cast<UINT>(m_pConfig->GetModuleBasicInfo()->GetVersion()) : kNoConfigVersion;
}

UINT CLumoAxisCommParamDoc::GetModuleType() const {
    return m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetModuleType() : kNoConfigModuleType;
}

void CLumoAxisCommParamDoc::WriteSaved(CArchive& ar, UINT version) {
    // Without this commit the archive would receive the values of the last save and miss later
    // edits.
    m_copies.Commit();
    // A version equal to kFirstVersioned already takes the versioned form. ReadSaved draws the
    // same line, and the two must change together or stored records become unreadable.
    if (version >= CLumoAxisCommonParam::kFirstVersioned)
        m_copies.Saved()->Serialize(ar, version);
    else
        m_copies.Saved()->Serialize(ar);
}

void CLumoAxisCommParamDoc::ReadSaved(CArchive& ar, UINT version) {
    // Fields the version does not carry keep the saved copy's values; a record that ends
    // early leaves both copies as they were.
    m_copies.Load([&](CLumoAxisCommonParam& loaded) {
        if (version >= CLumoAxisCommonParam::kFirstVersioned)
            loaded.Serialize(ar, version);
        else
            loaded.Serialize(ar);
    });
}

// This class writes no version of its own, so a load has to run with the configuration at the
// version used for storing.
void CLumoAxisCommParamDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring())
        WriteSaved(ar, DataVersion());
    else
        ReadSaved(ar, DataVersion());
}

void CLumoAxisCommParamDoc::SerializeFileExportImport(CArchive& ar, int withType, int version) {
    if (!m_copies.Has())
        return;
    if (withType != 1) {
        Serialize(ar);
        return;
    }
    if (ar.IsStoring()) {
        WriteSaved(ar, static_cast<UINT>(version));
        return;
    }
    WORD type = 0;
    ar >> type;
    // A matching type is read at the caller's version; another type is first mapped to its module
    // class. Without a configuration the own type counts as 13, so type 13 is read normally and
    // others get class 0xFFFF, for which nothing more is read.
    if (type != GetModuleType()) {
        const WORD moduleClass =
            m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetModuleClassFromModuleType(type) : kNoModuleClass;
        ImportLegacy(ar, moduleClass);
        return;
    }
    ReadSaved(ar, static_cast<UINT>(version));
}

// Turns an archive exception into FALSE, whereas SerializeFileExportImport lets it reach its
// caller.
BOOL CLumoAxisCommParamDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int /*version*/) {
    try {
        return ImportLegacy(ar, moduleClass);
    } catch (const CArchiveException&) {
        return FALSE;
    }
}

BOOL CLumoAxisCommParamDoc::ImportLegacy(CArchive& ar, WORD moduleClass) {
    if (!ar.IsLoading() || !m_copies.Has() || moduleClass > 2)
        return FALSE;
    // Classes 0 and 1 have record forms of their own. Each is read completely into a local and
    // converted before TakeLoaded, so a short record throws while both copies are still unchanged.
    if (moduleClass == 0) {
        CLumoAxisCommonParam::LegacyRecord0 raw;
        raw.Load(ar);
        m_copies.TakeLoaded(CLumoAxisCommonParam(&raw));
    } else if (moduleClass == 1) {
        CLumoAxisCommonParam::LegacyRecord1 raw;
        raw.Load(ar);
        m_copies.TakeLoaded(CLumoAxisCommonParam(&raw));
    } else {
        // Class 2 uses the current record form, read at the configuration's version.
        ReadSaved(ar, DataVersion());
    }
    return TRUE;
}

BOOL CLumoAxisCommParamDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

BOOL CLumoAxisCommParamDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

// Changes the working copy only, and the saved copy follows at the next commit. The modified flag
// is not set here, so a caller who wants the save question asked must also call SetUpdateFlag.
void CLumoAxisCommParamDoc::SetAxisCommParameter(CLumoAxisCommonParam* data) {
    if (data != nullptr && m_copies.Has())
        m_copies.Working()->CopyFrom(*data);
}

// ---- Printing ----------------------------------------------------------------------------------

namespace {

constexpr UINT kPrintFontText = 13129;
constexpr gridprint::Margins kPrintMargins = {0, 0, 0, 0};

} // namespace

void CLumoAxisCommParamDoc::InitializePrinting() {
    m_print.Make(m_copies.Has(), [&](CLumoComParamGridWnd& grid) {
        grid.SetOwnerWnd(nullptr);
        grid.SetFontResourceId(kPrintFontText);
        // The print grid shows the working copy, so edits not yet saved are printed too.
        grid.SetGridData(m_copies.Working(), this);
        grid.InitGrid(nullptr, TRUE);
    });
}

int CLumoAxisCommParamDoc::GetPageCount(CDC* dc, CPrintInfo*, int) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    InitializePrinting();
    return m_print.CountPages(dc, kPrintMargins);
}

// Makes no grid itself: InitializePrinting must have run before, directly or through GetPageCount.
void CLumoAxisCommParamDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CLumoAxisCommParamDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}
