#include "motion/docs/MotionPositionDataDoc.h"

IMPLEMENT_DYNCREATE(CMotionPositionDataDoc, CDocument)

namespace {

constexpr UINT kTitleId = 19392;
constexpr int kExportVersion = 0x300;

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
        m_copies.LoadFromFullCopy([&](CMotionPositionData& loaded) { loaded.Serialize(ar, version); });
    }
}

void CMotionPositionDataDoc::Serialize(CArchive& ar) {
    SerializeAt(ar, static_cast<int>(DataVersion()));
}

void CMotionPositionDataDoc::SerializeFileExportImport(CArchive& ar, int, int) {
    SerializeAt(ar, kExportVersion);
}
