// The store and load checks of a family whose module is a FamilyModule: every record the
// factory writes (the project, each kind's single-module record, each kind's export) fails
// on a full disk with every document still modified, and a project cut short changes no
// title or data of the document it was reading.
#pragma once

#include <string>

#include "BlockTransfer.h"
#include "FailingDisk.h"
#include "ModuleFixture.h"

namespace testsupport {

// In the project's order: parameters, profiles, common.
template <class Module> ModuleDocuments DocumentsOf(Module& m) {
    ModuleDocuments all{&m.config, {m.param.get()}};
    for (auto& p : m.profiles)
        all.docs.push_back(p.get());
    all.docs.push_back(m.common.get());
    return all;
}

template <class Module> void TitleEach(Module& m, const char* prefix) {
    int n = 0;
    for (CDocument* d : DocumentsOf(m).docs)
        d->SetTitle((std::string(prefix) + std::to_string(n++)).c_str());
}

template <class Module>
void ExpectFailedStoresLeaveEveryDocumentModified(CAbstractParamInterface& f, Module& m) {
    struct Case {
        const char* name;
        StoreInto store;
        ModuleDocuments written;
    };
    const CString name = m.Name();
    const ModuleDocuments all = DocumentsOf(m);
    const ModuleDocuments basic{&m.config, {m.param.get()}};
    const ModuleDocuments common{&m.config, {m.common.get()}};
    const ModuleDocuments last{&m.config, {m.profiles.back().get()}};
    ModuleDocuments profiles{&m.config, {}};
    for (auto& p : m.profiles)
        profiles.docs.push_back(p.get());
    const int lastAxis = static_cast<int>(m.profiles.size()) - 1;
    const Case cases[] = {
        {"project", [&](CArchive& ar) { f.Serialize(ar); }, all},
        {"basic record", [&](CArchive& ar) { f.SerializeSelectedModule(&m.config, ar, PARAM_KIND_BASIC); },
         basic},
        {"profile record",
         [&](CArchive& ar) { f.SerializeSelectedModule(&m.config, ar, PARAM_KIND_PROFILE); }, profiles},
        {"common record", [&](CArchive& ar) { f.SerializeSelectedModule(&m.config, ar, PARAM_KIND_COMMON); },
         common},
        {"basic export",
         [&](CArchive& ar) { f.SerializeForFileExportImport(ar, name, PARAM_KIND_BASIC, lastAxis, 0, 0); },
         basic},
        {"profile export",
         [&](CArchive& ar) { f.SerializeForFileExportImport(ar, name, PARAM_KIND_PROFILE, lastAxis, 0, 0); },
         last},
        {"common export",
         [&](CArchive& ar) { f.SerializeForFileExportImport(ar, name, PARAM_KIND_COMMON, 0, 0, 0); }, common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFailedStoresLeaveModified(
            c.store, [&] { c.written.MarkModified(); }, [&] { return c.written.AllModified(); });
        EXPECT_FALSE(c.written.docs.front()->IsModified()) << "a store with room marks its documents saved";
    }
}

// `source` and `target` are registered with `fs` and `ft`. The target's blocks are the
// source's with bytes changed, so that every document's data differ.
template <class Module>
void ExpectCutProjectKeepsTitlesAndData(CAbstractParamInterface& fs, Module& source,
                                        CAbstractParamInterface& ft, Module& target) {
    TitleEach(source, "project ");
    TitleEach(target, "before ");
    const auto alter = [&](UINT kind, CDocument* doc, int axis) {
        std::vector<BYTE> block = Download(fs, kind, doc, axis);
        for (size_t i = 0; i < block.size(); i += 4)
            block[i] ^= 0x01;
        ASSERT_TRUE(ft.SetPLCParam(kind,
                                   doc == source.common.get() ? static_cast<CDocument*>(target.common.get())
                                   : doc == source.param.get()
                                       ? static_cast<CDocument*>(target.param.get())
                                       : static_cast<CDocument*>(target.profiles[axis].get()),
                                   block.data(), axis, 0));
    };
    for (int a = 0; a < static_cast<int>(source.profiles.size()); ++a) {
        alter(PARAM_KIND_BASIC, source.param.get(), a);
        alter(PARAM_KIND_PROFILE, source.profiles[a].get(), a);
    }
    alter(PARAM_KIND_COMMON, source.common.get(), 0);
    ExpectCutLoadsKeepTitlesAndData(
        DocumentsOf(source), [&](CArchive& ar) { fs.Serialize(ar); }, DocumentsOf(target),
        [&](CArchive& ar) { ft.Serialize(ar); });
}

} // namespace testsupport
