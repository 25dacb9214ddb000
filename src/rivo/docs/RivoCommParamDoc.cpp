/*
 * Loads, stores and prints one module-wide record, and converts records of two other module
 * classes into it. Saving commits the working copy and writes the saved one; loading fills a
 * record that m_copies hands out or takes over. The config and factory from SetInterfacePtr, with
 * the module name as key, lead to the basic parameter document, which supplies the axis units.
 * Once ReleaseParamMemory has run, loading, saving and SetAxisCommParameter do nothing. A print
 * run goes from GetPageCount, which builds the grid, through DoPrint to EndPrint.
 */
#include "rivo/docs/RivoCommParamDoc.h"

#include "ModuleConfig.h"
#include "foundation/FieldTable.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/GridPrintPages.h"
#include "mfc/Exception.h"
#include "mfc/ModuleState.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "rivo/grids/RivoCommParamGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoCommParamDoc, CDocument)

namespace {

// Matches neither converted class, so an import without a config falls through to the module's own
// layout in ImportLegacy.
constexpr WORD kNoModuleClass = 0xFFFF;
constexpr UINT kPrintFontText = 13129;
constexpr gridprint::Margins kPrintMargins = {0, 0, 0, 0};

// The converters read only the leading bytes of the other classes' records; a record that ends
// before them is refused, one that ends after them reads its missing bytes as zeros.
constexpr UINT kClass1Used = fieldtable::LastByteUsed(rivocommon::kClass1);
constexpr UINT kClass2Used = fieldtable::LastByteUsed(rivocommon::kClass2);
// A field table that changes its last used byte, or a raw struct whose size departs from its
// table, stops the build here.
static_assert(kClass1Used == 6 && kClass2Used == 22);
static_assert(sizeof(StructCommonParamClass1) == rivocommon::kClass1Size);
static_assert(sizeof(StructCommonParamClass2) == rivocommon::kClass2Size);

} // namespace

// The initializer takes the resource handle before the body replaces it; the destructor puts that
// same handle back.
CRivoCommParamDoc::CRivoCommParamDoc() : m_hPrevResource(AfxGetResourceHandle()) {
    // The document's texts come from the resource library for as long as it lives.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CRivoCommParamDoc::~CRivoCommParamDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

void CRivoCommParamDoc::SetInterfacePtr(CRivoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    // A null config leaves the axis count as it was, 3 until a config has been given.
    if (config != nullptr)
        m_nTotalAxisNum = config->AxisNum;
}

void CRivoCommParamDoc::SetModuleName(CString name) {
    m_strModuleName = name;
}

// Puts the config's current name before the last part of the title: with the name "Press",
// "Old.Common" becomes "Press.Common". A title without a dot counts wholly as that last part. The
// stored name changes too, because GetBasicParamDocPtr looks the basic document up by it.
void CRivoCommParamDoc::UpdateModuleName() {
    if (m_pConfig == nullptr)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString& title = GetTitle();
    const int dot = title.ReverseFind('.');
    const CString kind = dot >= 0 ? title.Mid(dot + 1) : title;
    const CString name = m_pConfig->GetModuleBasicInfo()->GetName();
    SetTitle((name + "." + kind).GetString());
    m_strModuleName = name;
}

void CRivoCommParamDoc::SetUpdateFlag(int modified) {
    SetModifiedFlag(modified);
    if (m_pConfig != nullptr)
        m_pConfig->GetModuleBasicInfo()->SetEditBit(modified);
}

// A print grid left over would read the released copy: it goes with it.
void CRivoCommParamDoc::ReleaseParamMemory() {
    m_print.Release();
    m_copies.Release();
}

void CRivoCommParamDoc::ReadOwn(CArchive& ar) {
    m_copies.LoadWhole([&](CRivoCommonParam& loaded) { loaded.Serialize(ar); });
}

void CRivoCommParamDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring()) {
        // The saved copy is what gets written, so the edits in the working copy must be committed
        // to it first.
        m_copies.Commit();
        m_copies.Saved()->Serialize(ar);
    } else {
        ReadOwn(ar);
    }
}

void CRivoCommParamDoc::SerializeFileExportImport(CArchive& ar, int withType, int /*version*/) {
    if (!m_copies.Has())
        return;
    // Only a load with withType 1 expects a WORD module type ahead of the record; storing writes
    // the bare record whatever withType says.
    if (ar.IsStoring() || withType != 1) {
        Serialize(ar);
        return;
    }
    WORD type = 0;
    ar >> type;
    if (m_pConfig != nullptr && type == m_pConfig->GetModuleBasicInfo()->GetModuleType()) {
        ReadOwn(ar);
        return;
    }
    const WORD moduleClass =
        m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetModuleClassFromModuleType(type) : kNoModuleClass;
    ImportLegacy(ar, moduleClass);
}

// Turns a record that ends too early into FALSE. FALSE also means a storing archive or released
// data, in which case nothing has been read.
BOOL CRivoCommParamDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int /*version*/) {
    try {
        return ImportLegacy(ar, moduleClass);
    } catch (const CArchiveException&) {
        return FALSE;
    }
}

// Classes 1 and 2 are read as raw bytes and converted; any other class is read in the module's own
// layout. The bytes are complete before TakeLoaded runs, so an exception while reading them leaves
// both copies alone.
BOOL CRivoCommParamDoc::ImportLegacy(CArchive& ar, WORD moduleClass) {
    if (!ar.IsLoading() || !m_copies.Has())
        return FALSE;
    if (moduleClass == 1) {
        StructCommonParamClass1 raw;
        fieldtable::LoadLegacyBytes(ar, raw.bytes, sizeof raw.bytes, kClass1Used);
        m_copies.TakeLoaded(CRivoCommonParam(&raw));
    } else if (moduleClass == 2) {
        StructCommonParamClass2 raw;
        fieldtable::LoadLegacyBytes(ar, raw.bytes, sizeof raw.bytes, kClass2Used);
        m_copies.TakeLoaded(CRivoCommonParam(&raw));
    } else {
        ReadOwn(ar);
    }
    return TRUE;
}

BOOL CRivoCommParamDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

BOOL CRivoCommParamDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

// ---- Printing ----------------------------------------------------------------------------------

void CRivoCommParamDoc::InitializePrinting() {
    m_print.Make(m_copies.Has(), [&](CRivoCommParamGridWnd& grid) {
        grid.SetOwner(nullptr, 0);
        grid.SetFontResID(kPrintFontText);
        // The grid shows the working copy, so edits not yet saved are printed too.
        grid.SetParamData(m_copies.Working(), this);
        grid.InitializeGrid(nullptr, TRUE);
    });
}

int CRivoCommParamDoc::GetPageCount(CDC* dc, CPrintInfo*, int) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    InitializePrinting();
    return m_print.CountPages(dc, kPrintMargins);
}

// The common items fit one page: whatever page the tool names, the first one prints.
void CRivoCommParamDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    if (m_print.Get() == nullptr || info == nullptr)
        return;
    struct FirstPage {
        explicit FirstPage(const CPrintInfo& from) : info(from) { info.m_nCurPage = 1; }
        // The copied info shares the caller's m_pPD, which CPrintInfo's destructor deletes.
        // Clearing the pointer first leaves that object to the caller.
        ~FirstPage() { info.m_pPD = nullptr; }
        CPrintInfo info;
    } first(*info);
    m_print.PrintPage(dc, &first.info, kPrintMargins);
}

void CRivoCommParamDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}

// ---- Axis units --------------------------------------------------------------------------------

void CRivoCommParamDoc::SetAxisCommParameter(CRivoCommonParam* param) {
    // Only the working copy changes; the saved one keeps its values until the next commit.
    if (param != nullptr && m_copies.Has())
        m_copies.Working()->Copy(*param);
}

CRivoBasicParamDoc* CRivoCommParamDoc::GetBasicParamDocPtr() {
    if (m_pConfig == nullptr || m_pFactory == nullptr)
        return nullptr;
    m_pBasicDoc = m_pFactory->GetAxisParamDoc(m_strModuleName);
    return m_pBasicDoc;
}

// Refreshes all three cached units before it answers for one axis. If the basic data are released,
// the cached units still serve; without a basic document, or for an axis outside 0 to 2, the
// result is 0.
UINT CRivoCommParamDoc::GetCommAxisUnit(int axis) {
    CRivoBasicParamDoc* basic = GetBasicParamDocPtr();
    if (basic == nullptr)
        return 0;
    if (const CRivoMultiAxisBasicParam* data = basic->GetAxisParameterData()) {
        for (int a = 0; a < 3; ++a)
            if (const CRivoAxisBasicParam* record = data->GetAxis(a))
                m_nAxisUnit[a] = record->GetUnit();
    }
    return axis >= 0 && axis < 3 ? m_nAxisUnit[axis] : 0;
}

// The value lasts until GetCommAxisUnit next finds a basic record for this axis and overwrites it.
void CRivoCommParamDoc::SetCommAxisUnit(int axis, UINT unit) {
    if (axis >= 0 && axis < 3)
        m_nAxisUnit[axis] = unit;
}

// The list of units is not used; GetCommAxisUnit fetches them from the basic parameters when
// asked.
BOOL CRivoCommParamDoc::UpdateAllCommParamViews(std::vector<DWORD>&) {
    UpdateAllViews(nullptr, 0, nullptr);
    return TRUE;
}
