// The registers a family's factory keeps: the module configurations the tool announces and
// the three kinds of documents it registers (basic parameters, common parameters, one
// positioning-data document per axis), each in order of arrival, and what every family does
// with them. Searches take the first match in that order and compare module names exactly.
// The registers own nothing: the tool creates and deletes configurations and documents.
//
// A document class offers GetModuleName, GetConfig, SetInterfacePtr(factory, config),
// UpdateModuleName, ReleaseParamMemory, Serialize and SerializeFileExportImport; the basic
// document's SetUpdateFlag takes (modified, axis-unit flag), the others' (modified); a
// profile document also GetProfileAxis and GetValidDataFlag().
#pragma once

#include <vector>

#include "AbstractParamInterface.h"
#include "ModuleConfig.h"
#include "foundation/FactoryRegistry.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "mfc/Document.h"
#include "mfc/Wnd.h"

namespace registry {

// The first view of a document when it is of class View, else NULL.
template <class View> View* FirstViewAs(CDocument* doc) {
    POSITION pos = doc->GetFirstViewPosition();
    CView* view = pos ? doc->GetNextView(pos) : nullptr;
    return view && view->IsKindOf(RUNTIME_CLASS(View)) ? static_cast<View*>(view) : nullptr;
}

template <class ParamDoc, class CommDoc, class ProfileDoc> class CFamilyDocuments {
  public:
    std::vector<CModuleConfig*> configs;
    std::vector<CommDoc*> commDocs;
    std::vector<ParamDoc*> paramDocs;
    std::vector<ProfileDoc*> profileDocs;

    void Clear() {
        configs.clear();
        commDocs.clear();
        paramDocs.clear();
        profileDocs.clear();
    }

    // Every document frees its data copies; then the registers are emptied.
    void ReleaseAll() {
        for (ParamDoc* d : paramDocs)
            d->ReleaseParamMemory();
        for (ProfileDoc* d : profileDocs)
            d->ReleaseParamMemory();
        for (CommDoc* d : commDocs)
            d->ReleaseParamMemory();
        Clear();
    }

    bool Empty() const {
        return configs.empty() && profileDocs.empty() && paramDocs.empty() && commDocs.empty();
    }

    void AddConfig(CModuleConfig* config) {
        if (config && !Contains(configs, config))
            configs.push_back(config);
    }

    // FALSE when no configuration is registered at all; otherwise TRUE, and the configuration
    // and its documents, if registered, are dropped from the registers.
    BOOL RemoveConfig(CModuleConfig* config) {
        if (configs.empty())
            return FALSE;
        auto it = std::find(configs.begin(), configs.end(), config);
        if (it == configs.end())
            return TRUE;
        configs.erase(it);
        const CString name = config->GetModuleBasicInfo()->GetName();
        RemoveBound(profileDocs, name, config);
        RemoveBound(paramDocs, name, config);
        RemoveBound(commDocs, name, config);
        return TRUE;
    }

    // A module the tool renamed: its documents take the new name and are bound again; a
    // profile document whose axis the module no longer has loses its window.
    template <class Factory> void Rebind(Factory* factory) {
        for (CModuleConfig* config : configs) {
            const CString prev = config->GetModuleBasicInfo()->GetPrevName();
            for (ProfileDoc* d : profileDocs) {
                if (d->GetModuleName() != prev || d->GetConfig() != config)
                    continue;
                d->UpdateModuleName();
                d->SetInterfacePtr(factory, config);
                if (static_cast<int>(d->GetProfileAxis()) + 1 > config->AxisNum) {
                    POSITION pos = d->GetFirstViewPosition();
                    if (CView* view = pos ? d->GetNextView(pos) : nullptr)
                        if (CWnd* frame = view->GetParentFrame())
                            frame->DestroyWindow();
                }
            }
            RebindEach(paramDocs, prev, config, factory);
            RebindEach(commDocs, prev, config, factory);
        }
    }

    enum class Registration { Done, WrongClass };

    // The tool registers a document it made under `kind`: a new one is appended and bound to
    // the factory and its module; one already registered is left as it is. A profile document
    // is then handed, on every registration, to `takeUnits` with the working axis record of its
    // axis in the module's first basic document bound to the same configuration (when there
    // is one). A document not of the kind's class registers nothing; another kind neither.
    template <class Factory, class TakeUnits>
    Registration Register(CDocument* doc, CModuleConfig* config, int axis, UINT kind, Factory* factory,
                          TakeUnits takeUnits) {
        const CString name = config ? config->GetModuleBasicInfo()->GetName() : CString();
        if (kind == PARAM_KIND_BASIC) {
            auto* d = dynamic_cast<ParamDoc*>(doc);
            if (d == nullptr)
                return Registration::WrongClass;
            if (!Contains(paramDocs, d)) {
                paramDocs.push_back(d);
                d->SetInterfacePtr(factory, config);
                d->SetModuleName(name);
            }
        } else if (kind == PARAM_KIND_COMMON) {
            auto* d = dynamic_cast<CommDoc*>(doc);
            if (d == nullptr)
                return Registration::WrongClass;
            if (!Contains(commDocs, d)) {
                commDocs.push_back(d);
                d->SetInterfacePtr(factory, config);
                d->SetModuleName(name);
            }
        } else if (kind == PARAM_KIND_PROFILE) {
            auto* d = dynamic_cast<ProfileDoc*>(doc);
            if (d == nullptr)
                return Registration::WrongClass;
            if (!Contains(profileDocs, d)) {
                profileDocs.push_back(d);
                // The axis first: registration builds the title, which names the axis.
                int profileAxis = axis;
                d->SetProfileAxis(profileAxis);
                d->SetInterfacePtr(factory, config);
                d->SetModuelName(name);
            }
            for (ParamDoc* p : paramDocs) {
                if (p->GetModuleName() != name || p->GetConfig() != config)
                    continue;
                auto* data = p->GetAxisParameterData();
                if (auto* record = data ? data->GetAxis(axis) : nullptr)
                    takeUnits(d, *record);
                break;
            }
        }
        return Registration::Done;
    }

    // SetModuleConfig: update 0 announces a configuration; any other value rebinds the
    // documents of renamed modules and redraws them through the factory's own interface.
    template <class Factory> BOOL SetConfig(Factory* factory, CModuleConfig* config, int update) {
        if (update == 0) {
            AddConfig(config);
            return TRUE;
        }
        factory->UpdateConfigInfo();
        factory->ReDrawUpdatedViews(REDRAW_PARAM_DOCS | REDRAW_PROFILE_DOCS | REDRAW_PROFILE_GRIDS);
        return TRUE;
    }

    // SetModuleConfig of a family whose drives move data: update 0 announces a configuration;
    // any other value renames the documents of the one configuration given (and moves its data)
    // or of all without one, then redraws `redraw` through the factory's own interface.
    template <class Factory>
    BOOL SetConfigSelected(Factory* factory, CModuleConfig* config, int update, DWORD redraw) {
        if (update == 0) {
            AddConfig(config);
            return TRUE;
        }
        if (config != nullptr)
            factory->UpdateSelectedConfigInfo(config);
        else
            factory->UpdateConfigInfo();
        factory->ReDrawUpdatedViews(redraw);
        return TRUE;
    }

    // ClearModuleConfig: `all` 1 releases everything through the factory's own interface.
    template <class Factory> BOOL ClearConfig(Factory* factory, CModuleConfig* config, int all) {
        if (all == 1) {
            factory->DeInitialize();
            return Empty();
        }
        return RemoveConfig(config);
    }

    CModuleConfig* FindConfig(const CString& name) const {
        for (CModuleConfig* c : configs)
            if (c->GetModuleBasicInfo()->GetName() == name)
                return c;
        return nullptr;
    }

    template <class Doc> static Doc* FirstOf(const std::vector<Doc*>& docs, const CString& name) {
        for (Doc* d : docs)
            if (d->GetModuleName() == name)
                return d;
        return nullptr;
    }

    // FALSE, with `out` untouched, when the register is empty; otherwise `out` holds the
    // module's documents in register order.
    template <class Doc>
    static BOOL ListOf(const std::vector<Doc*>& docs, const CString& name, std::vector<Doc*>& out) {
        if (docs.empty())
            return FALSE;
        out.clear();
        for (Doc* d : docs)
            if (d->GetModuleName() == name)
                out.push_back(d);
        return TRUE;
    }

    // The module's profile document `index` places after its first one, counted among the
    // module's own documents so that another module's never answers.
    ProfileDoc* NthProfile(const CString& name, UINT index) const {
        UINT n = 0;
        for (ProfileDoc* d : profileDocs) {
            if (d->GetModuleName() != name)
                continue;
            if (n == index)
                return d;
            ++n;
        }
        return nullptr;
    }

    // The module's first profile document of profile axis `axis`.
    ProfileDoc* ProfileOfAxis(const CString& name, int axis) const {
        for (ProfileDoc* d : profileDocs)
            if (static_cast<WORD>(d->GetProfileAxis()) == static_cast<WORD>(axis) &&
                d->GetModuleName() == name)
                return d;
        return nullptr;
    }

    // One (flag, axis) pair per axis below `axisLimit` of each basic document of the module,
    // one per profile document.
    void ValidInfo(const CString& name, UINT kind, int axisLimit, CValidInfoList& list) const {
        if (kind == PARAM_KIND_BASIC) {
            for (ParamDoc* d : paramDocs)
                if (d->GetModuleName() == name)
                    for (int axis = 0; axis < axisLimit; ++axis)
                        list.emplace_back(d->GetValidDataFlag(axis), axis);
        } else if (kind == PARAM_KIND_PROFILE) {
            for (ProfileDoc* d : profileDocs)
                if (d->GetModuleName() == name)
                    list.emplace_back(d->GetValidDataFlag(),
                                      static_cast<int>(static_cast<WORD>(d->GetProfileAxis())));
        }
    }

    // The tool's redraw flags. All eight hint bits make the basic views keep their current
    // cell (hint 1); a profile document's first view redraws its grid when it is a View.
    template <class View> void Redraw(DWORD flags) const {
        RedrawWith(flags, [](ProfileDoc* d) {
            if (View* view = FirstViewAs<View>(d))
                view->RedrawGridWindow();
        });
    }

    // The same, with the profile grids' redraw (0x08) handed to `redrawGrid` per profile document.
    template <class RedrawGrid> void RedrawWith(DWORD flags, RedrawGrid redrawGrid) const {
        LPARAM hint = 0;
        if ((flags & REDRAW_HINT_MASK) == REDRAW_HINT_MASK) {
            hint = 1;
            flags -= REDRAW_HINT_MASK;
        }
        if (flags & REDRAW_PARAM_DOCS)
            for (ParamDoc* d : paramDocs) {
                d->UpdateAllViews(nullptr, hint, nullptr);
                ClearParam(d);
            }
        if (flags & REDRAW_COMM_DOCS)
            for (CommDoc* d : commDocs) {
                d->UpdateAllViews(nullptr, 0, nullptr);
                ClearOther(d);
            }
        for (ProfileDoc* d : profileDocs) {
            if (flags & REDRAW_PROFILE_DOCS) {
                d->UpdateAllViews(nullptr, 0, nullptr);
                ClearOther(d);
            }
            if (flags & REDRAW_PROFILE_GRIDS)
                redrawGrid(d);
        }
    }

    // One unit word per axis of the module's first basic document, as `pack(record)` forms it
    // from the axis's working record; none without such a document or its data.
    template <class Pack> void ModuleUnits(const CString& name, std::vector<UINT>& units, Pack pack) const {
        units.clear();
        ParamDoc* d = FirstOf(paramDocs, name);
        auto* data = d ? d->GetAxisParameterData() : nullptr;
        if (data == nullptr)
            return;
        for (int axis = 0; axis < d->GetTotalAxisNum(); ++axis)
            if (auto* rec = data->GetAxis(axis))
                units.push_back(pack(*rec));
    }

    // Each (value, axis) pair reaches the working record of its axis in the module's first basic
    // document through `set(record, value)`; the document's views then redraw, data or not.
    template <class Set> void ShareData(const CString& name, const CSharedDataList& pairs, Set set) const {
        ParamDoc* d = FirstOf(paramDocs, name);
        if (d == nullptr)
            return;
        if (auto* data = d->GetAxisParameterData())
            for (const auto& [value, axis] : pairs)
                if (auto* rec = data->GetAxis(axis))
                    set(*rec, value);
        d->UpdateAllViews(nullptr, 0, nullptr);
    }

    CString Title(const CString& name, int axis, int kind) const {
        CDocument* d = nullptr;
        if (kind == PARAM_KIND_PROFILE)
            d = ProfileOfAxis(name, axis);
        else if (kind == PARAM_KIND_BASIC)
            d = FirstOf(paramDocs, name);
        else if (kind == PARAM_KIND_COMMON)
            d = FirstOf(commDocs, name);
        return d ? d->GetTitle() : CString();
    }

    // The project record: each document's title and data, basic documents first, then the
    // profile documents, then the common documents.
    void Serialize(CArchive& ar) const {
        SerializeEach(ar, paramDocs, ClearParam);
        SerializeEach(ar, profileDocs, ClearOther<ProfileDoc>);
        SerializeEach(ar, commDocs, ClearOther<CommDoc>);
        registry::WriteThrough(ar);
        ClearStored(ar, paramDocs, ClearParam);
        ClearStored(ar, profileDocs, ClearOther<ProfileDoc>);
        ClearStored(ar, commDocs, ClearOther<CommDoc>);
    }

    // The same record for the documents of one kind bound to `config`.
    void SerializeSelected(CModuleConfig* config, CArchive& ar, int kind) const {
        const auto run = [&](const auto& docs, auto clear) {
            SerializeEach(ar, docs, clear);
            registry::WriteThrough(ar);
            ClearStored(ar, docs, clear);
        };
        if (kind == PARAM_KIND_BASIC)
            run(OfConfig(paramDocs, config), ClearParam);
        else if (kind == PARAM_KIND_PROFILE)
            run(OfConfig(profileDocs, config), ClearOther<ProfileDoc>);
        else if (kind == PARAM_KIND_COMMON)
            run(OfConfig(commDocs, config), ClearOther<CommDoc>);
    }

    // Export or import of one document of the module.
    void ExportImport(CArchive& ar, const CString& name, int kind, int axis, int withType,
                      int version) const {
        const auto run = [&](auto* d, auto exchange, auto clear) {
            registry::ExportImportOne(ar, d, exchange, clear);
        };
        const auto onePlace = [&](auto* d) { d->SerializeFileExportImport(ar, axis, withType, version); };
        const auto whole = [&](auto* d) { d->SerializeFileExportImport(ar, withType, version); };
        if (kind == PARAM_KIND_BASIC)
            run(FirstOf(paramDocs, name), onePlace, ClearParam);
        else if (kind == PARAM_KIND_PROFILE)
            run(ProfileOfAxis(name, axis), whole, ClearOther<ProfileDoc>);
        else if (kind == PARAM_KIND_COMMON)
            run(FirstOf(commDocs, name), whole, ClearOther<CommDoc>);
    }

  private:
    template <class Doc, class Factory>
    static void RebindEach(const std::vector<Doc*>& docs, const CString& prev, CModuleConfig* config,
                           Factory* factory) {
        for (Doc* d : docs)
            if (d->GetModuleName() == prev && d->GetConfig() == config) {
                d->UpdateModuleName();
                d->SetInterfacePtr(factory, config);
            }
    }

    static void ClearParam(ParamDoc* d) { d->SetUpdateFlag(0, 1); }
    template <class Doc> static void ClearOther(Doc* d) { d->SetUpdateFlag(0); }

    // Loading clears each document as it is read. Storing clears none until every document is
    // written and the archive's buffer has reached the file, so that a store that fails
    // part-way leaves every document and edit bit as it was.
    template <class Doc, class ClearFn>
    static void SerializeEach(CArchive& ar, const std::vector<Doc*>& docs, ClearFn clear) {
        for (Doc* d : docs)
            SerializeWithTitle(ar, d, [&](Doc* p) {
                if (ar.IsLoading())
                    clear(p);
            });
    }
    template <class Doc, class ClearFn>
    static void ClearStored(CArchive& ar, const std::vector<Doc*>& docs, ClearFn clear) {
        if (ar.IsStoring())
            for (Doc* d : docs)
                clear(d);
    }
    template <class Doc>
    static std::vector<Doc*> OfConfig(const std::vector<Doc*>& docs, const CModuleConfig* config) {
        std::vector<Doc*> selected;
        for (Doc* d : docs)
            if (d->GetConfig() == config)
                selected.push_back(d);
        return selected;
    }
};

} // namespace registry
