/*
 * Keeps lists of the registered documents, by kind, and moves their data between document, PLC
 * block and archive. SetDLLDocPointer files a document and binds it to this factory and a module;
 * transfers then find it by pointer, while lookups and file exchange go by module name.
 * GetPLCParam packs and frames a record, and SetPLCParam and Verify check the frame before they
 * store or compare; the position table alone travels without a frame. A stored block sets the
 * document's update flag, and a redraw or a completed save or load clears it. After a module is
 * renamed its documents still carry the previous name until one of the update methods has run.
 */
#include "motion/MotionDuzozEvadModuleFactory.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "ModuleConfig.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"
#include "foundation/FamilyTransfers.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/NodeAddressMove.h"
#include "foundation/ResourceHandleGuard.h"
#include "motion/Data.h"
#include "motion/MotionBlockFrame.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MotionAxisCommonParam.h"
#include "motion/data/MotionPositionData.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/docs/MotionAxisCommParamDoc.h"
#include "motion/docs/MotionAxisParameterDoc.h"
#include "motion/docs/MotionPositionDataDoc.h"

namespace {

constexpr int kBasicSize = static_cast<int>(StructMotionAxisBasicParam::kSize);
constexpr int kCommonSize = static_cast<int>(StructMotionAxisCommonParam::kSize);
constexpr int kGroupSize = static_cast<int>(sizeof(StructAxisGroupParam));
constexpr int kCoordiSize = static_cast<int>(sizeof(StructAxisCoordinateParam));
constexpr int kPositionSize = static_cast<int>(StructMotionPositionData::kSize);
// These sizes decide how many bytes are framed, checked and copied, so a record that changes its
// layout stops the build here. With the 16 frame bytes the blocks are 192, 96, 64 and 288 bytes
// long; the position table stays at 51200.
static_assert(kBasicSize == 176 && kCommonSize == 80 && kGroupSize == 48 && kCoordiSize == 272 &&
              kPositionSize == 51200);
constexpr int kGroupNumbers = CAxisGroupManager::kMaxGroups;

// REDRAW_COMM_DOCS is not part of this set, which SetModuleConfig hands on.
constexpr DWORD kConfigRedraw = REDRAW_PARAM_DOCS | REDRAW_AXIS_GROUP_DOCS | REDRAW_POSITION_DOCS;

// String resource ids. Verify loads them through Loaded, after it has put its resource guard in
// place.
constexpr UINT kHeaderNamed = 19405;
constexpr UINT kHeaderCommon = 13153;
constexpr UINT kHeaderPositions = 19395;
constexpr UINT kAxisLabel = 13196;
constexpr UINT kBasicDocText = 6244;
constexpr UINT kGroupName = 19222;
constexpr UINT kNoValidGroup = 19409;
constexpr UINT kFrameDamaged = 19403;

using MotionDocs =
    registry::CFamilyDocuments<CMotionAxisParameterDoc, CMotionAxisCommParamDoc, CMotionPositionDataDoc>;

// Name and configuration must both match, so a document with the same module name under another
// configuration is left alone.
template <class Doc> bool BoundTo(const Doc* d, const CString& name, const CModuleConfig* config) {
    return d->GetModuleName() == name && d->GetConfig() == config;
}

// The search goes by the previous name because the documents still carry it. Once UpdateModuleName
// has run, a document may no longer match prev, so a caller with more to do for it must test first
// and rename afterwards.
template <class Doc>
void RenameBound(const std::vector<Doc*>& docs, const CString& prev, const CModuleConfig* config) {
    for (Doc* d : docs)
        if (BoundTo(d, prev, config))
            d->UpdateModuleName();
}

// Registers `doc` under the list of its kind unless it is there already; a document of
// another class is refused.
template <class Doc, class Factory>
bool RegisterAs(std::vector<Doc*>& list, CDocument* doc, CModuleConfig* config, Factory* factory) {
    // This test is what makes the static_cast below valid; IsKindOf also accepts classes derived
    // from Doc.
    if (!doc->IsKindOf(RUNTIME_CLASS(Doc)))
        return false;
    auto* d = static_cast<Doc*>(doc);
    // A document that is registered again keeps its first binding: neither the interface pointer
    // nor the name is set anew, even when config differs. A null config on the first registration
    // gives an empty module name.
    if (!registry::Contains(list, d)) {
        list.push_back(d);
        d->SetInterfacePtr(factory, config);
        d->SetModuleName(config ? config->GetModuleBasicInfo()->GetName() : CString());
    }
    return true;
}

// Frames `size` payload bytes, copied out of a pack buffer, into the tool's buffer.
void FrameInto(const BYTE* packed, int size, void* buffer) {
    // Sized for the coordinate record, at 272 bytes the largest payload that is framed. A larger
    // record passed to this function would overrun the array.
    std::array<BYTE, kCoordiSize> payload{};
    registry::CopyBlockOut(packed, size, payload.data());
    // The buffer is exactly as long as the frame, so WriteFrame has just enough room from position
    // 0, and its result needs no test for the sizes used here.
    CData data(size + motionframe::kFrameBytes);
    motionframe::WriteFrame(data, size, reinterpret_cast<const char*>(payload.data()), false);
    // The caller's buffer must hold size + 16 bytes, the number GetParamSize reports for the kind;
    // its length is not known here.
    std::memcpy(buffer, data.GetBuffer(), static_cast<size_t>(data.GetSize()));
}

template <class Doc> Doc* Registered(const std::vector<Doc*>& list, CDocument* doc) {
    return registry::FindRegistered(list, doc);
}

// A missing document, missing data and a missing axis all come back as null, so callers can pass
// the result of Registered straight in and need a single test.
CMotionAxisBasicParam* AxisOf(CMotionAxisParameterDoc* d, int axis) {
    CMultiMotionAxisBasicParam* data = d ? d->GetAxisParameterData() : nullptr;
    return data ? data->GetAxis(axis) : nullptr;
}

// The working groups of a registered axis-group document for a group number 0 .. 15.
CAxisGroupManager* GroupsOf(CAxisGroupParameterDoc* d, int number) {
    // The range is tested before the number is used for any lookup: 15 is the last one accepted,
    // 16 and -1 give null. The data of a valid document may be null as well, so callers test the
    // result.
    if (d == nullptr || number < 0 || number >= kGroupNumbers)
        return nullptr;
    return d->GetAxisGroupData();
}

// The table read from the tool's block straight into a record: a block this size is copied
// once, and nothing packs while it is read.
std::unique_ptr<CMotionPositionData> ReceivePositions(const void* block) {
    // The block has no size field or checksum to test, so the caller must guarantee that all 51200
    // bytes can be read.
    return std::make_unique<CMotionPositionData>(static_cast<const StructMotionPositionData*>(block));
}

// The text comes from whatever resource module is current, so the resource handle has to be set
// before the call. An id that is not found leaves the string empty.
CString Loaded(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

void AddDamaged(std::vector<CString>& lines) {
    lines.emplace_back();
    lines.push_back(Loaded(kFrameDamaged));
    lines.emplace_back();
}

// Stores or loads each document under its title; storing clears the documents only once all
// are written and the buffer reached the file, so that a failed store leaves them modified.
struct CProjectRecord {
    CArchive& ar;
    // Filled only while storing; each entry clears the update flag of one document that has been
    // written.
    std::vector<std::function<void()>> clears;

    template <class Doc, class Clear> void Add(const std::vector<Doc*>& docs, Clear clear) {
        for (Doc* d : docs)
            registry::SerializeWithTitle(ar, d, [&](Doc* p) {
                // A loaded document is cleared at once, a stored one waits for Finish. The queued
                // call holds copies of the document pointer and of clear, because the list may be
                // a temporary from OfConfig that is gone by the time Finish runs.
                if (ar.IsLoading())
                    clear(p);
                else
                    clears.push_back([p, clear] { clear(p); });
            });
    }
    void Finish() {
        if (!ar.IsStoring())
            return;
        // This has to come before the loop: an exception here, or in an earlier Add, leaves the
        // queue unrun and the documents still marked as changed.
        registry::WriteThrough(ar);
        for (const auto& c : clears)
            c();
    }
};

// Basic and axis-group documents take the two-argument flag call, common and position documents
// the one-argument call. SetPLCParam keeps to the same split when it marks a document as changed.
const auto kClearParam = [](auto* d) { d->SetUpdateFlag(0, 1); };
const auto kClearOther = [](auto* d) { d->SetUpdateFlag(0); };

// Selection goes by the configuration pointer alone, so it also finds documents whose module name
// has not been updated yet. The order of registration is kept.
template <class Doc> std::vector<Doc*> OfConfig(const std::vector<Doc*>& docs, const CModuleConfig* config) {
    std::vector<Doc*> selected;
    for (Doc* d : docs)
        if (d->GetConfig() == config)
            selected.push_back(d);
    return selected;
}

} // namespace

CMotionDuzozEvadModuleFactory::CMotionDuzozEvadModuleFactory() {
    Initialize();
}

// The document lists hold plain pointers, so a copy refers to the same documents, and those
// documents keep the interface pointer of the factory they were registered with.
CMotionDuzozEvadModuleFactory::CMotionDuzozEvadModuleFactory(const CMotionDuzozEvadModuleFactory& other) =
    default;

CMotionDuzozEvadModuleFactory&
CMotionDuzozEvadModuleFactory::operator=(const CMotionDuzozEvadModuleFactory& other) = default;

// The factory only forgets its documents here. It does not delete them, and releasing their
// parameter memory is left to DeInitialize.
CMotionDuzozEvadModuleFactory::~CMotionDuzozEvadModuleFactory() {
    Initialize();
}

void CMotionDuzozEvadModuleFactory::Initialize() {
    m_docs.Clear();
    m_groupDocs.clear();
    m_sharedData.clear();
}

// ---- registry -------------------------------------------------------------------------------

void CMotionDuzozEvadModuleFactory::DeInitialize() {
    // Axis-group documents are kept outside m_docs and have to be released separately. Both
    // releases must come before Initialize, which empties the lists through which the documents
    // are reached.
    for (CAxisGroupParameterDoc* d : m_groupDocs)
        d->ReleaseParamMemory();
    m_docs.ReleaseAll();
    Initialize();
}

// The kind picks the list, and a document whose class does not fit it is refused without a change
// to m_nLastKind. Kind 4 is turned away at once. Another kind without a case registers nothing,
// but is remembered and answered with TRUE.
BOOL CMotionDuzozEvadModuleFactory::SetDLLDocPointer(CDocument* doc, CModuleConfig* config, int, int kind) {
    if (doc == nullptr || kind == 4)
        return FALSE;
    bool accepted = true;
    switch (kind) {
    case PARAM_KIND_BASIC:
        accepted = RegisterAs(m_docs.paramDocs, doc, config, this);
        break;
    case PARAM_KIND_COMMON:
        accepted = RegisterAs(m_docs.commDocs, doc, config, this);
        break;
    case PARAM_KIND_AXIS_GROUP:
        accepted = RegisterAs(m_groupDocs, doc, config, this);
        break;
    case PARAM_KIND_POSITION_DATA:
        accepted = RegisterAs(m_docs.profileDocs, doc, config, this);
        break;
    default:
        break;
    }
    if (!accepted)
        return FALSE;
    m_nLastKind = kind;
    return TRUE;
}

BOOL CMotionDuzozEvadModuleFactory::SetModuleConfig(CModuleConfig* config, int bUpdate) {
    return m_docs.SetConfigSelected(this, config, bUpdate, kConfigRedraw);
}

void CMotionDuzozEvadModuleFactory::UpdateConfigInfo() {
    // Only names are brought up to date here, for every registered configuration; moving axis data
    // after a change of node addresses is left to UpdateSelectedConfigInfo.
    for (CModuleConfig* config : m_docs.configs) {
        const CString prev = config->GetModuleBasicInfo()->GetPrevName();
        RenameBound(m_docs.paramDocs, prev, config);
        RenameBound(m_docs.commDocs, prev, config);
        RenameBound(m_groupDocs, prev, config);
        RenameBound(m_docs.profileDocs, prev, config);
    }
}

// Every move of one document is planned before any data change and applied from snapshots,
// so that drives that swapped node addresses swap their axes' data.
void CMotionDuzozEvadModuleFactory::UpdateSelectedConfigInfo(CModuleConfig* config) {
    if (config == nullptr)
        return;
    const CString prev = config->GetModuleBasicInfo()->GetPrevName();
    for (CMotionAxisParameterDoc* d : m_docs.paramDocs) {
        // Tested before UpdateModuleName, since the document may not match prev any more after the
        // rename.
        if (!BoundTo(d, prev, config))
            continue;
        d->UpdateModuleName();
        CMultiMotionAxisBasicParam* data = d->GetAxisParameterData();
        // The rename above holds for every module; moving axis data needs this module type and a
        // document that has data.
        if (!config->IsStdDizAzuzModule() || data == nullptr)
            continue;
        std::vector<int> axes;
        for (int a = 0; a < d->GetTotalAxisNum(); ++a)
            axes.push_back(a);
        // An axis counts as a possible source only if the data has a record for it, so the
        // callbacks below can use GetAxis(source) without a test.
        const auto moves = nodemove::CollectMoves(
            config, axes, [data](int source) { return data->GetAxis(source) != nullptr; });
        using Shot = std::unique_ptr<CMotionAxisBasicParam>;
        // The three callbacks take a snapshot of a source axis, reset that axis to defaults, and
        // write a snapshot to its target. If axes 0 and 1 swap, both are cloned first, so axis 1
        // receives the old values of axis 0 and not those just written. A source that is nobody's
        // target is left with defaults. Each clone is owned by its Shot and freed with it.
        nodemove::Apply<Shot>(
            moves, [data](int source) { return Shot(data->GetAxis(source)->Clone()); },
            [data](int source) { data->GetAxis(source)->Copy(CMotionAxisBasicParam()); },
            [data](int target, const Shot& shot) { data->GetAxis(target)->Copy(*shot); });
    }
    RenameBound(m_docs.commDocs, prev, config);
    for (CAxisGroupParameterDoc* d : m_groupDocs)
        if (BoundTo(d, prev, config)) {
            d->SetInterfacePtr(this, config);
            d->UpdateModuleName();
        }
    for (CMotionPositionDataDoc* d : m_docs.profileDocs)
        if (BoundTo(d, prev, config)) {
            d->SetInterfacePtr(this, config);
            d->UpdateModuleName();
        }
}

BOOL CMotionDuzozEvadModuleFactory::ClearModuleConfig(CModuleConfig* config, int bAll) {
    if (bAll == 1) {
        DeInitialize();
        return m_docs.Empty() && m_groupDocs.empty();
    }
    // This has to be asked before RemoveConfig, which takes the configuration out of the list. It
    // also keeps the line after it from following a null or unknown pointer.
    const bool registered = registry::Contains(m_docs.configs, config);
    const BOOL result = m_docs.RemoveConfig(config);
    // RemoveConfig does not reach the axis-group documents, as they are in a list outside m_docs.
    if (registered)
        registry::RemoveBound(m_groupDocs, config->GetModuleBasicInfo()->GetName(), config);
    return result;
}

CModuleConfig* CMotionDuzozEvadModuleFactory::FindConfigPtr(CString moduleName) {
    return m_docs.FindConfig(moduleName);
}

CMotionAxisParameterDoc* CMotionDuzozEvadModuleFactory::GetAxisParamDoc(CString moduleName) {
    return MotionDocs::FirstOf(m_docs.paramDocs, moduleName);
}

CAxisGroupParameterDoc* CMotionDuzozEvadModuleFactory::GetAxisGroupParamDoc(CString moduleName) {
    return MotionDocs::FirstOf(m_groupDocs, moduleName);
}

CMotionPositionDataDoc* CMotionDuzozEvadModuleFactory::GetPositionDataDoc(CString moduleName) {
    return MotionDocs::FirstOf(m_docs.profileDocs, moduleName);
}

CString CMotionDuzozEvadModuleFactory::GetDocTitle(CString moduleName, int, int kind) {
    CDocument* d = nullptr;
    if (kind == PARAM_KIND_BASIC)
        d = MotionDocs::FirstOf(m_docs.paramDocs, moduleName);
    else if (kind == PARAM_KIND_COMMON)
        d = MotionDocs::FirstOf(m_docs.commDocs, moduleName);
    else if (kind == PARAM_KIND_AXIS_GROUP)
        d = MotionDocs::FirstOf(m_groupDocs, moduleName);
    else if (kind == PARAM_KIND_POSITION_DATA)
        d = MotionDocs::FirstOf(m_docs.profileDocs, moduleName);
    return d ? d->GetTitle() : CString();
}

void CMotionDuzozEvadModuleFactory::GetModuleUnit(CString moduleName, std::vector<UINT>& units) {
    m_docs.ModuleUnits(moduleName, units, [](const CMotionAxisBasicParam& rec) {
        // Both units share one value, the unit in the low 16 bits and the speed unit above them:
        // unit 2 with speed unit 1 gives 0x00010002. The mask keeps a negative or large unit out
        // of the upper half.
        return (static_cast<UINT>(rec.GetUnit()) & 0xFFFFu) | (static_cast<UINT>(rec.GetSpeedUnit()) << 16);
    });
}

// A pair whose axis the module does not have is passed over.
void CMotionDuzozEvadModuleFactory::SetSharedData(CString moduleName, CSharedDataList& pairs,
                                                  std::vector<int>&, int kind) {
    // For any other kind the list from the last accepted call stays in place, and GetSharedData
    // goes on returning it.
    if (kind != 0 && kind != 1)
        return;
    m_sharedData = pairs;
    m_docs.ShareData(moduleName, m_sharedData,
                     [](CMotionAxisBasicParam& rec, DWORD value) { rec.SetPulsePerRev(value); });
}

// Module name and kind play no part: the caller gets the whole list of the last accepted
// SetSharedData call, including pairs that matched no axis.
void CMotionDuzozEvadModuleFactory::GetSharedData(CString, CSharedDataList& pairs, std::vector<int>&, int) {
    pairs = m_sharedData;
}

// Each entry is a flag followed by its axis or group index. Entries are appended and the list is
// not emptied first, so a caller that reuses a list must clear it. Kinds other than these two add
// nothing and still return TRUE.
BOOL CMotionDuzozEvadModuleFactory::GetDataValidInfo(CString moduleName, UINT kind, CValidInfoList& list) {
    if (kind == PARAM_KIND_BASIC) {
        for (CMotionAxisParameterDoc* d : m_docs.paramDocs)
            if (d->GetModuleName() == moduleName)
                for (int axis = 0; axis < m_nAxisLimit; ++axis)
                    list.emplace_back(d->GetValidDataFlag(axis), axis);
    } else if (kind == PARAM_KIND_AXIS_GROUP) {
        for (CAxisGroupParameterDoc* d : m_groupDocs)
            if (d->GetModuleName() == moduleName)
                for (int group = 0; group < kGroupNumbers; ++group)
                    list.emplace_back(d->GetValidDataFlag(group), group);
    }
    return TRUE;
}

BOOL CMotionDuzozEvadModuleFactory::ReDrawUpdatedViews(DWORD flags) {
    LPARAM hint = 0;
    // The hint counts only when all bits of the mask are set; a part of them is not enough. Since
    // all are known to be set, the subtraction removes exactly these bits and borrows from no
    // other.
    if ((flags & REDRAW_HINT_MASK) == REDRAW_HINT_MASK) {
        hint = 1;
        flags -= REDRAW_HINT_MASK;
    }
    // Only the views of basic documents receive the computed hint. Axis-group views always get 1,
    // common and position views 0. The null sender makes every view of a document update, and the
    // document's flag is cleared after that.
    if (flags & REDRAW_PARAM_DOCS)
        for (CMotionAxisParameterDoc* d : m_docs.paramDocs) {
            d->UpdateAllViews(nullptr, hint, nullptr);
            kClearParam(d);
        }
    if (flags & REDRAW_COMM_DOCS)
        for (CMotionAxisCommParamDoc* d : m_docs.commDocs) {
            d->UpdateAllViews(nullptr, 0, nullptr);
            kClearOther(d);
        }
    if (flags & REDRAW_AXIS_GROUP_DOCS)
        for (CAxisGroupParameterDoc* d : m_groupDocs) {
            d->UpdateAllViews(nullptr, 1, nullptr);
            kClearParam(d);
        }
    if (flags & REDRAW_POSITION_DOCS)
        for (CMotionPositionDataDoc* d : m_docs.profileDocs) {
            d->UpdateAllViews(nullptr, 0, nullptr);
            kClearOther(d);
        }
    return TRUE;
}

// Kind 7 adds a default group under the lowest free number; a module without an axis-group
// document, or with all numbers in use, gets none.
void CMotionDuzozEvadModuleFactory::ShowDialog(CString moduleName, int, int kind) {
    if (kind != PARAM_KIND_AXIS_GROUP)
        return;
    CModuleConfig* config = FindConfigPtr(moduleName);
    CAxisGroupParameterDoc* groupDoc = config ? config->GetAxisGroupDoc() : nullptr;
    CAxisGroupManager* groups = groupDoc ? groupDoc->GetAxisGroupData() : nullptr;
    if (groups == nullptr)
        return;
    const int number = groups->GetPasteGroupNo();
    if (number == AXIS_GROUP_NONE)
        return;
    auto group = std::make_unique<CAxisGroupParam>();
    group->SetGroupIndex(number);
    // Ownership passes to the manager only when it accepts the group, so the release comes after
    // the call; a refused group is deleted by the unique_ptr.
    if (groups->AddGroup(group.get()))
        group.release();
}

LONG CMotionDuzozEvadModuleFactory::GetDataVersion(int, DWORD) {
    return 0x400;
}

BOOL CMotionDuzozEvadModuleFactory::SetProjectInfo(std::vector<CModuleConfig*>) {
    return FALSE;
}
BOOL CMotionDuzozEvadModuleFactory::GetProjectInfo(std::vector<CModuleConfig*>&) {
    return FALSE;
}
void CMotionDuzozEvadModuleFactory::PrintSettings() {}
void CMotionDuzozEvadModuleFactory::EndPrint(CDC*, CPrintInfo*) {}
void CMotionDuzozEvadModuleFactory::DoPrint(CDC*, CPrintInfo*, int) {}
int CMotionDuzozEvadModuleFactory::GetPageCount(CDC*, CPrintInfo*, int) {
    return 1;
}
void CMotionDuzozEvadModuleFactory::GetModuleStatus(CString, std::vector<CString>&, int) {}
void CMotionDuzozEvadModuleFactory::SendToolBarCommand(int) {}
void CMotionDuzozEvadModuleFactory::SerializeForConvertNemboFile(void*&, CString, UINT&) {}

// ---- the frame --------------------------------------------------------------------------------

DWORD CMotionDuzozEvadModuleFactory::GetCheckSum(void* const payload, int size) {
    return motionframe::CheckSum(payload, size);
}

void CMotionDuzozEvadModuleFactory::MakeHeaderFooterFrame(CData& data, int size, char* payload,
                                                          int lowerCase) {
    // The result of WriteFrame is not passed on. A caller can tell a refused frame by the position
    // of data, which then has not moved.
    motionframe::WriteFrame(data, size, payload, lowerCase != 0);
}

// ---- PLC transfer and verify ----------------------------------------------------------------

int CMotionDuzozEvadModuleFactory::GetParamSize(UINT kind, CDocument*) {
    switch (kind) {
    case PARAM_KIND_BASIC:
        return kBasicSize + motionframe::kFrameBytes;
    case PARAM_KIND_COMMON:
        return kCommonSize + motionframe::kFrameBytes;
    case PARAM_KIND_AXIS_GROUP:
        return kGroupSize + motionframe::kFrameBytes;
    case PARAM_KIND_AXIS_GROUP_COORDI:
        return kCoordiSize + motionframe::kFrameBytes;
    case PARAM_KIND_POSITION_DATA:
        return kPositionSize;
    default:
        return -1;
    }
}

// Reports success only when a block was written into the buffer; a group number the module
// does not use gives a frame around zeros.
BOOL CMotionDuzozEvadModuleFactory::GetPLCParam(UINT kind, CDocument* doc, void* buffer, int index, int) {
    if (buffer == nullptr)
        return FALSE;
    switch (kind) {
    case PARAM_KIND_BASIC: {
        // The index is the axis number counted from 0; Verify shows the same axis as index + 1.
        const CMotionAxisBasicParam* rec = AxisOf(Registered(m_docs.paramDocs, doc), index);
        if (rec == nullptr)
            return FALSE;
        FrameInto(registry::PackedAs<StructMotionAxisBasicParam>(*rec), kBasicSize, buffer);
        return TRUE;
    }
    case PARAM_KIND_COMMON: {
        CMotionAxisCommParamDoc* d = Registered(m_docs.commDocs, doc);
        const CMotionAxisCommonParam* data = d ? d->GetAxisCommParameter() : nullptr;
        if (data == nullptr)
            return FALSE;
        FrameInto(registry::PackedAs<StructMotionAxisCommonParam>(*data), kCommonSize, buffer);
        return TRUE;
    }
    case PARAM_KIND_AXIS_GROUP:
    case PARAM_KIND_AXIS_GROUP_COORDI: {
        const CAxisGroupManager* groups = GroupsOf(Registered(m_groupDocs, doc), index);
        if (groups == nullptr)
            return FALSE;
        // One array serves both kinds: the group record uses its first 48 bytes, the coordinates
        // all 272. The frame around it is a regular one, with a checksum of 0.
        static const std::array<BYTE, kCoordiSize> kZeros{};
        const CAxisGroupParam* group = groups->GetGroupDataFromGroupCount(index);
        if (kind == PARAM_KIND_AXIS_GROUP)
            FrameInto(group ? registry::PackedAs<StructAxisGroupParam>(*group) : kZeros.data(), kGroupSize,
                      buffer);
        else
            FrameInto(group ? registry::PackedAs<StructAxisCoordinateParam>(*group->GetAxisGroupCoordiParam())
                            : kZeros.data(),
                      kCoordiSize, buffer);
        return TRUE;
    }
    case PARAM_KIND_POSITION_DATA: {
        CMotionPositionDataDoc* d = Registered(m_docs.profileDocs, doc);
        const CMotionPositionData* data = d ? d->GetPositionData() : nullptr;
        if (data == nullptr)
            return FALSE;
        // The table goes out without a frame, so the receiver has no tag or checksum to test it
        // by.
        registry::CopyBlockOut(registry::PackedAs<StructMotionPositionData>(*data), kPositionSize, buffer);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Reports success only when the block was taken; a damaged frame changes nothing.
BOOL CMotionDuzozEvadModuleFactory::SetPLCParam(UINT kind, CDocument* doc, void* const block, int index,
                                                int) {
    if (block == nullptr)
        return FALSE;
    switch (kind) {
    case PARAM_KIND_BASIC: {
        CMotionAxisParameterDoc* d = Registered(m_docs.paramDocs, doc);
        CMotionAxisBasicParam* rec = AxisOf(d, index);
        // The frame is read only if there is a record to receive it, so the one test below covers
        // an unknown document, a missing axis and a damaged block. A record that was found also
        // proves that d is not null.
        const BYTE* payload = rec ? motionframe::ReadFrame(block, kBasicSize) : nullptr;
        if (payload == nullptr)
            return FALSE;
        // The values are copied into the existing record, so pointers to it held elsewhere stay
        // valid.
        rec->Copy(*registry::ReceiveAs<CMotionAxisBasicParam, StructMotionAxisBasicParam>(payload));
        d->SetUpdateFlag(1, 0);
        return TRUE;
    }
    case PARAM_KIND_COMMON: {
        CMotionAxisCommParamDoc* d = Registered(m_docs.commDocs, doc);
        const BYTE* payload =
            d && d->GetAxisCommParameter() ? motionframe::ReadFrame(block, kCommonSize) : nullptr;
        if (payload == nullptr)
            return FALSE;
        // The received record is a temporary that is destroyed at the end of this statement; the
        // pointer is good only during the call.
        d->SetAxisCommParameter(
            registry::ReceiveAs<CMotionAxisCommonParam, StructMotionAxisCommonParam>(payload).get());
        d->SetUpdateFlag(1);
        return TRUE;
    }
    case PARAM_KIND_AXIS_GROUP: {
        CAxisGroupParameterDoc* d = Registered(m_groupDocs, doc);
        CAxisGroupManager* groups = GroupsOf(d, index);
        const BYTE* payload = groups ? motionframe::ReadFrame(block, kGroupSize) : nullptr;
        if (payload == nullptr)
            return FALSE;
        const auto received = registry::ReceiveAs<CAxisGroupParam, StructAxisGroupParam>(payload);
        CAxisGroupParam* existing = groups->GetGroupDataFromGroupCount(index);
        // A sound frame around a record that is no valid group means that the number is not in
        // use, so a group held here under it is deleted. If there was none, nothing changes and
        // the flag is not set, but the block still counts as taken.
        if (!received->IsValidAxisGroup()) {
            if (existing != nullptr) {
                groups->DelGroupWithName(existing->GetName());
                d->SetUpdateFlag(1, 0);
            }
            return TRUE;
        }
        // The group's coordinates travel in their own block: a replaced group keeps them.
        auto group = std::make_unique<CAxisGroupParam>();
        group->Copy(*received);
        if (existing != nullptr) {
            // The coordinates have to be copied before the deletion in the next line, after which
            // existing must not be used.
            group->GetAxisGroupCoordiParam()->Copy(*existing->GetAxisGroupCoordiParam());
            groups->DelGroupWithName(existing->GetName());
        }
        // The number comes from the request and not from the received record, so the group is
        // stored under the index the caller asked for.
        group->SetGroupIndex(index);
        if (!groups->AddGroup(group.get()))
            return FALSE;
        // The manager has accepted the group and owns it from here on; without the release it
        // would be deleted a second time.
        group.release();
        d->SetUpdateFlag(1, 0);
        return TRUE;
    }
    case PARAM_KIND_AXIS_GROUP_COORDI: {
        CAxisGroupParameterDoc* d = Registered(m_groupDocs, doc);
        CAxisGroupManager* groups = GroupsOf(d, index);
        // Coordinates are taken only for a group that already exists, so when a new group is
        // loaded its parameter block has to be stored before its coordinate block.
        CAxisGroupParam* group = groups ? groups->GetGroupDataFromGroupCount(index) : nullptr;
        const BYTE* payload = group ? motionframe::ReadFrame(block, kCoordiSize) : nullptr;
        if (payload == nullptr)
            return FALSE;
        group->GetAxisGroupCoordiParam()->Copy(
            *registry::ReceiveAs<CAxisGroupCoordiParam, StructAxisCoordinateParam>(payload));
        d->SetUpdateFlag(1, 0);
        return TRUE;
    }
    case PARAM_KIND_POSITION_DATA: {
        CMotionPositionDataDoc* d = Registered(m_docs.profileDocs, doc);
        // With no frame to check, these two tests are the only ones before the whole table is
        // replaced.
        if (d == nullptr || d->GetPositionData() == nullptr)
            return FALSE;
        // The table read from the block lives only until the end of this statement, so the
        // document cannot hold on to the pointer.
        d->SetPositionData(ReceivePositions(block).get());
        d->SetUpdateFlag(1);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Compares a block read from the PLC with the document's record and appends the result to lines as
// text: a header first, then whatever Compare adds, or a notice when the frame is damaged. No
// update flag is set, and a document or record that is not found adds no lines at all.
void CMotionDuzozEvadModuleFactory::Verify(UINT kind, CDocument* doc, void* const block, int index, int,
                                           std::vector<CString>& lines, CString label) {
    if (block == nullptr)
        return;
    // Has to be in place before the first call of Loaded, which takes its texts from the current
    // resource module.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    switch (kind) {
    case PARAM_KIND_BASIC: {
        CMotionAxisParameterDoc* d = Registered(m_docs.paramDocs, doc);
        CMotionAxisBasicParam* rec = AxisOf(d, index);
        if (rec == nullptr)
            return;
        CString axis;
        // Builds the module name, a colon and the axis text; index 0 appears as axis 1. GetString
        // is needed because Format takes variable arguments and %s expects a plain character
        // pointer.
        axis.Format(
            "%s:%s", d->GetModuleName().GetString(),
            (formatcheck::Format(Loaded(kAxisLabel), index + 1) + " " + Loaded(kBasicDocText)).GetString());
        lines.push_back(formatcheck::Format(Loaded(kHeaderNamed), axis, label));
        // The header is already in the list at this point, so the notice of a damaged frame stands
        // under the axis it belongs to.
        if (const BYTE* payload = motionframe::ReadFrame(block, kBasicSize))
            rec->Compare(
                index, registry::ReceiveAs<CMotionAxisBasicParam, StructMotionAxisBasicParam>(payload).get(),
                lines);
        else
            AddDamaged(lines);
        return;
    }
    case PARAM_KIND_COMMON: {
        CMotionAxisCommParamDoc* d = Registered(m_docs.commDocs, doc);
        const CMotionAxisCommonParam* data = d ? d->GetAxisCommParameter() : nullptr;
        if (data == nullptr)
            return;
        lines.push_back(formatcheck::Format(Loaded(kHeaderCommon), d->GetModuleName(), label));
        if (const BYTE* payload = motionframe::ReadFrame(block, kCommonSize))
            data->Compare(
                registry::ReceiveAs<CMotionAxisCommonParam, StructMotionAxisCommonParam>(payload).get(),
                lines);
        else
            AddDamaged(lines);
        return;
    }
    case PARAM_KIND_AXIS_GROUP: {
        CAxisGroupParameterDoc* d = Registered(m_groupDocs, doc);
        CAxisGroupManager* groups = GroupsOf(d, index);
        if (groups == nullptr)
            return;
        CString number;
        // Padded to two places so that group numbers line up: index 0 gives " 1" and index 9 gives
        // "10".
        number.Format("%2d", index + 1);
        CString group;
        group.Format("%s:%s", d->GetModuleName().GetString(),
                     formatcheck::Format(Loaded(kGroupName), number).GetString());
        lines.push_back(formatcheck::Format(Loaded(kHeaderNamed), group, label));
        const BYTE* payload = motionframe::ReadFrame(block, kGroupSize);
        if (payload == nullptr) {
            AddDamaged(lines);
            return;
        }
        const auto received = registry::ReceiveAs<CAxisGroupParam, StructAxisGroupParam>(payload);
        // A group held here is compared even if the received record is not a valid group, so a
        // group missing on the other side goes through Compare as well.
        if (CAxisGroupParam* existing = groups->GetGroupDataFromGroupCount(index)) {
            existing->Compare(index, received.get(), lines);
        } else if (received->IsValidAxisGroup()) {
            // The group exists only in the received block. Comparing it with a default group lists
            // the values in which it departs from the defaults.
            CAxisGroupParam fresh;
            fresh.Compare(index, received.get(), lines);
        } else {
            // Neither side has a group under this number; a single notice between two empty lines
            // takes the place of a comparison.
            lines.emplace_back();
            lines.push_back(Loaded(kNoValidGroup));
            lines.emplace_back();
        }
        return;
    }
    case PARAM_KIND_POSITION_DATA: {
        CMotionPositionDataDoc* d = Registered(m_docs.profileDocs, doc);
        const CMotionPositionData* data = d ? d->GetPositionData() : nullptr;
        if (data == nullptr)
            return;
        lines.push_back(formatcheck::Format(Loaded(kHeaderPositions), d->GetModuleName(), label));
        // There is no frame to check here, so differing bytes appear as differences in the table
        // and not as a damaged block.
        data->Compare(ReceivePositions(block).get(), lines);
        return;
    }
    default:
        return;
    }
}

// ---- project serialisation ------------------------------------------------------------------

void CMotionDuzozEvadModuleFactory::Serialize(CArchive& ar) {
    // Storing and loading run through the same four calls, so their order is the order of the
    // documents in the archive; changing it would make existing project files unreadable.
    CProjectRecord record{ar, {}};
    record.Add(m_docs.paramDocs, kClearParam);
    record.Add(m_docs.commDocs, kClearOther);
    record.Add(m_groupDocs, kClearParam);
    record.Add(m_docs.profileDocs, kClearOther);
    record.Finish();
}

// Kind 8 selects the position documents here; 218 selects nothing.
void CMotionDuzozEvadModuleFactory::SerializeSelectedModule(CModuleConfig* config, CArchive& ar, int kind) {
    CProjectRecord record{ar, {}};
    if (kind == PARAM_KIND_BASIC)
        record.Add(OfConfig(m_docs.paramDocs, config), kClearParam);
    else if (kind == PARAM_KIND_COMMON)
        record.Add(OfConfig(m_docs.commDocs, config), kClearOther);
    else if (kind == PARAM_KIND_AXIS_GROUP)
        record.Add(OfConfig(m_groupDocs, config), kClearParam);
    else if (kind == PARAM_KIND_AXIS_GROUP_COORDI)
        record.Add(OfConfig(m_docs.profileDocs, config), kClearOther);
    else
        return;
    // Reached only when the kind selected a list. A module without documents of that kind adds
    // none, and a store is still written through.
    record.Finish();
}

// Kind 8 names the position table here too.
void CMotionDuzozEvadModuleFactory::SerializeForFileExportImport(CArchive& ar, CString moduleName, int kind,
                                                                 int axis, int bWithType, int version) {
    // Joins one document with its way of exchange and its way of clearing the flag. The lambdas
    // are generic because the document classes differ and share only the names of the methods
    // used.
    const auto run = [&](auto* d, auto exchange, auto clear) {
        registry::ExportImportOne(ar, d, exchange, clear);
    };
    // For documents divided into places: axis is the axis number in a basic document and is passed
    // in the same position for an axis-group document. The common parameters and the position
    // table are exchanged as a whole, and axis is ignored for them.
    const auto onePlace = [&](auto* d) { d->SerializeFileExportImport(ar, axis, bWithType, version); };
    const auto whole = [&](auto* d) { d->SerializeFileExportImport(ar, bWithType, version); };
    if (kind == PARAM_KIND_BASIC)
        run(MotionDocs::FirstOf(m_docs.paramDocs, moduleName), onePlace, kClearParam);
    else if (kind == PARAM_KIND_COMMON)
        run(MotionDocs::FirstOf(m_docs.commDocs, moduleName), whole, kClearOther);
    else if (kind == PARAM_KIND_AXIS_GROUP)
        run(MotionDocs::FirstOf(m_groupDocs, moduleName), onePlace, kClearParam);
    else if (kind == PARAM_KIND_AXIS_GROUP_COORDI)
        run(MotionDocs::FirstOf(m_docs.profileDocs, moduleName), whole, kClearOther);
}
