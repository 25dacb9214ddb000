// The interface through which the tool talks to each module family's factory. The slot
// order is the tool's: new operations never go in between.
#pragma once

#include <utility>
#include <vector>

#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "win/Export.h"
#include "win/WinTypes.h"

// Declared ahead only: the interface uses these classes solely through pointers, so includers need
// not have their full definitions.
class CDocument;
class CDC;
class CPrintInfo;
class CModuleConfig;

// Unscoped with a fixed type, so a kind converts without a cast to both the UINT and the int
// parameters below.
enum ParamKind : UINT {
    PARAM_KIND_BASIC = 1,
    PARAM_KIND_PROFILE = 2,
    PARAM_KIND_COMMON = 3,
    PARAM_KIND_AXIS_GROUP = 7,
    PARAM_KIND_AXIS_GROUP_COORDI = 8,
    PARAM_KIND_POSITION_DATA = 218,
};

// Flags of ReDrawUpdatedViews.
constexpr DWORD REDRAW_COMM_DOCS = 0x01;
// Each REDRAW value up to 0x40 is a single bit, so they combine with OR: 0x02 | 0x04 gives 0x06.
constexpr DWORD REDRAW_PARAM_DOCS = 0x02;
constexpr DWORD REDRAW_PROFILE_DOCS = 0x04;
constexpr DWORD REDRAW_PROFILE_GRIDS = 0x08;
constexpr DWORD REDRAW_AXIS_GROUP_DOCS = 0x20;
constexpr DWORD REDRAW_POSITION_DOCS = 0x40;
// All eight bits set: the basic-parameter views keep their current cell (hint 1).
constexpr DWORD REDRAW_HINT_MASK = 0xFF00;

// The tool's user messages to its main window.
constexpr UINT WM_COMM_PARAM_CHANGED = 0x49A;
// Both messages lie between WM_USER (0x400) and WM_APP (0x8000), where numbers have meaning only
// within one window class.
constexpr UINT WM_SIMULATION_DLG_NOTIFY = 0x590;

typedef std::vector<std::pair<int, int>> CValidInfoList;    // (flag, axis)
typedef std::vector<std::pair<DWORD, int>> CSharedDataList; // (value, axis)

class TOVAN_EXPORT CAbstractParamInterface {
  public:
    // Must be spelled out, because declaring the copy constructor suppresses the implicit default
    // one that derived classes need.
    CAbstractParamInterface() = default;
    CAbstractParamInterface(const CAbstractParamInterface&) = default;
    CAbstractParamInterface& operator=(const CAbstractParamInterface&) = default;

    virtual void DeInitialize() = 0;
    // An MFC archive is either storing or loading, so its own mode gives the direction and no
    // parameter does.
    virtual void Serialize(CArchive& ar) = 0;
    virtual void SerializeSelectedModule(CModuleConfig* config, CArchive& ar, int kind) = 0;
    // A reference to void* cannot bind to a HANDLE of another type, so a caller copies its handle
    // into a void* variable; the callee may change that copy.
    virtual void SerializeForConvertNemboFile(void*& file, CString moduleName, UINT& result) = 0;
    virtual void SerializeForFileExportImport(CArchive& ar, CString moduleName, int kind, int axis,
                                              int bWithType, int version) = 0;
    virtual BOOL GetDataValidInfo(CString moduleName, UINT kind, CValidInfoList& list) = 0;
    // No length travels with the buffer, so the caller must provide enough room; GetParamSize
    // takes the same kind and document.
    virtual BOOL GetPLCParam(UINT kind, CDocument* doc, void* buffer, int axis, int reserved) = 0;
    // The const fixes only the pointer: an implementation can still write to the block.
    virtual BOOL SetPLCParam(UINT kind, CDocument* doc, void* const block, int axis, int reserved) = 0;
    virtual int GetParamSize(UINT kind, CDocument* doc) = 0;
    virtual BOOL ReDrawUpdatedViews(DWORD flags) = 0;
    // The vector is copied but its elements are pointers, so caller and callee share the same
    // CModuleConfig objects.
    virtual BOOL SetProjectInfo(std::vector<CModuleConfig*> configs) = 0;
    virtual BOOL GetProjectInfo(std::vector<CModuleConfig*>& configs) = 0;
    // Here axis precedes kind, the reverse of GetPLCParam; both are int, so swapped arguments
    // still compile.
    virtual BOOL SetDLLDocPointer(CDocument* doc, CModuleConfig* config, int axis, int kind) = 0;
    virtual void PrintSettings() = 0;
    virtual void EndPrint(CDC* dc, CPrintInfo* info) = 0;
    virtual void DoPrint(CDC* dc, CPrintInfo* info, int page) = 0;
    virtual int GetPageCount(CDC* dc, CPrintInfo* info, int kind) = 0;
    virtual BOOL SetModuleConfig(CModuleConfig* config, int bUpdate) = 0;
    virtual BOOL ClearModuleConfig(CModuleConfig* config, int bAll) = 0;
    virtual CString GetDocTitle(CString moduleName, int axis, int kind) = 0;
    virtual void GetModuleUnit(CString moduleName, std::vector<UINT>& units) = 0;
    virtual void GetModuleStatus(CString moduleName, std::vector<CString>& status, int kind) = 0;
    virtual void ShowDialog(CString moduleName, int param, int kind) = 0;
    virtual void Verify(UINT kind, CDocument* doc, void* const block, int axis, int reserved,
                        std::vector<CString>& lines, CString label) = 0;
    virtual void GetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>& ints,
                               int kind) = 0;
    virtual void SetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>& ints,
                               int kind) = 0;
    virtual void SendToolBarCommand(int command) = 0;
    // A virtual added after this one shifts the slot of each family's destructor, so the tool and
    // the families must be rebuilt together.
    virtual LONG GetDataVersion(int kind, DWORD code) = 0;

  protected:
    // Families are destroyed through their own virtual destructor, which follows these slots.
    ~CAbstractParamInterface() = default;
};
