// A motion module's axis groups as the Axis and Motion families handle them: the tool creates
// the document, the Motion factory registers it, a family adds a group when the user asks for
// one, and the Motion factory moves the groups' blocks to and from the module and verifies them.
// Free of GoogleTest, so that the host program runs the same steps.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "ModuleConfig.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"

namespace testsupport {

// The two blocks of one group, as the module holds them.
struct AxisGroupBlocks {
    std::vector<BYTE> group;  // kind 7, 48 bytes
    std::vector<BYTE> coordi; // kind 8, 272 bytes
};

class AxisGroupModule {
  public:
    static constexpr size_t kGroupBlockSize = sizeof(StructAxisGroupParam);
    static constexpr size_t kCoordiBlockSize = sizeof(StructAxisCoordinateParam);

    AxisGroupModule(const char* name, int version) {
        config.GetModuleBasicInfo()->SetName(name);
        config.GetModuleBasicInfo()->SetVersion(version);
        config.SetMotionModule(TRUE);
        doc.reset(
            static_cast<CAxisGroupParameterDoc*>(RUNTIME_CLASS(CAxisGroupParameterDoc)->CreateObject()));
        Register(*doc);
    }
    ~AxisGroupModule() { config.SetAxisGroupDoc(nullptr); }
    AxisGroupModule(const AxisGroupModule&) = delete;
    AxisGroupModule& operator=(const AxisGroupModule&) = delete;

    // As the Motion factory registers a document, and the tool records it.
    void Register(CAxisGroupParameterDoc& d) {
        d.SetInterfacePtr(nullptr, &config);
        d.SetModuleName(config.GetModuleBasicInfo()->GetName());
        config.SetAxisGroupDoc(&d);
    }

    CAxisGroupManager& Groups() const { return *doc->GetAxisGroupData(); }

    // A new group under the lowest free number; NULL, with nothing added, when none is free.
    CAxisGroupParam* AddGroup() {
        const int number = Groups().GetPasteGroupNo();
        if (number == AXIS_GROUP_NONE)
            return nullptr;
        auto group = std::make_unique<CAxisGroupParam>();
        group->SetGroupIndex(number);
        if (!Groups().AddGroup(group.get()))
            return nullptr;
        return group.release();
    }

    // Each group's two blocks, copied out at once since every pack reuses one buffer.
    std::vector<AxisGroupBlocks> Download() const {
        std::vector<AxisGroupBlocks> blocks;
        for (int i = 0; i < Groups().GetGroupCount(); ++i) {
            const CAxisGroupParam* group = Groups().GetGroupData(i);
            AxisGroupBlocks b;
            b.group = Bytes(static_cast<StructAxisGroupParam*>(*group)->bytes, kGroupBlockSize);
            b.coordi =
                Bytes(static_cast<StructAxisCoordinateParam*>(*group->GetAxisGroupCoordiParam())->bytes,
                      kCoordiBlockSize);
            blocks.push_back(std::move(b));
        }
        return blocks;
    }

    // One group read back: a valid group replaces the one of its name, then its coordinates
    // are copied into it. False when a block has the wrong size or the group is not valid.
    bool Upload(const AxisGroupBlocks& blocks) {
        if (blocks.group.size() != kGroupBlockSize || blocks.coordi.size() != kCoordiBlockSize)
            return false;
        auto group = ReadGroup(blocks);
        if (!group->IsValidAxisGroup())
            return false;
        Groups().DelGroupWithName(group->GetName());
        if (!Groups().AddGroup(group.get()))
            return false;
        group.release();
        return true;
    }

    // The verify report of every group the module sent that the project has, project first.
    std::vector<CString> Verify(const std::vector<AxisGroupBlocks>& module) const {
        std::vector<CString> lines;
        for (const AxisGroupBlocks& blocks : module) {
            if (blocks.group.size() != kGroupBlockSize || blocks.coordi.size() != kCoordiBlockSize)
                continue;
            auto temporary = ReadGroup(blocks);
            CAxisGroupParam* project = Groups().GetGroupDataFromGroupCount(temporary->GetGroupIndex());
            if (project != nullptr)
                project->Compare(temporary->GetGroupIndex(), temporary.get(), lines);
        }
        return lines;
    }

    CModuleConfig config;
    std::unique_ptr<CAxisGroupParameterDoc> doc;

  private:
    static std::vector<BYTE> Bytes(const BYTE* from, size_t n) { return std::vector<BYTE>(from, from + n); }

    static std::unique_ptr<CAxisGroupParam> ReadGroup(const AxisGroupBlocks& blocks) {
        StructAxisGroupParam g;
        std::memcpy(g.bytes, blocks.group.data(), kGroupBlockSize);
        auto group = std::make_unique<CAxisGroupParam>(&g);
        StructAxisCoordinateParam c;
        std::memcpy(c.bytes, blocks.coordi.data(), kCoordiBlockSize);
        const CAxisGroupCoordiParam coordi(&c);
        group->GetAxisGroupCoordiParam()->Copy(coordi);
        return group;
    }
};

} // namespace testsupport
