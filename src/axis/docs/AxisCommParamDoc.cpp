/*
 * Loads, stores, imports and prints the module-wide parameter record, held as a working and a
 * saved copy in m_copies. The storing paths share WriteSaved; loads end in ReadSaved, or in
 * ImportLegacy for a record of another module type. Printing goes through a temporary grid:
 * GetPageCount builds it, DoPrint draws from it and EndPrint ends the job. Once the copies are
 * released, the archive methods return before touching the archive.
 */
#include "axis/docs/AxisCommParamDoc.h"

#include "AbstractParamInterface.h"
#include "ModuleConfig.h"
#include "axis/grids/ComParamGridWnd.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/GridPrintPages.h"
#include "mfc/ModuleState.h"
#include "mfc/Wnd.h"

IMPLEMENT_DYNCREATE(CAxisCommParamDoc, CDocument)

namespace {

constexpr UINT kTitleId = 6242;
constexpr UINT kPrintFontId = 13129;
// From this data version on, the record's Serialize is given the version; below it the overload
// without one is called. WriteSaved and ReadSaved must split at the same value, or a record could
// be read back by the other overload.
constexpr UINT kFirstVersioned = 0x304;
constexpr WORD kClass0 = 0;
constexpr WORD kClass2 = 2;
constexpr gridprint::Margins kPrintMargins = {0, 0, 0, 0};

} // namespace

CAxisCommParamDoc::CAxisCommParamDoc() : CModuleDocument(kTitleId) {}

CAxisCommParamDoc::~CAxisCommParamDoc() {
    ReleaseParamMemory();
}

void CAxisCommParamDoc::SetInterfacePtr(CDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    SetConfig(config);
}

void CAxisCommParamDoc::SetUpdateFlag(int modified) {
    if (SetModifiedAndEditBit(modified))
        UpdateCmdWndWithMsg();
}

// The tool follows the first module-wide choice; without a module there is nothing to tell it.
void CAxisCommParamDoc::UpdateCmdWndWithMsg() {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || GetConfig() == nullptr || !m_copies.Has())
        return;
    // SendMessage returns only after the main window has handled the message, so the config
    // pointer has to stay valid just for this call.
    main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(GetConfig()),
                      static_cast<LPARAM>(m_copies.Working()->GetCommonSelect1()));
}

// A print grid left over would read the released copy: it goes with it.
void CAxisCommParamDoc::ReleaseParamMemory() {
    m_print.Release();
    m_copies.Release();
}

void CAxisCommParamDoc::SetAxisCommParameter(CAxisCommonParam* data) {
    if (data != nullptr && m_copies.Has())
        m_copies.Working()->Copy(*data);
}

void CAxisCommParamDoc::WriteSaved(CArchive& ar, UINT version) {
    // The bytes are taken from the saved copy, so the commit has to come first; otherwise edits in
    // the working copy would not reach the archive.
    m_copies.Commit();
    if (version >= kFirstVersioned)
        m_copies.Saved()->Serialize(ar, static_cast<int>(version));
    else
        m_copies.Saved()->Serialize(ar);
}

void CAxisCommParamDoc::ReadSaved(CArchive& ar, UINT version) {
    // Fields the version does not carry keep the saved copy's values; a record that ends
    // early leaves both copies as they were.
    m_copies.Load([&](CAxisCommonParam& loaded) {
        if (version >= kFirstVersioned)
            loaded.Serialize(ar, static_cast<int>(version));
        else
            loaded.Serialize(ar);
    });
}

void CAxisCommParamDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring())
        WriteSaved(ar, DataVersion());
    else
        ReadSaved(ar, DataVersion());
}

void CAxisCommParamDoc::SerializeFileExportImport(CArchive& ar, int withType, int version) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring()) {
        // Storing goes by the document's own DataVersion() and ignores both withType and version.
        // The type word that a typed import reads first is not written here.
        WriteSaved(ar, DataVersion());
        return;
    }
    if (withType != 1) {
        ReadSaved(ar, static_cast<UINT>(version));
        return;
    }
    WORD type = 0;
    ar >> type;
    // Without its module the document cannot tell its own records from another class's: the
    // import fails rather than guess.
    if (GetConfig() == nullptr)
        AfxThrowArchiveException(CArchiveException::genericException);
    const CModuleBasicInfo* info = GetConfig()->GetModuleBasicInfo();
    // A record of the module's own type is read in the given version. For another type, the class
    // derived from that type decides how ImportLegacy reads it.
    if (type == info->GetModuleType()) {
        ReadSaved(ar, static_cast<UINT>(version));
        return;
    }
    ImportLegacy(ar, info->GetModuleClassFromModuleType(type), static_cast<UINT>(version));
}

BOOL CAxisCommParamDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int version) {
    if (!m_copies.Has())
        return FALSE;
    if (ar.IsStoring()) {
        WriteSaved(ar, DataVersion());
        return TRUE;
    }
    try {
        // Only archive exceptions become FALSE; others reach the caller. SerializeFileExportImport
        // calls ImportLegacy without such a catch, so there the same failure is thrown on.
        return ImportLegacy(ar, moduleClass, static_cast<UINT>(version));
    } catch (const CArchiveException&) {
        return FALSE;
    }
}

// Lets the archive's exception through: a record that ends early changes nothing.
BOOL CAxisCommParamDoc::ImportLegacy(CArchive& ar, WORD moduleClass, UINT version) {
    // Classes 0 and 2 have raw structures of their own, loaded in full and then converted by a
    // CAxisCommonParam constructor before the copies take them. Records of other classes are read
    // like the document's own, in the given version.
    if (moduleClass == kClass0) {
        CAxisCommonParam::StructCommonParamClass0 raw;
        raw.Load(ar);
        m_copies.TakeLoaded(CAxisCommonParam(&raw));
    } else if (moduleClass == kClass2) {
        CAxisCommonParam::StructCommonParamClass2 raw;
        raw.Load(ar);
        m_copies.TakeLoaded(CAxisCommonParam(&raw));
    } else {
        ReadSaved(ar, version);
    }
    return TRUE;
}

BOOL CAxisCommParamDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

// ---- Printing ----------------------------------------------------------------------------------

void CAxisCommParamDoc::InitializePrinting() {
    m_print.Make(m_copies.Has(), [&](CComParamGridWnd& grid) {
        grid.SetOwner(nullptr);
        grid.SetFontResourceId(kPrintFontId);
        grid.SetParamData(m_copies.Working(), this);
        grid.InitGrid(nullptr, TRUE);
    });
}

int CAxisCommParamDoc::GetPageCount(CDC* dc, CPrintInfo*, int) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // The grid is made here, so page counting has to come before DoPrint. It is bound to the
    // working copy, so the printout includes edits that are not saved yet.
    InitializePrinting();
    return m_print.CountPages(dc, kPrintMargins);
}

void CAxisCommParamDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CAxisCommParamDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}
