// The PLC transfers every family's factory makes with its registered documents: the block
// sizes by kind, a download copies a packed block out of a document's working copy, an upload
// takes a block into it, and a verify compares a block with it after a header line. What a
// family does differently is said by its Blocks table:
//
//   kBasicSize, kCommonSize, kProfileSize           the blocks' sizes
//   kVerifyHeaderBasic, ..Profile, ..Common         the header formats of a verify report
//   AxisArg(axis)                                   what a header names an axis by
//   PrepareBasic(record, doc)                       runs on an axis record before it is packed
//                                                   or takes a block
//   PackBasic(record), PackCommon(data), PackProfile(data)   the packed bytes
//   ReceiveBasic(block), ReceiveCommon, ReceiveProfile       a record read from a copy of the
//                                                   block, never from the caller's bytes
//   TakeBasic(record, received)                     an axis record takes a received one
//   CompareBasic(record, axis, received, lines, doc)
//
// A document not registered under the kind, or without data, moves nothing: FALSE.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "AbstractParamInterface.h"
#include "foundation/FactoryRegistry.h"
#include "foundation/FormatCheck.h"
#include "mfc/CString.h"
#include "mfc/Document.h"

namespace registry {

// The header of a verify report that names its axis by number, counted from one.
struct CNumberedAxes {
    static int AxisArg(int axis) { return axis + 1; }
};

// The packed bytes of a record that converts to its block's layout Struct.
template <class Struct, class Record> const BYTE* PackedAs(const Record& record) {
    const Struct* packed = record;
    return packed->bytes;
}

// A record read from a copy of a block laid out as Struct (its `bytes` are the block), made on
// the stack, or on the heap for a block too large for it.
template <class Record, class Struct> std::unique_ptr<Record> ReceiveAs(const void* block) {
    Struct local;
    std::memcpy(local.bytes, block, sizeof local.bytes);
    return std::make_unique<Record>(&local);
}
template <class Record, class Struct> std::unique_ptr<Record> ReceiveOnHeap(const void* block) {
    const auto local = std::make_unique<Struct>();
    std::memcpy(local->bytes, block, sizeof local->bytes);
    return std::make_unique<Record>(local.get());
}

template <class Docs, class Blocks> class CFamilyTransfers {
  public:
    static int ParamSize(UINT kind) {
        switch (kind) {
        case PARAM_KIND_BASIC:
            return Blocks::kBasicSize;
        case PARAM_KIND_COMMON:
            return Blocks::kCommonSize;
        case PARAM_KIND_PROFILE:
            return Blocks::kProfileSize;
        default:
            return -1;
        }
    }

    // Reports success only when a block was written into the buffer.
    static BOOL Get(const Docs& docs, UINT kind, CDocument* doc, void* buffer, int axis) {
        if (buffer == nullptr)
            return FALSE;
        if (kind == PARAM_KIND_BASIC) {
            auto* d = FindRegistered(docs.paramDocs, doc);
            auto* rec = AxisRecord(d, axis);
            if (rec == nullptr)
                return FALSE;
            Blocks::PrepareBasic(*rec, *d);
            CopyBlockOut(Blocks::PackBasic(*rec), Blocks::kBasicSize, buffer);
            return TRUE;
        }
        if (kind == PARAM_KIND_COMMON) {
            auto* d = FindRegistered(docs.commDocs, doc);
            auto* data = d ? d->GetAxisCommParameter() : nullptr;
            if (data == nullptr)
                return FALSE;
            CopyBlockOut(Blocks::PackCommon(*data), Blocks::kCommonSize, buffer);
            return TRUE;
        }
        if (kind == PARAM_KIND_PROFILE) {
            auto* d = FindRegistered(docs.profileDocs, doc);
            auto* data = d ? d->GetAxisProfileData() : nullptr;
            if (data == nullptr)
                return FALSE;
            CopyBlockOut(Blocks::PackProfile(*data), Blocks::kProfileSize, buffer);
            return TRUE;
        }
        return FALSE;
    }

    // Reports success only when the block was taken into a document, which is then modified.
    static BOOL Set(const Docs& docs, UINT kind, CDocument* doc, const void* block, int axis) {
        if (block == nullptr)
            return FALSE;
        if (kind == PARAM_KIND_BASIC) {
            auto* d = FindRegistered(docs.paramDocs, doc);
            auto* rec = AxisRecord(d, axis);
            if (rec == nullptr)
                return FALSE;
            Blocks::PrepareBasic(*rec, *d);
            const auto received = Blocks::ReceiveBasic(block);
            Blocks::TakeBasic(*rec, *received);
            d->SetUpdateFlag(1, 0);
            return TRUE;
        }
        if (kind == PARAM_KIND_COMMON) {
            auto* d = FindRegistered(docs.commDocs, doc);
            if (d == nullptr || d->GetAxisCommParameter() == nullptr)
                return FALSE;
            const auto received = Blocks::ReceiveCommon(block);
            d->SetAxisCommParameter(received.get());
            d->SetUpdateFlag(1);
            return TRUE;
        }
        if (kind == PARAM_KIND_PROFILE) {
            auto* d = FindRegistered(docs.profileDocs, doc);
            if (d == nullptr || d->GetAxisProfileData() == nullptr)
                return FALSE;
            const auto received = Blocks::ReceiveProfile(block);
            d->SetAxisProfileData(received.get());
            d->SetUpdateFlag(1);
            return TRUE;
        }
        return FALSE;
    }

    // The caller holds the resource library's handle for the report's texts.
    static void Verify(const Docs& docs, UINT kind, CDocument* doc, const void* block, int axis,
                       std::vector<CString>& lines, const CString& label) {
        if (block == nullptr)
            return;
        if (kind == PARAM_KIND_BASIC) {
            auto* d = FindRegistered(docs.paramDocs, doc);
            auto* rec = AxisRecord(d, axis);
            if (rec == nullptr)
                return;
            const auto received = Blocks::ReceiveBasic(block);
            lines.push_back(formatcheck::Format(HeaderFormat(Blocks::kVerifyHeaderBasic), d->GetModuleName(),
                                                label, Blocks::AxisArg(axis)));
            Blocks::CompareBasic(*rec, axis, received.get(), lines, *d);
        } else if (kind == PARAM_KIND_PROFILE) {
            auto* d = FindRegistered(docs.profileDocs, doc);
            auto* data = d ? d->GetAxisProfileData() : nullptr;
            if (data == nullptr)
                return;
            const auto received = Blocks::ReceiveProfile(block);
            const int profileAxis = d->GetProfileAxis();
            lines.push_back(formatcheck::Format(HeaderFormat(Blocks::kVerifyHeaderProfile),
                                                d->GetModuleName(), label, Blocks::AxisArg(profileAxis)));
            data->Compare(profileAxis, received.get(), lines);
        } else if (kind == PARAM_KIND_COMMON) {
            auto* d = FindRegistered(docs.commDocs, doc);
            auto* data = d ? d->GetAxisCommParameter() : nullptr;
            if (data == nullptr)
                return;
            const auto received = Blocks::ReceiveCommon(block);
            lines.push_back(
                formatcheck::Format(HeaderFormat(Blocks::kVerifyHeaderCommon), d->GetModuleName(), label));
            data->Compare(received.get(), lines);
        }
    }

  private:
    // Read under the caller's hold on the resource library.
    static CString HeaderFormat(UINT id) {
        CString format;
        format.LoadString(id);
        return format;
    }

    // The working-copy record of `axis` in a registered basic document, or NULL.
    template <class ParamDoc> static auto* AxisRecord(ParamDoc* d, int axis) {
        auto* data = d ? d->GetAxisParameterData() : nullptr;
        return data ? data->GetAxis(axis) : nullptr;
    }
};

} // namespace registry
