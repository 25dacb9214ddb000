// A small host: loads the library the way the tool does and runs its main roads.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <exception>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "AxisGroupModuleFixture.h"
#include "AxisModuleFixture.h"
#include "LumoModuleFixture.h"
#include "MotionModuleFixture.h"
#include "RivoModuleFixture.h"
#include "TovanDuzozEvad.h"
#include "TovanDuzozEvadVersion.h"
#include "activex/XYPlotControl.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/data/AxisProfileData.h"
#include "axis/data/AxisProfileStepData.h"
#include "axis/dialogs/CINSimTabDlg.h"
#include "axis/dialogs/SimulationDlg.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "axis/grids/ComParamGridWnd.h"
#include "axis/grids/ProfileGridWnd.h"
#include "axis/views/AxisBasicParamView.h"
#include "axis/views/AxisComParamView.h"
#include "axis/views/AxisProfileView.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "foundation/FormatCheck.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "lumo/views/LumoAxisBasicParamView.h"
#include "mfc/MessageBox.h"
#include "motion/grids/MotionComParamGridWnd.h"
#include "motion/grids/MotionPositionDataGridWnd.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoAxisProfileStepData.h"
#include "rivo/data/RivoCommonParam.h"
#include "rivo/dialogs/ProfileSimTabDlg.h"
#include "rivo/dialogs/RivoCINSimTabDlg.h"
#include "rivo/dialogs/RivoSimulationDlg.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"
#include "rivo/grids/RivoCommParamGridWnd.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"
#include "rivo/views/RivoBasicParamView.h"
#include "rivo/views/RivoCommParamView.h"
#include "rivo/views/RivoProfileDataView.h"
#include "tabwnd/SECTabWndBase.h"
#include "testing/GridDriver.h"
#include "testing/PrintedPage.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

namespace fs = std::filesystem;
using testsupport::AxisModule;
using testsupport::LumoModule;
using testsupport::MotionModule;
using testsupport::RivoModule;

constexpr const char* kProgram = "tovan-host";
constexpr const char* kResourceData = "TovanDuzozEvadRes.res";
// For both settings an empty value counts as unset: CheckResourceData skips its folder comparison
// when the text is empty, and NemboSampleFolder falls back to the built-in sample folder.
constexpr const char* kResourceSetting = "TOVAN_RESOURCE_DIR";
constexpr const char* kNemboSetting = "TOVAN_NEMBO_DIR";
// CheckNemboFolder looks for these two names before a road runs, and RunRivoRoad joins the same
// two to the folder when it imports. A third sample would have to be added to both, or its absence
// would only show up in the middle of the road as a file error.
constexpr const char* kNemboWithTrailer = "with-trailer.nmb";
constexpr const char* kNemboWithoutTrailer = "without-trailer.nmb";
// The resource texts of a verify report's header as the Motion factory writes it for a group.
constexpr UINT kHeaderNamedText = 19405;
// GroupReportHeader fills this text with the group number padded to two characters, then puts the
// result after the module name and a colon.
constexpr UINT kGroupNameText = 19222;

// The numbers are repeated in words in kHelpTail, so the two have to change together. A road
// returns kExitDone or kExitCheckFailed; the file error comes from a thrown FileFailure, and the
// remaining values are decided before any road starts.
enum ExitCode {
    kExitDone = 0,
    kExitCheckFailed = 1,
    kExitUsage = 2,
    kExitFolderRefused = 3,
    kExitLibraryMissing = 4,
    kExitFileError = 5,
};

// UsageError prints this on stderr after naming the problem, and Help opens with it on stdout.
constexpr const char* kUsage = "usage: tovan-host [--help] [--version] [--] FOLDER";

// What follows the roads in the help.
constexpr const char* kHelpTail = R"(
FOLDER  where the files go; created with its parents when missing. It must be a writable
        folder; nothing is written when it is refused.

options:
  -h, --help   print this text and exit
  --version    print the version and exit
  --           end of options (a FOLDER that begins with '-' follows it)

environment (checked before any road runs):
  TOVAN_RESOURCE_DIR  the folder to take TovanDuzozEvadRes.res from; it must hold the file
  TOVAN_NEMBO_DIR     the folder of the Nembo sample files (with-trailer.nmb,
                      without-trailer.nmb); the tree's samples/nembo when unset

exit status:
  0  the roads ran and every check held
  1  a road ran and a check failed
  2  the command line was wrong
  3  the output folder was refused
  4  the library, its resource data or a setting was refused
  5  a file could not be written or read
)";

// Every file a road writes, as its path, so that a road can be held to the files its help names.
std::vector<std::string>& FilesWritten() {
    // One list is shared by the whole process. WriteFile, WritePicture, SaveAndLoad and
    // RunAxisGroupRoad add a path once the file is complete, Run empties the list before each
    // road, and CheckFilesWritten reads it afterwards. Code that writes a file by another way has
    // to add the path itself, or the road is reported as not having written it.
    static std::vector<std::string> files;
    return files;
}

// A file or archive error, already put in words with the path it concerns.
struct FileFailure {
    // The text is a whole sentence part, ready for Run to print after the program name, for
    // example: cannot read block file 'out/LUMO_A-common.blk': file not found.
    std::string text;
};

// Run makes one of these before it attaches the library and hangs the main window on it, because
// the library looks for an application object when it is initialised and reports whether it found
// one.
class CHostApp : public CWinApp {
  public:
    CHostApp() : CWinApp("Tovan") {}
};

// Turns the cause of a CFileException into the last part of OnFile's message. The default branch
// takes any cause without a case of its own, so the message has a reason even then.
const char* FileCauseName(int cause) {
    switch (cause) {
    case CFileException::none:
        return "no error";
    case CFileException::fileNotFound:
        return "file not found";
    case CFileException::badPath:
        return "bad path";
    case CFileException::tooManyOpenFiles:
        return "too many open files";
    case CFileException::accessDenied:
        return "access denied";
    case CFileException::invalidFile:
        return "invalid file";
    case CFileException::removeCurrentDir:
        return "cannot remove the current folder";
    case CFileException::directoryFull:
        return "folder full";
    case CFileException::badSeek:
        return "seek failed";
    case CFileException::hardIO:
        return "hardware I/O error";
    case CFileException::sharingViolation:
        return "sharing violation";
    case CFileException::lockViolation:
        return "lock violation";
    case CFileException::diskFull:
        return "disk full";
    case CFileException::endOfFile:
        return "end of file";
    default:
        return "file error";
    }
}

// Does for archive errors what FileCauseName does for file errors. The two stay apart because the
// cause numbers belong to different enumerations, and the same number can mean different things in
// each.
const char* ArchiveCauseName(int cause) {
    switch (cause) {
    case CArchiveException::none:
        return "no error";
    case CArchiveException::readOnly:
        return "archive is read-only";
    case CArchiveException::endOfFile:
        return "end of file";
    case CArchiveException::writeOnly:
        return "archive is write-only";
    case CArchiveException::badIndex:
        return "bad object index";
    case CArchiveException::badClass:
        return "unexpected object class";
    case CArchiveException::badSchema:
        return "unexpected data version";
    default:
        return "archive error";
    }
}

// Runs `work` on the file at `path`; a file or archive error leaves as a FileFailure that says
// what was being done, to which path, and why.
template <class Work>
auto OnFile(const char* action, const std::string& path, Work work) -> decltype(work()) {
    // The lambda's result is passed straight through, and returning a void call is valid in a
    // template, so readers and writers can use the same wrapper. Exceptions of other types are not
    // caught here: they go on past Run, which takes only FileFailure, and end up in main.
    try {
        return work();
    } catch (const CFileException& e) {
        std::string text = std::string("cannot ") + action + " '" + path + "': " + FileCauseName(e.m_cause);
        // The system's own reason is added only for a positive error number. ReadFile raises its
        // short-read error with -1, so that message stops after "end of file" instead of giving
        // strerror a number that means nothing.
        if (e.m_lOsError > 0)
            text += std::string(" (") + std::strerror(static_cast<int>(e.m_lOsError)) + ")";
        throw FileFailure{text};
    } catch (const CArchiveException& e) {
        // An archive exception carries no system error number in this message, so the cause name
        // is all the reason given. Both forms leave as the same type, which is why Run needs a
        // single handler.
        throw FileFailure{std::string("cannot ") + action + " '" + path +
                          "': " + ArchiveCauseName(e.m_cause)};
    }
}

// The record tells which form it has by its own size field: the full structure size means the
// extended form, and any other size is reported as basic.
const char* VersionRecordKind(const OSVERSIONINFOEXW* info) {
    return info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW) ? "extended" : "basic";
}

// What the tool knows of a module before it creates its documents.
struct ModuleSpec {
    // These four values go to the module's constructor in this order. The same list builds the
    // edited project and the fresh ones it is compared with, so both sides have the same modules
    // in the same positions.
    const char* name;
    int axes;
    WORD type;
    int version;
};

// A family's modules, registered with a factory of their own.
template <class Factory, class Module> struct FamilyProject {
    // The factory is declared before the modules, so it is constructed first and destroyed last;
    // the modules registered with it are gone before it goes.
    Factory factory;
    // The roads drive the factory through this abstract interface, as a caller that knows no
    // family would. Only code that needs something of the concrete class, such as the simulation
    // dialog, is handed the factory itself.
    CAbstractParamInterface& tool = factory;
    std::vector<std::unique_ptr<Module>> modules;

    // Each module is set up with its profile step before it is registered, so the factory meets a
    // finished configuration. The modules are held by pointer, so a registered module keeps its
    // address while the vector grows.
    explicit FamilyProject(const std::vector<ModuleSpec>& specs) {
        for (const ModuleSpec& spec : specs) {
            modules.push_back(std::make_unique<Module>(spec.name, spec.axes, spec.type, spec.version));
            modules.back()->config.GetModuleBasicInfo()->SetProfileStep(400);
            modules.back()->Register(tool);
        }
    }
    // The destructor's body runs before any member is destroyed, so the factory is told to clear
    // its configurations while the modules and their documents still exist. Leaving this to the
    // members' own destructors would take the modules away from under a factory that still had
    // them registered.
    ~FamilyProject() { tool.ClearModuleConfig(nullptr, 1); }
    // Copying is ruled out because a copied reference member would go on referring to the source's
    // factory, not to the copy's own.
    FamilyProject(const FamilyProject&) = delete;
    FamilyProject& operator=(const FamilyProject&) = delete;

    // The index is the position in the list of specs and is not range-checked.
    Module& operator[](size_t i) { return *modules[i]; }
};

// Every document of a module with the kind and axis the tool transfers it under.
struct Transfer {
    // The kind and the document together give the block's size, and the axis picks the part of a
    // document that holds several. The name becomes the file name before ".blk", so it must be
    // unique within a project and match the names in Roads().
    UINT kind;
    CDocument* doc;
    int axis;
    std::string name;
};

// Axis parameters sit in one document and are told apart by the axis index, while each profile has
// a document of its own and is transferred under axis 0. File names count from 1: axis 0 of LUMO_A
// gives "LUMO_A-basic-1", and its second profile "LUMO_A-profile-2".
template <class Module> std::vector<Transfer> Transfers(Module& m) {
    std::vector<Transfer> t;
    const std::string n = m.Name().str();
    for (int a = 0; a < m.config.AxisNum; ++a)
        t.push_back({PARAM_KIND_BASIC, m.param.get(), a, n + "-basic-" + std::to_string(a + 1)});
    t.push_back({PARAM_KIND_COMMON, m.common.get(), 0, n + "-common"});
    for (size_t a = 0; a < m.profiles.size(); ++a)
        t.push_back({PARAM_KIND_PROFILE, m.profiles[a].get(), 0, n + "-profile-" + std::to_string(a + 1)});
    return t;
}

// A Motion module's blocks: each axis, common, the two blocks of each group the road adds
// (the group before its coordinates, which only a held group takes), the position table.
constexpr int kMotionGroups = 2;
std::vector<Transfer> Transfers(MotionModule& m) {
    // This plain function is preferred to the template for a Motion module. It has to stay above
    // the templates that call Transfers, because their lookup at the point of definition would
    // otherwise find just the general form, which expects profile documents.
    std::vector<Transfer> t;
    const std::string n = m.Name().str();
    for (int a = 0; a < m.config.AxisNum; ++a)
        t.push_back({PARAM_KIND_BASIC, m.param.get(), a, n + "-basic-" + std::to_string(a + 1)});
    t.push_back({PARAM_KIND_COMMON, m.common.get(), 0, n + "-common"});
    // The loop counts to the constant and not to the groups the module holds. A fresh project for
    // the upload has been given no groups yet, so counting its own would leave out the very blocks
    // that are to bring them.
    for (int g = 0; g < kMotionGroups; ++g) {
        const std::string group = n + "-group-" + std::to_string(g + 1);
        // A group and its coordinates come from the same document under the same group index and
        // differ only in the kind. For the first group of MOTION_A the files are
        // MOTION_A-group-1.blk and MOTION_A-group-1-coordi.blk.
        t.push_back({PARAM_KIND_AXIS_GROUP, m.groups.get(), g, group});
        t.push_back({PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(), g, group + "-coordi"});
    }
    t.push_back({PARAM_KIND_POSITION_DATA, m.positions.get(), 0, n + "-positions"});
    return t;
}

// Asks every document of the module, so one that was left modified is enough to make the answer
// true. SaveAndLoad uses it on a project just loaded, where a modified document counts as a
// failure.
template <class Module> bool AnyModified(Module& m) {
    bool modified = m.param->IsModified() || m.common->IsModified();
    for (auto& pr : m.profiles)
        modified |= pr->IsModified();
    return modified;
}
// The Motion form asks the axis-group and position documents in place of the profiles. Like the
// Transfers overload, it must be declared before SaveAndLoad for that template to find it.
bool AnyModified(MotionModule& m) {
    return m.param->IsModified() || m.common->IsModified() || m.groups->IsModified() ||
           m.positions->IsModified();
}

// The buffer is sized by what the factory says this kind of document needs, then filled in place.
// A refused request is returned as an empty vector, so callers tell failure by emptiness and need
// no second result.
std::vector<BYTE> Download(CAbstractParamInterface& f, const Transfer& t) {
    std::vector<BYTE> block(static_cast<size_t>(f.GetParamSize(t.kind, t.doc)));
    if (!f.GetPLCParam(t.kind, t.doc, block.data(), t.axis, 0))
        block.clear();
    return block;
}

void WriteFile(const std::string& path, const std::vector<BYTE>& bytes) {
    // The file is closed inside the wrapped work, so an error raised on closing is reported with
    // the path like one raised on writing. The path is recorded only after the work has returned:
    // a write that threw never counts as a written file.
    OnFile("write block file", path, [&] {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
    });
    FilesWritten().push_back(path);
}

// The text goes out byte for byte, with no line-end translation and no terminating zero.
void WriteText(const std::string& path, const std::string& text) {
    WriteFile(path, std::vector<BYTE>(text.begin(), text.end()));
}

// Reads the whole file in one piece and demands every byte its length promised. A shorter read is
// raised as an end-of-file error inside the wrapped work, so it too gets the path. An empty file
// gives an empty vector, which UploadAll then turns down by its size.
std::vector<BYTE> ReadFile(const std::string& path) {
    return OnFile("read block file", path, [&] {
        CFile file(path.c_str(), CFile::modeRead);
        std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
        if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
            AfxThrowFileException(CFileException::endOfFile, -1, path.c_str());
        return bytes;
    });
}

// The project's every block, for comparing two projects.
template <class Project> std::vector<std::vector<BYTE>> AllBlocks(Project& p) {
    // The order is that of the modules and, within each, of Transfers, so two projects built from
    // the same specs can be compared position by position. A block that could not be obtained
    // keeps its place as an empty entry.
    std::vector<std::vector<BYTE>> blocks;
    for (auto& m : p.modules)
        for (const auto& t : Transfers(*m))
            blocks.push_back(Download(p.tool, t));
    return blocks;
}

// Every block of every module into a block file of its own; false when one gave no block.
template <class Project> bool DownloadAll(Project& p, const std::string& outDir) {
    // Stops at the first block the factory does not give, leaving the files written up to then.
    // The later steps depend on a complete set: UploadAll and VerifyBasic read these files back by
    // the same names.
    int files = 0;
    for (auto& m : p.modules)
        for (const auto& t : Transfers(*m)) {
            const auto block = Download(p.tool, t);
            if (block.empty()) {
                std::printf("Download of %s failed.\n", t.name.c_str());
                return false;
            }
            WriteFile(outDir + "/" + t.name + ".blk", block);
            ++files;
        }
    std::printf("Downloaded %d blocks into %s.\n", files, outDir.c_str());
    return true;
}

// The block files back into a fresh project's documents, then the tool's redraw.
template <class Project> bool UploadAll(Project& p, const std::string& outDir) {
    // The documents must come from the same specs as the ones downloaded, since the file names are
    // rebuilt from the module names and axes. Blocks go in by the order of Transfers, which puts a
    // group ahead of its coordinates.
    for (auto& m : p.modules)
        for (const auto& t : Transfers(*m)) {
            auto block = ReadFile(outDir + "/" + t.name + ".blk");
            // The size is compared before the block is handed over, because SetPLCParam gets a
            // bare pointer and no length. A file cut short or grown would otherwise be read past
            // its end or misread.
            if (block.size() != static_cast<size_t>(p.tool.GetParamSize(t.kind, t.doc)) ||
                !p.tool.SetPLCParam(t.kind, t.doc, block.data(), t.axis, 0)) {
                std::printf("Upload of %s failed.\n", t.name.c_str());
                return false;
            }
        }
    // The redraw comes once, after all blocks are in, and names every kind of document the
    // families have, so one call serves projects with and without groups or positions.
    p.tool.ReDrawUpdatedViews(REDRAW_COMM_DOCS | REDRAW_PARAM_DOCS | REDRAW_PROFILE_DOCS |
                              REDRAW_AXIS_GROUP_DOCS | REDRAW_POSITION_DOCS);
    return true;
}

// Every block down into files and up into a fresh project of the same modules; true when
// every block came back equal.
template <class Project>
bool TransferRound(Project& edited, const std::vector<ModuleSpec>& specs, const std::string& outDir) {
    if (!DownloadAll(edited, outDir))
        return false;
    // The fresh project exists only within this function and is unregistered again on return. The
    // block files stay in the folder for a later VerifyBasic, so the edits that verify is to find
    // must be made after this round.
    Project uploaded(specs);
    if (!UploadAll(uploaded, outDir))
        return false;
    // The comparison downloads both projects anew and does not use the files, so it tests what the
    // documents hold after the upload and not merely that the files were read properly.
    const bool same = AllBlocks(edited) == AllBlocks(uploaded);
    std::printf("Uploaded into a fresh project: %s.\n", same ? "every block equal" : "BLOCKS DIFFER");
    return same;
}

// The module's blocks of the kinds given (basic parameters unless told) against the blocks
// read back, the report printed; the number of difference lines.
template <class Project, class Module>
int VerifyBasic(Project& p, Module& m, const std::string& outDir, const char* what,
                const std::vector<UINT>& kinds = {PARAM_KIND_BASIC}) {
    // One report is passed to every Verify call and printed after the loop, so the lines of
    // several blocks come out as one listing. The blocks must already be on disk from
    // TransferRound; a missing one leaves as a FileFailure.
    std::vector<CString> report;
    for (const auto& t : Transfers(m)) {
        if (std::find(kinds.begin(), kinds.end(), t.kind) == kinds.end())
            continue;
        auto block = ReadFile(outDir + "/" + t.name + ".blk");
        p.tool.Verify(t.kind, t.doc, block.data(), t.axis, 0, report, "PLC");
    }
    std::printf("Verify of %s after %s:\n", m.Name().GetString(), what);
    std::printf(
        "  (each difference reads: label, the project's value vs. the module's value from its block)\n");
    int differing = 0;
    for (const CString& line : report) {
        std::printf("  | %s\n", line.GetString());
        // A line counts as a difference only if it begins with a tab; header lines are printed but
        // not counted. With two headers and one tabbed line under each, four lines are printed and
        // 2 is returned.
        differing += line.Find("\t") == 0 ? 1 : 0;
    }
    return differing;
}

// Saves the project, loads it into freshly registered documents and compares; true when
// nothing changed and no document is left modified.
template <class Project>
bool SaveAndLoad(Project& edited, const std::vector<ModuleSpec>& specs, const std::string& path) {
    // The archive is closed before the file, because it buffers what it stores and has to pass the
    // rest on while the file is still open. When loading, the same order comes from the
    // declarations: the archive is declared last and so destroyed first.
    OnFile("save project", path, [&] {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        edited.tool.Serialize(ar);
        ar.Close();
        file.Close();
    });
    FilesWritten().push_back(path);
    Project loaded(specs);
    OnFile("load project", path, [&] {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        loaded.tool.Serialize(ar);
    });
    // The files alone are not compared: both projects are turned into blocks again, so data that
    // was lost on saving or misread on loading shows as a differing block.
    const bool same = AllBlocks(edited) == AllBlocks(loaded);
    bool anyModified = false;
    // Only the loaded project is asked. The edited one may well be modified at this point, since
    // its edits were made through the update flags and the grid.
    for (auto& m : loaded.modules)
        anyModified |= AnyModified(*m);
    std::printf("Saved %s and loaded it back: %s, %s.\n", path.c_str(),
                same ? "nothing changed" : "DATA CHANGED",
                anyModified ? "SOME DOCUMENT MODIFIED" : "no document modified");
    return same && !anyModified;
}

using LumoProject = FamilyProject<CLumoDuzozEvadModuleFactory, LumoModule>;
// LUMO_A and LUMO_B appear as {A,B} in the file names listed in Roads(). A renamed or added module
// needs its entry there, or CheckFilesWritten fails the road.
const std::vector<ModuleSpec> kLumoModules = {{"LUMO_A", 4, 13, 0x317}, {"LUMO_B", 2, 256, 0x455}};

// A view of the document, opened as the tool opens it but on no screen. The view leaves the
// document when it goes.
template <class View> struct OpenView {
    CDocument* doc;
    // The view is made through its runtime class, as a framework that knows only the class would
    // make it, and the result is cast to the type asked for. The pointer owns the view for as long
    // as this object lives.
    std::unique_ptr<View> view{static_cast<View*>(RUNTIME_CLASS(View)->CreateObject())};
    // The order is fixed: the window must exist before the view fills its grid, and the view must
    // be attached to its document before OnInitialUpdate, which draws its content from that
    // document.
    explicit OpenView(CDocument* d) : doc(d) {
        view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1);
        doc->AddView(view.get());
        view->OnInitialUpdate();
    }
    // The view is taken off the document in the body, before the pointer deletes it, so the
    // document does not keep the address of a deleted view. The document itself must outlive this
    // object.
    ~OpenView() { doc->RemoveView(view.get()); }
    OpenView(const OpenView&) = delete;
    OpenView& operator=(const OpenView&) = delete;
};

// A user's edit through the basic view's grid: `text` typed into `row` of axis 1's column.
template <class View, class Module, class Stored>
bool EditInBasicView(Module& module, ROWCOL row, const char* text, const char* what, Stored stored) {
    // The view lives until the function returns, so the checks below are made while it is still
    // attached. The driver refers to the view's grid and is destroyed before it, being declared
    // after it.
    OpenView<View> open(module.param.get());
    simuser::CGridDriver user(*open.view->GetGrid());
    // Column 2 holds axis 1, so an axis is found one column beyond its own number.
    user.EnterText(row, 2, text);
    // Both the stored value and the document's modified state are required. The value is looked up
    // through the caller's function, because each family names its acceleration time differently.
    const bool edited = stored(module) && module.param->IsModified();
    std::printf("Typed %s into the basic view's grid at %s: %s.\n", text, what,
                edited ? "stored, document modified" : "NOT STORED");
    return edited;
}

// A printed page written twice: as the page a person reads (`stem`.txt) and as its texts one a
// line in the order they were drawn (`stem`-texts.txt). Says so after `what`; the number of texts.
int WritePrintedPage(const CDC& printer, const std::string& stem, const std::string& what) {
    // The texts are kept in a variable because they are both written out and counted; each ends in
    // a line break, so the number of breaks is the number of texts. The stem carries the folder,
    // so "out/LUMO_A-basic-page1" gives LUMO_A-basic-page1.txt and LUMO_A-basic-page1-texts.txt in
    // "out".
    const std::string texts = simuser::PrintedTexts(printer);
    WriteText(stem + ".txt", simuser::ReadPrintedPage(printer));
    WriteText(stem + "-texts.txt", texts);
    const int count = static_cast<int>(std::count(texts.begin(), texts.end(), '\n'));
    std::printf("%s: %d texts, written to %s.txt (one text a line in %s-texts.txt).\n", what.c_str(), count,
                stem.c_str(), stem.c_str());
    return count;
}

// Page 1 of a module's basic parameters printed into files.
template <class Module> bool PrintBasicPage1(Module& module, int axes, const std::string& outDir) {
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    info.m_nCurPage = 1;
    // The last argument has one bit for each axis, lowest first: four axes give (1 << 4) - 1 =
    // 0xF, three give 0x7 and eight give 0xFF. The number of axes must stay below 32 for the shift
    // to be defined. The pages are counted first, then page 1 is drawn, then printing is ended.
    const int pages = module.param->GetPageCount(&printer, &info, 0, (1u << axes) - 1);
    module.param->DoPrint(&printer, &info, 0);
    module.param->EndPrint(&printer, &info);
    const std::string name = module.Name().str();
    const int texts = WritePrintedPage(printer, outDir + "/" + name + "-basic-page1",
                                       "Printed page 1 of " + std::to_string(pages) + " of " + name +
                                           "'s basic parameters");
    // A page count alone would not show that anything was drawn, so at least one text on the page
    // is required as well.
    return pages > 0 && texts > 0;
}

// The edits come first and the blocks go to files next; only then is a value changed again for the
// verify to find. The grid edit, the printing and the saving follow, so the saved project holds
// the later values. Each result is kept and combined at the end, so a failed check does not stop
// the steps after it.
int RunLumoRoad(const std::string& outDir) {
    std::printf("\n== Lumo modules ==\n");
    LumoProject edited(kLumoModules);
    std::printf("Registered %s (4 axes) and %s (2 axes, module type 256).\n", "LUMO_A", "LUMO_B");

    // Some edits, as a user makes them in the grids.
    edited[0].Axis(0)->SetUnit(1);
    // The setters change the data directly, without a grid or a view in between, so the document
    // is told through SetUpdateFlag once its values are set. The common and profile documents
    // below are treated the same way.
    edited[0].Axis(0)->SetBiasSpeed(150);
    edited[0].Axis(2)->SetSpeedLimit(150000);
    edited[0].param->SetUpdateFlag(1, 1);
    edited[1].common->GetAxisCommParameter()->SetCommonChoice6(1);
    edited[1].common->SetUpdateFlag(1);
    edited[1].profiles[1]->GetAxisProfileData()->GetStep(0)->SetPosition(12345);
    edited[1].profiles[1]->GetAxisProfileData()->GetStep(0)->SetSpeed(5000);
    edited[1].profiles[1]->SetUpdateFlag(1);

    const bool same = TransferRound(edited, kLumoModules, outDir);

    // The block file written a moment ago still holds 150000 while the project now says 120000, so
    // the verify of axis 3 has a difference to report.
    edited[0].Axis(2)->SetSpeedLimit(120000);
    VerifyBasic(edited, edited[0], outDir, "a change of axis 3's speed limit");

    // Row 9 is the first acceleration time.
    const bool typed = EditInBasicView<CLumoAxisBasicParamView>(
        edited[0], 9, "750", "the first acceleration time of axis 1",
        [](LumoModule& m) { return m.Axis(0)->GetAccTime(0) == 750; });
    // The page is printed only after a successful edit, so it shows the typed value. If the edit
    // fails, the two page files are not written, and CheckFilesWritten reports them as well.
    const bool editedAndPrinted = typed && PrintBasicPage1(edited[0], 4, outDir);
    const bool loadedSame = SaveAndLoad(edited, kLumoModules, outDir + "/project.tvp");
    return same && loadedSame && editedAndPrinted ? kExitDone : kExitCheckFailed;
}

using RivoProject = FamilyProject<CRivoDuzozEvadModuleFactory, RivoModule>;
const std::vector<ModuleSpec> kRivoModules = {{"RIVO_A", 3, 6, 0x300}, {"RIVO_B", 2, 7, 0x300}};

// The folder of the Nembo sample files: TOVAN_NEMBO_DIR, else the tree's samples.
std::string NemboSampleFolder() {
    // The pointer is tested before its first character, so an unset variable is not dereferenced,
    // and an empty one falls through to the built-in folder.
    const char* setting = std::getenv(kNemboSetting);
    return setting && *setting ? setting : TOVAN_NEMBO_SAMPLES;
}

// A Nembo file imported into a fresh module as the tool does it (the tool opens the file and
// hands the factory its handle), then what the module received, listed.
bool ImportNembo(const std::string& path, const ModuleSpec& spec) {
    // The module gets a project of its own, so an import cannot be confused with data the road
    // edited before. The axis number in the spec must suit the sample, since it is compared with
    // what the import leaves.
    RivoProject project({spec});
    RivoModule& m = project[0];
    HANDLE h = CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    // The system's reason is read from errno directly after the failed open, before another call
    // can overwrite it. The exception ends the whole run as a file error, whereas a file the
    // factory turns down only fails the check.
    if (h == INVALID_HANDLE_VALUE)
        throw FileFailure{"cannot open Nembo file '" + path + "': " + std::strerror(errno)};
    void* file = h;
    UINT reference = 0;
    // A refusal is recognised by the message box it puts up, so boxes left by earlier steps are
    // cleared first; an old one would make a good import look refused.
    afxstandin::ClearMessageBoxes();
    project.tool.SerializeForConvertNemboFile(file, spec.name, reference);
    // The handle is closed before the outcome is looked at, so the accepted and the refused import
    // both release it.
    CloseHandle(h);
    if (!afxstandin::GetShownMessageBoxes().empty()) {
        std::printf("Import of %s refused: %s\n", path.c_str(),
                    afxstandin::GetShownMessageBoxes().front().text.GetString());
        return false;
    }
    std::printf("Imported %s into %s (%d axes):\n", path.c_str(), spec.name, spec.axes);
    // The loop runs over the axes the document holds after the import and not over those asked
    // for. If the two differ, the listing shows what really arrived, and the comparison at the end
    // makes the import fail.
    for (int a = 0; a < m.param->GetAxisParameterData()->GetAxisNum(); ++a) {
        const CRivoAxisBasicParam* axis = m.Axis(a);
        std::printf("  axis %d: unit %u, %u pulses and %u units a revolution, speed limit %u, bias speed %u, "
                    "times %u/%u/%u/%u, inputs 42-46 %u%u%u%u%u\n",
                    a + 1, axis->GetUnit(), axis->GetPulsePerRev(), axis->GetLengthPerRev(),
                    axis->GetSpeedLimit(), axis->GetBiasSpeed(), axis->GetAccDecTime(0),
                    axis->GetAccDecTime(1), axis->GetAccDecTime(2), axis->GetAccDecTime(3),
                    axis->GetInputSelect(42), axis->GetInputSelect(43), axis->GetInputSelect(44),
                    axis->GetInputSelect(45), axis->GetInputSelect(46));
    }
    const CRivoCommonParam* common = m.common->GetAxisCommParameter();
    std::printf("  common: choices %u/%u/%u, value 4 %u, axis selections %u/%u/%u\n",
                common->GetCommSelect1(), common->GetCommSelect3(), common->GetCommSelect5(),
                common->GetCommValue4(), common->GetAxisSelect(0), common->GetAxisSelect(1),
                common->GetAxisSelect(2));
    for (size_t a = 0; a < m.profiles.size(); ++a) {
        const CRivoAxisProfileStepData* step = m.profiles[a]->GetAxisProfileData()->GetStep(0);
        std::printf("  axis %zu, step 1: position %d, speed %u\n", a + 1, step->GetPosition(),
                    step->GetSpeed());
    }
    // Imported data is expected to count as unchanged, so a modified flag on the axis or common
    // document fails the import even when the values are all there.
    const bool unmodified = !m.param->IsModified() && !m.common->IsModified();
    return m.param->GetAxisParameterData()->GetAxisNum() == spec.axes && unmodified;
}

// The module's three windows opened as the tool opens them, an edit in the basic one, then
// the basic grid printed.
bool OpenRivoWindows(RivoModule& module, const std::string& outDir) {
    // The inner block closes the common and profile views before the basic view is opened. The row
    // counts are read inside it, while the grids still exist.
    bool opened = false;
    {
        OpenView<CRivoCommParamView> common(module.common.get());
        OpenView<CRivoProfileDataView> profile(module.profiles[0].get());
        // A grid with no rows means its view opened without being filled, so both counts must be
        // above zero.
        opened = common.view->GetGrid()->GetRowCount() > 0 && profile.view->GetGrid()->GetRowCount() > 0;
        std::printf("Opened the common view (%u rows) and axis 1's profile view (%u rows).\n",
                    static_cast<unsigned>(common.view->GetGrid()->GetRowCount()),
                    static_cast<unsigned>(profile.view->GetGrid()->GetRowCount()));
    }
    // Row 8 is the first acceleration and deceleration time.
    const bool typed = EditInBasicView<CRivoBasicParamView>(
        module, 8, "750", "the first acceleration time of axis 1",
        [](RivoModule& m) { return m.Axis(0)->GetAccDecTime(0) == 750; });
    return opened && typed && PrintBasicPage1(module, module.config.AxisNum, outDir);
}

// A field of a page as the user fills it: its text set and the page told, as the edit or drop-down
// list would tell it.
void TypeInto(CWnd& page, UINT id, const char* text) {
    // The text is set by the control's identifier, and the edit control itself tells its parent of
    // the change. That is why no message is sent here, unlike in ChooseIn.
    page.SetDlgItemText(static_cast<int>(id), text);
}
void ChooseIn(CWnd& page, UINT id, int index) {
    // A combo box sends no selection message when code sets its selection, so the one a user's
    // choice would cause is sent by hand: identifier in the low word, notification in the high
    // word, the control as the last parameter. An identifier that is not a combo box is passed
    // over without an error.
    if (auto* box = dynamic_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(id)))) {
        box->SetCurSel(index);
        page.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    }
}

void WritePicture(const CiXYPlotX& plot, const std::string& path) {
    // Pictures are not written through CFile, so the failure is put into the same FileFailure form
    // here, and the path is recorded only for a picture that was written.
    if (!plot.WriteSvg(path.c_str()))
        throw FileFailure{"cannot write picture '" + path + "': " + std::strerror(errno)};
    FilesWritten().push_back(path);
}

// The run button of the simulation dialog, clicked.
void ClickRun(CRivoSimulationDlg& dlg) {
    // The click goes to the dialog and not to a page, so the same button serves both tabs and the
    // page to be simulated has to be picked first.
    dlg.SendMessage(WM_COMMAND, MAKELONG(CRivoSimulationDlg::kRunButton, BN_CLICKED), 0);
}

// The simulation dialog as the tool opens it for a module: a profile of three steps on axis 1
// run, then the circular tab picked and a three-point arc run; each plot written as a picture.
bool RunSimulations(CRivoDuzozEvadModuleFactory& factory, RivoModule& module, const std::string& outDir) {
    // Three steps: to 10000 at 1000, on to 30000 at 500 without stopping, back to 0 at 2000.
    CRivoAxisProfileData* steps = module.profiles[0]->GetAxisProfileData();
    // Every speed stays below the limit of 5000 set after the loop, so no step is turned down for
    // being too fast. Step i also takes acceleration number i, so the three steps use numbers 0, 1
    // and 2.
    const struct {
        LONG position;
        DWORD speed;
        int pattern;
    } program[] = {{10000, 1000, 2}, {30000, 500, 1}, {0, 2000, 0}};
    for (int i = 0; i < 3; ++i) {
        CRivoAxisProfileStepData* step = steps->GetStep(i);
        step->SetPosition(program[i].position);
        step->SetSpeed(program[i].speed);
        step->SetPattern(program[i].pattern);
        step->SetCoordinate(0);
        step->SetAccDecNo(i);
    }
    module.Axis(0)->SetUnit(0);
    module.Axis(0)->SetSpeedLimit(5000);

    CAbstractParamInterface& tool = factory;
    // The dialog is opened through the abstract interface, as the tool does it, but fetched from
    // the concrete factory, which alone offers it. That is why the function takes the factory and
    // not the interface.
    tool.ShowDialog(module.Name(), 0, 0);
    CRivoSimulationDlg* dlg = factory.GetSimulationDlg();
    // Both pages are tested before either is used, since everything below works on references to
    // them.
    if (dlg == nullptr || dlg->GetProfilePage() == nullptr || dlg->GetCircularPage() == nullptr) {
        std::printf("The simulation dialog did not open.\n");
        return false;
    }
    // Cleared once and looked at once, after both runs, so a box from either simulation makes the
    // result a failure.
    afxstandin::ClearMessageBoxes();
    CProfileSimTabDlg& profile = *dlg->GetProfilePage();
    TypeInto(profile, 15262, "1");
    ChooseIn(profile, 15263, 0);
    ClickRun(*dlg);
    // Curve 0 of the plot is counted after the run; no points means nothing was simulated,
    // whatever the picture looks like.
    const size_t profilePoints = profile.GetPlot().GetPlot()->GetPoints(0).size();
    const std::string profilePath = outDir + "/profile.svg";
    WritePicture(profile.GetPlot(), profilePath);
    std::printf("Simulated axis 1 of %s through three steps: %zu points, drawn in %s.\n",
                module.Name().GetString(), profilePoints, profilePath.c_str());

    // The second tab has index 1. It is picked before the fields are filled and the button is
    // clicked again, so that the second click runs the arc and not the profile once more.
    if (SECTabWndBase* tabs = simuser::FindTabWindow(*dlg))
        simuser::PickTab(*tabs, 1);
    CRivoCINSimTabDlg& circle = *dlg->GetCircularPage();
    ChooseIn(circle, 6037, 0);
    // The fields come in pairs, first and second coordinate: start (0, 0), end (10, 0), point
    // between (5, 5). All three lie 5 away from (5, 0), so they describe a half circle and the
    // input has a solution.
    for (const auto& [id, text] : {std::pair<UINT, const char*>{6033, "0"},
                                   {6039, "0"},
                                   {6034, "10"},
                                   {6040, "0"},
                                   {6035, "5"},
                                   {6041, "5"}})
        TypeInto(circle, id, text);
    ClickRun(*dlg);
    const size_t circlePoints = circle.GetPlot().GetPlot()->GetPoints(0).size();
    const std::string circlePath = outDir + "/circle.svg";
    WritePicture(circle.GetPlot(), circlePath);
    std::printf(
        "Drew the arc from (0, 0) to (10, 0) through (5, 5) on the circular tab: %zu points, drawn in "
        "%s.\n",
        circlePoints, circlePath.c_str());
    const bool refused = !afxstandin::GetShownMessageBoxes().empty();
    if (refused)
        std::printf("A simulation refused its input: %s\n",
                    afxstandin::GetShownMessageBoxes().front().text.GetString());
    dlg->OnCancel();
    return profilePoints > 0 && circlePoints > 0 && !refused;
}

// RIVO_A gets the windows and RIVO_B the simulations. Both run before the project is saved, so the
// typed time and the three profile steps are part of what SaveAndLoad compares.
int RunRivoRoad(const std::string& outDir) {
    std::printf("\n== Rivo modules ==\n");
    RivoProject edited(kRivoModules);
    std::printf("Registered %s (3 axes, module type 6) and %s (2 axes, module type 7).\n", "RIVO_A",
                "RIVO_B");

    // Some edits, as a user makes them in the grids.
    edited[0].Axis(0)->SetUnit(1);
    edited[0].Axis(0)->SetBiasSpeed(150);
    edited[0].Axis(2)->SetSpeedLimit(150000);
    edited[0].param->SetUpdateFlag(1, 1);
    edited[1].common->GetAxisCommParameter()->SetCommValue4(2500);
    edited[1].common->SetUpdateFlag(1);
    edited[1].profiles[1]->GetAxisProfileData()->GetStep(0)->SetPosition(12345);
    edited[1].profiles[1]->GetAxisProfileData()->GetStep(0)->SetSpeed(5000);
    edited[1].profiles[1]->SetUpdateFlag(1);

    const bool same = TransferRound(edited, kRivoModules, outDir);

    edited[0].Axis(2)->SetSpeedLimit(120000);
    VerifyBasic(edited, edited[0], outDir, "a change of axis 3's speed limit");

    const bool windows = OpenRivoWindows(edited[0], outDir);
    const bool simulated = RunSimulations(edited.factory, edited[1], outDir);
    const bool loadedSame = SaveAndLoad(edited, kRivoModules, outDir + "/rivo-project.tvp");

    const std::string samples = NemboSampleFolder();
    // Each import is stored in a variable of its own before the results are combined, so the
    // second sample is tried and listed even when the first was refused. The specs match the
    // samples: three axes for one, two for the other.
    const bool trailer = ImportNembo(samples + "/" + kNemboWithTrailer, {"NEMBO_T", 3, 6, 0x300});
    const bool plain = ImportNembo(samples + "/" + kNemboWithoutTrailer, {"NEMBO_P", 2, 7, 0x300});
    return same && windows && simulated && loadedSame && trailer && plain ? kExitDone : kExitCheckFailed;
}

// The axis groups of one motion module, as the Axis and Motion families move them.
using testsupport::AxisGroupBlocks;
using testsupport::AxisGroupModule;

// The name is part of every file this road writes and of the report header, and it is spelled out
// again in the road's list in Roads().
constexpr const char* kGroupModule = "MOTION_G";
constexpr int kGroupModuleVersion = 0x454;

// The number counts from 0 and the file name from 1: folder "out", number 0 and kind "coordi" give
// out/MOTION_G-group-1-coordi.blk. Writing and reading both come through here, so the names cannot
// drift apart.
std::string GroupBlockPath(const std::string& outDir, int number, const char* kind) {
    return outDir + "/" + kGroupModule + "-group-" + std::to_string(number + 1) + "-" + kind + ".blk";
}

// Every group's two blocks into files, named by group number.
void DownloadGroups(const AxisGroupModule& m, const std::string& outDir) {
    for (const AxisGroupBlocks& b : m.Download()) {
        StructAxisGroupParam block;
        // The number is taken from the block itself and not from its place in the list, so a file
        // keeps its group's number even if the groups are not held in sequence. The copy assumes
        // the group block is at least as long as the structure.
        std::memcpy(block.bytes, b.group.data(), sizeof block.bytes);
        const int number = CAxisGroupParam(&block).GetGroupIndex();
        WriteFile(GroupBlockPath(outDir, number, "group"), b.group);
        WriteFile(GroupBlockPath(outDir, number, "coordi"), b.coordi);
    }
}

// Returns the blocks in the order of the numbers given, so the caller can pair blocks[i] with
// numbers[i], as the verify in RunAxisGroupRoad does. A missing file leaves as a FileFailure from
// ReadFile.
std::vector<AxisGroupBlocks> ReadGroupBlocks(const std::string& outDir, const std::vector<int>& numbers) {
    std::vector<AxisGroupBlocks> blocks;
    for (int n : numbers)
        blocks.push_back(
            {ReadFile(GroupBlockPath(outDir, n, "group")), ReadFile(GroupBlockPath(outDir, n, "coordi"))});
    return blocks;
}

// The numbers are those the groups carry, counted from 0 and listed in the order the document
// holds them. They tell ReadGroupBlocks which files to open.
std::vector<int> GroupNumbers(const AxisGroupModule& m) {
    std::vector<int> numbers;
    for (int i = 0; i < m.Groups().GetGroupCount(); ++i)
        numbers.push_back(m.Groups().GetGroupData(i)->GetGroupIndex());
    return numbers;
}

// The header of a group's verify report as the Motion factory writes it: "Module", the module and
// the group by its number, then where the blocks came from.
CString GroupReportHeader(int number) {
    const HINSTANCE res = GetResourceUtil()->GetResourceHandle();
    const std::string* header = resources::FindString(res, kHeaderNamedText);
    const std::string* name = resources::FindString(res, kGroupNameText);
    CString padded;
    // The number is padded to two characters, so group 2, passed as 1, is written as a blank and a
    // 2. That text fills the group name, and the result fills the header along with the source of
    // the blocks.
    padded.Format("%2d", number + 1);
    CString group;
    group.Format("%s:%s", kGroupModule,
                 formatcheck::Format(CString(name ? name->c_str() : ""), padded).GetString());
    return formatcheck::Format(CString(header ? header->c_str() : ""), group, CString("PLC"));
}

// The lists are compared in the order they are held, so the same groups in a different order count
// as different. The sizes are tested first, because the loop uses the index of the first list on
// the second as well.
bool SameGroups(const AxisGroupModule& a, const AxisGroupModule& b) {
    const auto x = a.Download();
    const auto y = b.Download();
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i].group != y[i].group || x[i].coordi != y[i].coordi)
            return false;
    return true;
}

// The groups' view opened on the module, its grid's rows read as the user sees them; then the
// groups printed through the document into files.
bool ViewAndPrintGroups(AxisGroupModule& module, const std::string& outDir) {
    DWORD mask = 0;
    // The bit is the group's own number and not its place in the list: groups numbered 0, 1 and 2
    // give the mask 0x0007. The number must stay below 32 for the shift to fit.
    for (int i = 0; i < module.Groups().GetGroupCount(); ++i)
        mask |= DWORD{1} << module.Groups().GetGroupData(i)->GetGroupIndex();
    bool shown = false;
    {
        OpenView<CAxisGroupParamView> open(module.doc.get());
        CAxisGroupParamGridWnd* grid = open.view->GetGrid();
        // Both the grid object and its window are required, since a grid whose window was never
        // created has no rows to read. The rows are printed only when this holds.
        shown = grid != nullptr && grid->GetSafeHwnd() != nullptr;
        std::printf("Opened the axis-group view: %s.\n", shown ? "its grid fills the view" : "NO GRID");
        if (shown)
            for (ROWCOL row : {ROWCOL{4}, ROWCOL{8}})
                std::printf("  | %s: %s, %s, %s\n", grid->GetValueRowCol(row, 0).GetString(),
                            grid->GetValueRowCol(row, 2).GetString(),
                            grid->GetValueRowCol(row, 3).GetString(),
                            grid->GetValueRowCol(row, 4).GetString());
    }

    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    info.m_nCurPage = 1;
    // Counting, drawing page 1 and ending use the same printer and page information, in this
    // order. The mask is given only to the count, which comes first and so fixes the groups the
    // drawing is to cover.
    const int pages = module.doc->GetPageCount(&printer, &info, 0, mask);
    module.doc->DoPrint(&printer, &info, 0);
    module.doc->EndPrint(&printer, &info);
    char what[128];
    // The buffer is bounded, so a longer text would be cut off and not overrun it.
    std::snprintf(what, sizeof what, "Printed page 1 of %d of %s's axis groups (mask 0x%04X)", pages,
                  kGroupModule, static_cast<unsigned>(mask));
    const int texts = WritePrintedPage(printer, outDir + "/" + kGroupModule + "-groups-page1", what);
    return shown && pages > 0 && texts > 0;
}

// An Axis project: every module a standard network module with a servo drive per axis, drive
// n at node address n.
struct AxisProject : FamilyProject<CDuzozEvadModuleFactory, AxisModule> {
    // Entry i belongs to module i. The configuration is given a plain pointer, so the managers are
    // owned here and held by pointer, which keeps their addresses unchanged when the vector grows.
    std::vector<std::unique_ptr<CSlaveManager>> slaves;
    explicit AxisProject(const std::vector<ModuleSpec>& specs) : FamilyProject(specs) {
        // The base constructor has already registered the modules when this body runs, so the
        // drives are attached to configurations the factory has seen. SwapDrives later hands the
        // same configuration over again with changed addresses.
        for (auto& m : modules) {
            slaves.push_back(std::make_unique<CSlaveManager>());
            for (int a = 0; a < m->config.AxisNum; ++a)
                slaves.back()->AddRealAxis(a + 1, 0, a + 1, a + 1);
            // The module is marked as a standard network module and given its drives together; the
            // road's tests of data following a drive need both.
            m->config.SetStdDizAzuzModule(TRUE);
            m->config.SetSlaveManager(slaves.back().get());
        }
    }
};
// One module of eight axes, so the file list in Roads() names it in full without a choice in
// braces.
const std::vector<ModuleSpec> kAxisModules = {{"AXIS_A", 8, 257, 0x315}};

// The basic and positioning-data blocks of one axis.
std::vector<BYTE> AxisBlocks(CAbstractParamInterface& tool, AxisModule& m, int axis) {
    // The two blocks are joined into one value, so an axis's data can be compared in a single
    // step. The profile is fetched under axis 0 because each axis has its own profile document;
    // the name stays empty, as nothing is written to a file.
    std::vector<BYTE> blocks = Download(tool, {PARAM_KIND_BASIC, m.param.get(), axis, ""});
    const std::vector<BYTE> profile =
        Download(tool, {PARAM_KIND_PROFILE, m.profiles[static_cast<size_t>(axis)].get(), 0, ""});
    blocks.insert(blocks.end(), profile.begin(), profile.end());
    return blocks;
}

// The drives of axes a and b swapped, as the tool reports it, and the module's data moved with
// them; true when the two axes' data swapped and every other axis kept its own.
bool SwapDrives(AxisProject& p, AxisModule& m, CSlaveManager& slaves, int a, int b) {
    // The data of every axis is taken before the addresses change, not only that of the two
    // swapped ones, so a move that disturbs a third axis is noticed.
    std::vector<std::vector<BYTE>> before;
    for (int axis = 0; axis < m.config.AxisNum; ++axis)
        before.push_back(AxisBlocks(p.tool, m, axis));
    // Each drive is given its present address and the one it had before. For a = 1 and b = 5, axis
    // 2 is at node 2 and came from 6, while axis 6 is at node 6 and came from 2. Nothing moves
    // until the configuration is handed over below.
    slaves.GetNthAxisData(a + 1)->GetServoInfo()->SetNodeAddress(a + 1);
    slaves.GetNthAxisData(a + 1)->GetServoInfo()->SetPrevNodeAddress(b + 1);
    slaves.GetNthAxisData(b + 1)->GetServoInfo()->SetNodeAddress(b + 1);
    slaves.GetNthAxisData(b + 1)->GetServoInfo()->SetPrevNodeAddress(a + 1);
    p.tool.SetModuleConfig(&m.config, 1);
    bool swapped = true;
    for (int axis = 0; axis < m.config.AxisNum; ++axis) {
        // For axes 1 and 5 the old data is looked up at 5 and 1; for any other axis the source is
        // the axis itself.
        const int from = axis == a ? b : axis == b ? a : axis;
        swapped = swapped && AxisBlocks(p.tool, m, axis) == before[static_cast<size_t>(from)];
    }
    std::printf("Swapped the drives of axes %d and %d: %s.\n", a + 1, b + 1,
                swapped ? "their data swapped, every other axis unchanged" : "DATA LOST OR MISPLACED");
    // If both axes had held the same data beforehand, a swap could not be told from doing nothing,
    // so they must differ. The edits in RunAxisRoad see to that: axis 2 has a profile step and
    // axis 6 an acceleration time of its own.
    return swapped && before[static_cast<size_t>(a)] != before[static_cast<size_t>(b)];
}

// The Axis simulation dialog as the tool opens it for a module: an arc about a centre point with
// one extra turn, simulated and written as a picture.
bool SimulateAxisArc(CDuzozEvadModuleFactory& factory, AxisModule& module, const std::string& outDir) {
    // Works like RunSimulations, but this dialog has a single page, so no tab has to be picked
    // before the button is clicked.
    CAbstractParamInterface& tool = factory;
    tool.ShowDialog(module.Name(), 0, 0);
    CSimulationDlg* dlg = factory.GetSimulationDlg();
    if (dlg == nullptr || dlg->GetPage() == nullptr) {
        std::printf("The simulation dialog did not open.\n");
        return false;
    }
    afxstandin::ClearMessageBoxes();
    CCINSimTabDlg& page = *dlg->GetPage();
    ChooseIn(page, 6037, 0);
    ChooseIn(page, 6038, 0);
    // Start (5000, 0), end (3000, 4000), centre (0, 0) and one extra turn. Both points are 5000
    // from the centre, since 3000 squared plus 4000 squared is 5000 squared, so the input
    // describes a true circle.
    for (const auto& [id, text] : {std::pair<UINT, const char*>{6033, "5000"},
                                   {6039, "0"},
                                   {6034, "3000"},
                                   {6040, "4000"},
                                   {6035, "0"},
                                   {6041, "0"},
                                   {6043, "1"}})
        TypeInto(page, id, text);
    dlg->SendMessage(WM_COMMAND, MAKELONG(CSimulationDlg::kSimulateButton, BN_CLICKED), 0);
    const size_t points = page.GetPlot().GetPlot()->GetPoints(0).size();
    const std::string path = outDir + "/axis-arc.svg";
    WritePicture(page.GetPlot(), path);
    std::printf(
        "Simulated the arc of %s about (0, 0) from (5000, 0) to (3000, 4000) clockwise with one extra "
        "turn: %zu points, drawn in %s.\n",
        module.Name().GetString(), points, path.c_str());
    // The plot is written and described first and the message boxes are looked at afterwards, so a
    // refused input still leaves its picture behind for inspection.
    const bool refused = !afxstandin::GetShownMessageBoxes().empty();
    if (refused)
        std::printf("The simulation refused its input: %s\n",
                    afxstandin::GetShownMessageBoxes().front().text.GetString());
    dlg->OnCancel();
    return points > 0 && !refused;
}

// The module's three windows opened as the tool opens them, on no screen: each grid must have
// taken over its form's placeholder, and the basic one starts on the active axis.
bool OpenAxisWindows(AxisModule& module) {
    // All three views are open together and are closed in reverse order on return. The module's
    // documents must outlive the call, since each view detaches itself from its document then.
    OpenView<CAxisBasicParamView> basic(module.param.get());
    OpenView<CAxisComParamView> common(module.common.get());
    OpenView<CAxisProfileView> profile(module.profiles[0].get());
    ROWCOL row = 0, col = 0;
    const bool current = basic.view->GetGrid()->GetCurrentCell(row, col);
    // The control with this identifier must be the grid object itself in every view; finding some
    // other window there means the placeholder was not replaced.
    const bool opened = basic.view->GetDlgItem(19150) == basic.view->GetGrid() &&
                        common.view->GetDlgItem(19150) == common.view->GetGrid() &&
                        profile.view->GetDlgItem(19150) == profile.view->GetGrid() && current;
    std::printf("Opened the basic view (%d axes, starting at row %u of axis %u), the common view "
                "(%u rows) and axis 1's positioning view: %s.\n",
                basic.view->GetModuleAxis(), static_cast<unsigned>(row), static_cast<unsigned>(col) - 1,
                static_cast<unsigned>(common.view->GetGrid()->GetRowCount()),
                opened ? "each grid fills its form" : "A WINDOW HAS NO GRID");
    return opened;
}

// The windows are opened on the edited module before the verify. The swap comes after the save,
// because it rearranges the module's data and would otherwise change what is stored.
int RunAxisRoad(const std::string& outDir) {
    std::printf("\n== Axis modules ==\n");
    AxisProject edited(kAxisModules);
    std::printf("Registered %s (8 axes, module type 257, a servo drive per axis).\n", "AXIS_A");

    // Some edits, as a user makes them in the grids.
    edited[0].Axis(0)->SetUnit(1);
    edited[0].Axis(2)->SetSpeedLimit(150000);
    edited[0].Axis(5)->SetAccTime(0, 300);
    edited[0].param->SetUpdateFlag(1, 1);
    edited[0].common->GetAxisCommParameter()->SetCommonSelect1(1);
    edited[0].common->SetUpdateFlag(1);
    CAxisProfileStepData* step = edited[0].profiles[1]->GetAxisProfileData()->GetStep(0);
    step->SetStepPosition1(12345);
    step->SetStepSpeed(5000);
    edited[0].profiles[1]->SetUpdateFlag(1);

    const bool same = TransferRound(edited, kAxisModules, outDir);
    const bool windows = OpenAxisWindows(edited[0]);

    edited[0].Axis(2)->SetSpeedLimit(120000);
    VerifyBasic(edited, edited[0], outDir, "a change of axis 3's speed limit");
    const bool loadedSame = SaveAndLoad(edited, kAxisModules, outDir + "/axis-project.tvp");
    // Indexes 1 and 5 are axes 2 and 6. The slave manager is the one that belongs to module 0,
    // since both lists have the same order.
    const bool swapped = SwapDrives(edited, edited[0], *edited.slaves[0], 1, 5);
    if (!SimulateAxisArc(edited.factory, edited[0], outDir))
        return kExitCheckFailed;
    return same && windows && loadedSame && swapped ? kExitDone : kExitCheckFailed;
}

// Works on a single document without a factory project, so it does the steps of TransferRound,
// VerifyBasic and SaveAndLoad itself, in the same order: files out, upload and comparison, a
// change, the verify, the view and the printing, then saving and loading.
int RunAxisGroupRoad(const std::string& outDir) {
    std::printf("\n== Axis groups ==\n");
    AxisGroupModule edited(kGroupModule, kGroupModuleVersion);
    for (int i = 0; i < 3; ++i) {
        CAxisGroupParam* g = edited.AddGroup();
        if (g == nullptr)
            return kExitCheckFailed;
        // The members do not overlap: group 1 takes axes 1 and 2, group 2 takes 5 to 7, group 3
        // takes 9 to 12. Speed limits and offsets also rise with the group, so groups mixed up in
        // a transfer would not compare equal.
        for (int a = 0; a < 2 + i; ++a)
            g->SetAxisSetting(a, static_cast<BYTE>(1 + a + 4 * i));
        g->SetSpeedLimit(1000000.0 * (i + 1));
        g->GetAxisGroupCoordiParam()->SetKinType(2);
        g->GetAxisGroupCoordiParam()->SetToolOffset(2, 12.5 * (i + 1));
    }
    edited.doc->SetUpdateFlag(1, 0);
    std::printf("Registered %s (data version 0x%X) with %d axis groups.\n", kGroupModule, kGroupModuleVersion,
                edited.Groups().GetGroupCount());

    DownloadGroups(edited, outDir);
    AxisGroupModule uploaded(kGroupModule, kGroupModuleVersion);
    int taken = 0;
    // The uploads are counted instead of stopping at the first refusal, so the printed line says
    // how many groups were taken. All three are required before the contents are compared.
    for (const AxisGroupBlocks& b : ReadGroupBlocks(outDir, GroupNumbers(edited)))
        taken += uploaded.Upload(b) ? 1 : 0;
    const bool same = taken == 3 && SameGroups(edited, uploaded);
    std::printf("Uploaded %d groups into a fresh document: %s.\n", taken,
                same ? "every block equal" : "BLOCKS DIFFER");

    // The second group was downloaded with 2000000 and is changed to 1500000 after that, so its
    // file holds the old value and the verify below has exactly one difference to find.
    edited.Groups().GetGroupData(1)->SetSpeedLimit(1500000.0);
    std::vector<CString> report;
    const std::vector<int> numbers = GroupNumbers(edited);
    const std::vector<AxisGroupBlocks> blocks = ReadGroupBlocks(outDir, numbers);
    // Groups are verified one at a time so that each header can be put directly above the lines of
    // its own group. A group without differences still gets its header.
    for (size_t i = 0; i < blocks.size(); ++i) {
        report.push_back(GroupReportHeader(numbers[i]));
        for (const CString& line : edited.Verify({blocks[i]}))
            report.push_back(line);
    }
    std::printf("Verify of %s after a change of group 2's speed limit:\n", kGroupModule);
    std::printf(
        "  (each difference reads: label, the project's value vs. the module's value from its block)\n");
    int differing = 0;
    for (const CString& line : report) {
        std::printf("  | %s\n", line.GetString());
        differing += line.Find("\t") == 0 ? 1 : 0;
    }

    const bool viewed = ViewAndPrintGroups(edited, outDir);

    const std::string path = outDir + "/axisgroup-project.tvp";
    // Closing the archive before the file matters here as in SaveAndLoad, since the archive passes
    // on its buffered rest when it is closed.
    OnFile("save project", path, [&] {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        edited.doc->Serialize(ar);
        ar.Close();
        file.Close();
    });
    FilesWritten().push_back(path);
    edited.doc->SetModifiedFlag(FALSE);
    AxisGroupModule loaded(kGroupModule, kGroupModuleVersion);
    OnFile("load project", path, [&] {
        CFile file(path.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        loaded.doc->Serialize(ar);
    });
    const bool loadedSame = SameGroups(edited, loaded);
    const bool modified = loaded.doc->IsModified();
    std::printf("Saved %s and loaded it back: %s, %s.\n", path.c_str(),
                loadedSame ? "nothing changed" : "DATA CHANGED",
                modified ? "SOME DOCUMENT MODIFIED" : "no document modified");
    // The number of differences is part of the result: none would mean the change was missed, and
    // more than one that something else differed from the files.
    return same && differing == 1 && viewed && loadedSame && !modified ? kExitDone : kExitCheckFailed;
}

using MotionProject = FamilyProject<CMotionDuzozEvadModuleFactory, MotionModule>;
// The two groups are not part of the spec; AddMotionGroups adds them to the edited module, and the
// upload brings them to the fresh one.
const std::vector<ModuleSpec> kMotionModules = {{"MOTION_A", 8, 16, 0x454}};

// Two groups added as the tool's group dialog adds them, then edited: members, speed limit,
// coordinates.
bool AddMotionGroups(MotionProject& p, MotionModule& m) {
    // Each call of the dialog is expected to add one group. The count is tested before the groups
    // are edited, so a dialog that added too few or too many ends the road instead of leading to a
    // group that does not exist.
    for (int g = 0; g < kMotionGroups; ++g)
        p.tool.ShowDialog(m.Name(), 0, PARAM_KIND_AXIS_GROUP);
    if (m.Groups().GetGroupCount() != kMotionGroups)
        return false;
    for (int g = 0; g < kMotionGroups; ++g) {
        CAxisGroupParam* group = m.Groups().GetGroupDataFromGroupCount(g);
        // Group 1 gets axes 1 and 2, group 2 gets axes 4 to 6. The speed limits are 500000 and
        // 1000000, and the offsets 2.5 and 5, so the two can be told apart after a transfer.
        for (int a = 0; a < 2 + g; ++a)
            group->SetAxisSetting(a, static_cast<BYTE>(1 + a + 3 * g));
        group->SetSpeedLimit(500000.0 * (g + 1));
        group->GetAxisGroupCoordiParam()->SetKinType(1 + static_cast<DWORD>(g));
        group->GetAxisGroupCoordiParam()->SetToolOffset(0, 2.5 * (g + 1));
    }
    m.groups->SetUpdateFlag(1, 0);
    return true;
}

// The module's three windows opened as the tool opens them, on no screen, and one value typed
// into each grid as a user types it; then page 1 of the basic parameters printed.
bool EditInMotionWindows(MotionModule& m, const std::string& outDir) {
    // The views live until this function returns, and printing happens while they are open.
    // OpenMotionWindows relies on their being closed again when it takes the symbol service away.
    OpenView<CMotionAxisBasicParamView> basic(m.param.get());
    OpenView<CMotionAxisComParamView> common(m.common.get());
    OpenView<CMotionPositionDataView> positions(m.positions.get());
    ROWCOL row = 0, col = 0;
    const bool current = basic.view->GetGrid()->GetCurrentCell(row, col);
    const bool opened = basic.view->GetDlgItem(19150) == basic.view->GetGrid() &&
                        common.view->GetDlgItem(19150) == common.view->GetGrid() &&
                        positions.view->GetDlgItem(19150) == static_cast<CWnd*>(positions.view->GetGrid()) &&
                        current;
    std::printf("Opened the basic view (%d axes, starting at row %u of axis %u), the common view (%u rows) "
                "and the position view (%u rows): %s.\n",
                basic.view->GetModuleAxis(), static_cast<unsigned>(row), static_cast<unsigned>(col) - 1,
                static_cast<unsigned>(common.view->GetGrid()->GetRowCount()),
                static_cast<unsigned>(positions.view->GetGrid()->GetRowCount()),
                opened ? "each grid fills its form" : "A WINDOW HAS NO GRID");

    // Row 8 of the basic grid is axis 1's first basic value, row 11 of the common grid the
    // first encoder's upper limit, column 2 of the position grid the value.
    const bool typedBasic = simuser::CGridDriver(*basic.view->GetGrid()).EnterText(8, 2, "250") &&
                            m.Axis(0)->GetBasicValue1() == 250;
    const bool typedCommon = simuser::CGridDriver(*common.view->GetGrid()).EnterText(11, 2, "100000") &&
                             m.common->GetAxisCommParameter()->GetEncUpperLimit(0) == 100000.0;
    // Position rows count from 1, so row 2 is index 1 in the data. The exponent form has to arrive
    // as -2500, which a double holds exactly, so comparing for equality is sound; the same goes
    // for 100000 above.
    const bool typedPosition = simuser::CGridDriver(*positions.view->GetGrid()).EnterText(2, 2, "-2.5e3") &&
                               m.positions->GetPositionData()->GetPosition(1) == -2500.0;
    const bool typed = typedBasic && typedCommon && typedPosition;
    std::printf("Typed 250 into axis 1's first basic value, 100000 into the first encoder's upper limit and "
                "-2.5e3 into position 2: %s.\n",
                typed ? "each stored" : "NOT STORED");
    return opened && typed && PrintBasicPage1(m, m.config.AxisNum, outDir);
}

bool OpenMotionWindows(MotionModule& m, const std::string& outDir) {
    // The tool's symbol service, which checks each typed position.
    CMotionInterfaceForChild symbols;
    // The configuration keeps only a pointer to this local object, so it must be set before a
    // position is typed and removed before the object goes out of scope.
    m.config.SetInterfaceForChild(&symbols);
    const bool done = EditInMotionWindows(m, outDir);
    m.config.SetInterfaceForChild(nullptr);
    return done;
}

// The groups are added before anything else, because Transfers expects two of them in the edited
// module. Unlike the Lumo, Rivo and Axis roads, this one also holds the verify to an exact number
// of differences.
int RunMotionRoad(const std::string& outDir) {
    std::printf("\n== Motion modules ==\n");
    MotionProject edited(kMotionModules);
    MotionModule& m = edited[0];
    if (!AddMotionGroups(edited, m))
        return kExitCheckFailed;
    std::printf(
        "Registered %s (8 axes, data version 0x%X) and added %d axis groups through the group dialog.\n",
        m.Name().GetString(), static_cast<unsigned>(m.Info()->GetVersion()), m.Groups().GetGroupCount());

    m.Axis(0)->SetUnit(1);
    m.Axis(2)->SetSpeedLimit(150000.5);
    m.Axis(5)->SetJerk(4000.0);
    m.param->SetUpdateFlag(1, 1);
    m.common->GetAxisCommParameter()->SetEncPulsePerRev(1, 8192);
    m.common->SetUpdateFlag(1);
    m.positions->GetPositionData()->SetPosition(0, 100.25);
    m.positions->GetPositionData()->SetPosition(6399, -7.5);
    m.positions->SetUpdateFlag(1);

    const bool same = TransferRound(edited, kMotionModules, outDir);

    // The files hold 150000.5 for axis 3 and 1000000 for group 2, so these two changes must give
    // one difference each. The verify is limited to the axis and group kinds, and the result
    // requires exactly 2.
    m.Axis(2)->SetSpeedLimit(120000.0);
    m.Groups().GetGroupDataFromGroupCount(1)->SetSpeedLimit(750000.0);
    const int differing = VerifyBasic(edited, m, outDir, "a change of axis 3's speed limit and group 2's",
                                      {PARAM_KIND_BASIC, PARAM_KIND_AXIS_GROUP});
    const bool loadedSame = SaveAndLoad(edited, kMotionModules, outDir + "/motion-project.tvp");
    const bool windows = OpenMotionWindows(m, outDir);
    return same && differing == 2 && loadedSame && windows ? kExitDone : kExitCheckFailed;
}

// The folder the library was loaded from, where it looks for its resource data.
std::string LibraryFolder() {
    // The address of one of the library's own functions is looked up, which gives the file that
    // function was loaded from. If the lookup fails, a phrase is returned that still reads
    // properly inside the message of CheckResourceData.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&InitializeNetNemboDuzozEvadDll), &info) == 0 ||
        info.dli_fname == nullptr)
        return "the library's folder";
    return fs::path(info.dli_fname).parent_path().string();
}

// Empty when the library holds its resource data from where it should, else what is wrong.
std::string CheckResourceData(const CResourceUtil& res) {
    // A problem the library reports itself comes first, since it is more exact than anything found
    // by looking at paths. Only after that are the setting and the path compared.
    const std::string refused = res.GetLoadProblem().str();
    if (!refused.empty())
        return "the resource data did not load: " + refused;
    const char* setting = std::getenv(kResourceSetting);
    const std::string folder = setting ? setting : "";
    const std::string loaded = res.GetResourceHandle() ? res.GetLoadedPath().str() : "";
    std::error_code ec;
    // Another copy of the data may have been loaded although the setting names a folder, so the
    // loaded file must be the very one in that folder; comparing files and not path texts lets
    // links and relative paths pass. With the setting at "/data" and a file from elsewhere, the
    // message says that '/data' holds no readable data file.
    if (!folder.empty() &&
        (loaded.empty() || !fs::equivalent(loaded, fs::path(folder) / kResourceData, ec))) {
        // The setting overrides every other folder, so its folder must hold the data.
        const bool isFolder = fs::is_directory(folder, ec);
        return std::string(kResourceSetting) + " names '" + folder + "', which " +
               (isFolder ? std::string("holds no readable ") + kResourceData
                         : std::string("is not a folder"));
    }
    // Reached when no setting was given or it was honoured. The error-code form of the test is
    // used so that an unreachable path gives a message and not an exception.
    if (loaded.empty() || !fs::is_regular_file(loaded, ec))
        return std::string("the resource data ") + kResourceData + " is missing or unreadable; looked in '" +
               LibraryFolder() + "' (beside the library) and in the installed data folder";
    return std::string();
}

// Empty when the folder of the Nembo samples holds both of them, else what is wrong with it.
std::string CheckNemboFolder() {
    const char* setting = std::getenv(kNemboSetting);
    const std::string folder = NemboSampleFolder();
    // Names the variable only when the folder came from it, so the reader is not sent to a setting
    // that was never made. Both forms can be followed by "is not a folder" or "holds no" and a
    // file name.
    const std::string named = setting && *setting
                                  ? std::string(kNemboSetting) + " names '" + folder + "', which"
                                  : "the Nembo sample folder '" + folder + "'";
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return named + " is not a folder";
    for (const char* file : {kNemboWithTrailer, kNemboWithoutTrailer})
        if (!fs::is_regular_file(fs::path(folder) / file, ec))
            return named + " holds no " + file;
    return std::string();
}

// A road of the host: its family, what it does, the files it writes into FOLDER (<n> a number
// from 1, {A,B} either name) and the road itself. The help is made from these, and each road
// is held to its files when it runs.
struct Road {
    // CheckFilesWritten puts this name into its messages, and Help sets it as the heading of the
    // road's entry; the longest one decides the indent.
    const char* family;
    const char* summary;
    // Written in the small notation FilePattern understands. A comma may stand only between
    // braces, because it is turned into an alternative wherever it appears.
    std::vector<const char*> files;
    // Returns one of the ExitCode values. A file error is not returned but thrown as a
    // FileFailure, which ends the remaining roads too.
    int (*run)(const std::string& outDir);
};

const std::vector<Road>& Roads() {
    // The list is built on first use and its order is both the order of running and that of the
    // help. A road that writes a new file needs the name added here, and a name that no file
    // matches fails the road just as an unlisted file does.
    static const std::vector<Road> roads = {
        {"Lumo",
         "a four-axis and a two-axis module: edits them, downloads every parameter block, uploads the "
         "blocks into a fresh project, verifies a changed module and prints the report, types into the "
         "basic view's grid and prints page 1 of the basic parameters, then saves the project and loads "
         "it back.",
         {"LUMO_{A,B}-basic-<n>.blk", "LUMO_{A,B}-common.blk", "LUMO_{A,B}-profile-<n>.blk",
          "LUMO_A-basic-page1.txt", "LUMO_A-basic-page1-texts.txt", "project.tvp"},
         RunLumoRoad},
        {"Rivo",
         "a three-axis and a two-axis module: the same transfers and verify, opens the module's three "
         "windows, types into the basic view's grid and prints a page, runs a profile and an arc in the "
         "simulation dialog and draws each, saves and loads the project, then imports each Nembo sample "
         "file into a fresh module and prints what it received.",
         {"RIVO_{A,B}-basic-<n>.blk", "RIVO_{A,B}-common.blk", "RIVO_{A,B}-profile-<n>.blk",
          "RIVO_A-basic-page1.txt", "RIVO_A-basic-page1-texts.txt", "profile.svg", "circle.svg",
          "rivo-project.tvp"},
         RunRivoRoad},
        {"Axis groups",
         "a module of three groups at data version 0x454: their blocks down and up into a fresh "
         "document, a changed group verified, the group view opened and page 1 of the groups printed, "
         "the groups stored and loaded.",
         {"MOTION_G-group-<n>-group.blk", "MOTION_G-group-<n>-coordi.blk", "MOTION_G-groups-page1.txt",
          "MOTION_G-groups-page1-texts.txt", "axisgroup-project.tvp"},
         RunAxisGroupRoad},
        {"Axis",
         "an eight-axis standard module with a servo drive per axis: edits it, the same transfers and "
         "verify, opens its three windows, saves and loads, swaps the drives of axes 2 and 6 and checks "
         "that their axes' data swapped with them, then simulates an arc with one extra turn.",
         {"AXIS_A-basic-<n>.blk", "AXIS_A-common.blk", "AXIS_A-profile-<n>.blk", "axis-project.tvp",
          "axis-arc.svg"},
         RunAxisRoad},
        {"Motion",
         "an eight-axis module at data version 0x454 with two axis groups added through the group "
         "dialog: edits it, downloads every block in its frame and uploads it into a fresh project, "
         "verifies a changed speed and group, saves and loads, then opens its three views, types a value "
         "into each grid and prints page 1 of the basic parameters.",
         {"MOTION_A-basic-<n>.blk", "MOTION_A-common.blk", "MOTION_A-group-<n>.blk",
          "MOTION_A-group-<n>-coordi.blk", "MOTION_A-positions.blk", "motion-project.tvp",
          "MOTION_A-basic-page1.txt", "MOTION_A-basic-page1-texts.txt"},
         RunMotionRoad},
    };
    return roads;
}

// A file name of a road's list as a pattern of file names.
std::regex FilePattern(const std::string& name) {
    // For example, "LUMO_{A,B}-basic-<n>.blk" becomes "LUMO_(A|B)-basic-[1-9][0-9]*\.blk", which
    // takes LUMO_B-basic-2.blk but not LUMO_B-basic-0.blk.
    std::string pattern;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (name.compare(i, 3, "<n>") == 0) {
            pattern += "[1-9][0-9]*";
            // The loop's own step covers the third character, so two more are enough to pass the
            // whole mark.
            i += 2;
        } else if (c == '{' || c == '}' || c == ',') {
            pattern += c == '{' ? '(' : c == '}' ? ')' : '|';
        } else {
            // Characters with a meaning in patterns are escaped; without this the dot before an
            // extension would match any character.
            if (std::strchr(".^$|()[]*+?\\", c) != nullptr)
                pattern += '\\';
            pattern += c;
        }
    }
    return std::regex(pattern);
}

// Empty when the road wrote only files its list names, and one at least for each name; else
// what is not so.
std::string CheckFilesWritten(const Road& road, const std::string& outDir) {
    std::vector<std::regex> patterns;
    for (const char* name : road.files)
        patterns.push_back(FilePattern(name));
    std::vector<bool> used(patterns.size(), false);
    std::string problems;
    for (const std::string& path : FilesWritten()) {
        // Roads build their paths as the folder, a slash and the name, so the folder's length plus
        // one is cut off: "out/project.tvp" with "out" leaves "project.tvp". The limit keeps a
        // shorter path from throwing.
        const std::string name = path.substr(std::min(path.size(), outDir.size() + 1));
        bool named = false;
        for (size_t i = 0; i < patterns.size(); ++i)
            if (std::regex_match(name, patterns[i]))
                named = used[i] = true;
        if (!named)
            problems += "The " + std::string(road.family) + " road wrote " + name +
                        ", which its help does not name.\n";
    }
    // One file is enough for a name with a number in it; how many axes or groups were written is
    // not checked here.
    for (size_t i = 0; i < patterns.size(); ++i)
        if (!used[i])
            problems += "The " + std::string(road.family) + " road wrote no " + road.files[i] +
                        ", which its help names.\n";
    return problems;
}

// `text` broken into lines of at most `width` characters at blanks, the first line after
// `first`, the others after `rest`.
std::string Wrapped(const std::string& text, const std::string& first, const std::string& rest,
                    size_t width = 92) {
    std::string out = first;
    size_t column = first.size();
    size_t pos = 0;
    bool lineStart = true;
    while (pos < text.size()) {
        const size_t end = std::min(text.find(' ', pos), text.size());
        const std::string word = text.substr(pos, end - pos);
        // The blank before the word is counted too: at column 89 a word of two characters ends at
        // 92 and stays, one of three would reach 93 and moves down. At the start of a line the
        // test is skipped, so a word longer than the width gets a line of its own and the loop
        // still moves on.
        if (!lineStart && column + 1 + word.size() > width) {
            out += "\n" + rest;
            column = rest.size();
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
        // Steps over the blank, and after the last word goes past the end of the text, which ends
        // the loop.
        pos = end + 1;
    }
    return out + "\n";
}

// Built from Roads() on each call, so the help and the check of written files use the same lists.
// The options, settings and exit values follow from kHelpTail as fixed text.
std::string Help() {
    std::string help = std::string(kUsage) + "\n\n";
    help += Wrapped("Loads the library as the tool does and runs the main road of each module family on a "
                    "project of its own, writing the files listed into FOLDER (<n> stands for a number from "
                    "1, {A,B} for either name):",
                    "", "");
    size_t column = 0;
    for (const Road& road : Roads())
        column = std::max(column, std::strlen(road.family));
    // Two blanks, the longest name and two more blanks. "Axis groups" has 11 characters, so the
    // indent is 15, and "Lumo" is filled up to the same column: 2 + 4 + 9 = 15.
    const std::string indent(column + 4, ' ');
    for (const Road& road : Roads()) {
        std::string files;
        for (const char* f : road.files)
            files += std::string(files.empty() ? "" : ", ") + f;
        const std::string family = road.family;
        help += "\n" +
                Wrapped(road.summary, "  " + family + std::string(column + 2 - family.size(), ' '), indent);
        // The continuation prefix has as many blanks as "files: " has characters, so the file
        // names line up under each other.
        help += Wrapped(files, indent + "files: ", indent + "       ");
    }
    return help + kHelpTail;
}

// Empty when `folder` is a folder this host can write into (created with its parents when
// missing), else why it is refused. A refused folder is left as it was found.
std::string PrepareOutputFolder(const std::string& folder) {
    // An empty name passes main as a folder argument, so it is refused here; otherwise the paths
    // built from it would start at the root, as in "/project.tvp".
    if (folder.empty())
        return "the output folder is an empty name";
    const std::string quoted = "output folder '" + folder + "'";
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    // A missing path may come with an error code as well, so that case is let through to be
    // created. Any other error, such as a parent that may not be searched, is a refusal.
    if (ec && status.type() != fs::file_type::not_found)
        return "cannot reach the " + quoted + ": " + ec.message();
    if (status.type() == fs::file_type::not_found) {
        fs::create_directories(folder, ec);
        if (ec)
            return "cannot create the " + quoted + ": " + ec.message();
    } else if (status.type() != fs::file_type::directory) {
        return "the " + quoted + " is not a folder";
    }
    // Only a file actually made shows that the folder takes files (permissions say little to root).
    std::string probe = folder + "/.tovan-host-XXXXXX";
    // mkstemp replaces the six X in place and makes a file that did not exist before, so no file
    // of the user's is touched. The probe is closed and removed at once, which leaves the folder
    // without a trace of it.
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return "cannot write into the " + quoted + ": " + std::strerror(errno);
    close(fd);
    unlink(probe.c_str());
    return std::string();
}

// Runs in a fixed sequence: application and main window, attaching and initialising the library,
// the checks of its settings, the roads, then detaching. The folder must already have passed
// PrepareOutputFolder.
int Run(const std::string& outDir) {
    CHostApp app;
    CFrameWnd mainWnd;
    mainWnd.Create(nullptr, "Tovan", WS_OVERLAPPED, CRect(0, 0, 1024, 768), nullptr, 0);
    app.m_pMainWnd = &mainWnd;

    HINSTANCE library = resources::CreateModule("TovanDuzozEvad");
    // The process attach is called by hand with the module handle made above, and the matching
    // detach and release stand at the end of the function. A refused attach returns before
    // anything was initialised.
    if (!DllMain(library, DLL_PROCESS_ATTACH, nullptr)) {
        std::fprintf(stderr, "%s: the library did not load\n", kProgram);
        return kExitLibraryMissing;
    }
    const BOOL hasApp = InitializeNetNemboDuzozEvadDll();
    std::printf("Library loaded; application object %s.\n", hasApp ? "found" : "missing");

    // Starts as the library failure, so a refused setting leaves with that value without a further
    // assignment; it becomes success only when the roads begin.
    int result = kExitLibraryMissing;
    std::string settingProblem = CheckResourceData(*GetResourceUtil());
    // The samples are looked at only if the resource data passed, so one problem is reported at a
    // time. Both checks come ahead of the roads, so a wrong setting costs no half-finished output.
    if (settingProblem.empty())
        settingProblem = CheckNemboFolder();
    if (!settingProblem.empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram, settingProblem.c_str());
    } else {
        std::printf("Resource library: %s\n", GetResourceUtil()->GetLoadedPath().GetString());
        const OSVERSIONINFOEXW* os = GetOSVersionInfo();
        std::printf("Version record: %s, %u.%u build %u\n", VersionRecordKind(os), os->dwMajorVersion,
                    os->dwMinorVersion, os->dwBuildNumber);
        try {
            // Every road runs; the first that fails gives the exit status.
            result = kExitDone;
            for (const Road& road : Roads()) {
                // Emptied per road, so that files of an earlier road are not held against this
                // one's list.
                FilesWritten().clear();
                int done = road.run(outDir);
                const std::string unnamed = CheckFilesWritten(road, outDir);
                if (!unnamed.empty()) {
                    std::fputs(unnamed.c_str(), stdout);
                    // Only a success is turned into a failed check; a road that already failed
                    // keeps its own value.
                    done = done == kExitDone ? kExitCheckFailed : done;
                }
                // With results 0, 1 and 0 the status is 1: the first failure is kept and later
                // ones do not replace it.
                result = result == kExitDone ? done : result;
            }
        } catch (const FileFailure& e) {
            std::fprintf(stderr, "%s: %s\n", kProgram, e.text.c_str());
            // A file error leaves the loop, so the roads after it do not run, and it replaces any
            // earlier failure as the exit status. It is caught inside this function so that the
            // library is still detached below.
            result = kExitFileError;
        }
    }

    DllMain(library, DLL_PROCESS_DETACH, nullptr);
    resources::FreeModule(library);
    // The window is a local object that is destroyed before the application object, so the pointer
    // to it is taken back first.
    app.m_pMainWnd = nullptr;
    std::printf("\nLibrary unloaded.\n");
    return result;
}

// Prints the problem, the usage line and a pointer to the help on stderr, then hands back the
// status, so main can report and return in one statement.
int UsageError(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\n%s\nTry '%s --help' for more.\n", kProgram, problem.c_str(), kUsage,
                 kProgram);
    return kExitUsage;
}

} // namespace

// Arguments are read from left to right, and help, version and an unknown option each take effect
// at once, before the folders are counted. Only a command line with exactly one folder gets as far
// as PrepareOutputFolder and Run.
int main(int argc, char** argv) {
    std::vector<std::string> folders;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The test for emptiness stands before the look at the first character. An empty argument
        // counts as a folder and is refused later for its name; after "--" everything is a folder,
        // so "-- -out" names the folder "-out". A single "-" is an unknown option.
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            folders.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(Help().c_str(), stdout);
            return kExitDone;
        } else if (arg == "--version") {
            std::printf("%s %s\n", kProgram, TOVAN_VERSION);
            return kExitDone;
        } else {
            return UsageError("unknown option '" + arg + "'");
        }
    }
    if (folders.empty())
        return UsageError("no output FOLDER given");
    if (folders.size() > 1)
        return UsageError("one output FOLDER only, got " + std::to_string(folders.size()));

    const std::string& outDir = folders.front();
    const std::string refusal = PrepareOutputFolder(outDir);
    if (!refusal.empty()) {
        std::fprintf(stderr, "%s: %s; nothing written\n", kProgram, refusal.c_str());
        return kExitFolderRefused;
    }
    // The tool reports a failed load or save; so does this host.
    try {
        // Run deals with file failures itself, so what arrives here is an error no road expected.
        // It ends with the status of a failed check.
        return Run(outDir);
    } catch (const CException& e) {
        std::fprintf(stderr, "%s: %s\n", kProgram, e.GetMessageText().GetString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", kProgram, e.what());
    }
    return kExitCheckFailed;
}
