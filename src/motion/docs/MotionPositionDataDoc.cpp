#include "motion/docs/MotionPositionDataDoc.h"

#include "motion/grids/MotionPositionDataGridWnd.h"

IMPLEMENT_DYNCREATE(CMotionPositionDataDoc, CDocument)

namespace {

constexpr UINT kTitleId = 19392;
constexpr int kExportVersion = 0x300;
constexpr gridprint::Margins kPrintMargins = {30, 0, 90, 0};
constexpr UINT kPrintFontText = 13129;

} // namespace

CMotionPositionDataDoc::CMotionPositionDataDoc() : CModuleDocument(kTitleId) {}

CMotionPositionDataDoc::~CMotionPositionDataDoc() {
    ReleaseParamMemory();
}

void CMotionPositionDataDoc::SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    SetConfig(config);
}

// Loading reads into a full copy of the saved table, so that a record with comments lands them
// in the saved copy and one without keeps the saved copy's; a record that ends early leaves
// both copies as they were.
void CMotionPositionDataDoc::SerializeAt(CArchive& ar, int version) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring()) {
        m_copies.Commit();
        m_copies.Saved()->Serialize(ar, version);
    } else {
        m_copies.LoadIntoSaved([&](CMotionPositionData& saved) { saved.Serialize(ar, version); });
    }
}

void CMotionPositionDataDoc::Serialize(CArchive& ar) {
    SerializeAt(ar, static_cast<int>(DataVersion()));
}

void CMotionPositionDataDoc::SerializeFileExportImport(CArchive& ar, int, int) {
    SerializeAt(ar, kExportVersion);
}

void CMotionPositionDataDoc::ReleaseParamMemory() {
    m_print.Release();
    m_copies.Release();
}

// ---- Printing -----------------------------------------------------------------------------------

void CMotionPositionDataDoc::InitializePrinting() {
    m_print.Make(m_copies.Has(), [&](CMotionPositionDataGridWnd& grid) {
        grid.SetOwner(nullptr);
        grid.SetFontResourceId(kPrintFontText);
        grid.SetParamData(m_copies.Working(), this);
        grid.InitGrid(nullptr, TRUE);
    });
}

int CMotionPositionDataDoc::GetPageCount(CDC* dc, CPrintInfo*, int) {
    InitializePrinting();
    return m_print.CountPages(dc, kPrintMargins);
}

void CMotionPositionDataDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CMotionPositionDataDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}
