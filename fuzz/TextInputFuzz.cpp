// Feeds arbitrary text to every reader of what a user types or pastes: a grid's value
// parsing and scaling, its range check on leaving a cell, the numeric cell editor, clipboard
// paste into a grid, and the tokenizer. Typing and pasting go through the simulated user, so
// the grid kit's own editing flow runs as it does for a person at the keyboard.
//
// The header's version is not used. Readers that need numbers (units, scale kinds, a cell's
// range) take them off the front of the payload; the rest is the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "FuzzInput.h"
#include "FuzzProjects.h"
#include "foundation/StringTokenizer.h"
#include "grid/GridKit.h"
#include "gridkit/GridWndHandler.h"
#include "gridkit/NumEditControl.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using fuzzinput::Input;

constexpr WORD kNumEdit = 5027;

double TakeDouble(Input& in) {
    const uint64_t bits = fuzzinput::TakeBytes(in, 4) | static_cast<uint64_t>(fuzzinput::TakeBytes(in, 4))
                                                            << 32;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

CString Text(const Input& in) {
    return CString(std::string(reinterpret_cast<const char*>(in.data), in.size).c_str());
}

// What a person types into one cell: every key checks the whole text, so typing takes time in
// the square of the text's length, and longer texts only slow the run down.
CString Typed(const Input& in) {
    constexpr size_t kMaxTyped = 256;
    return CString(std::string(reinterpret_cast<const char*>(in.data), std::min(in.size, kMaxTyped)).c_str());
}

// A grid of 3 x 3 cells over a table of texts: column 1 edits with the numeric control,
// the others with the kit's edit control; every cell reports the range the input gives.
class CFuzzGrid : public CGridWndHandler {
  public:
    std::map<std::pair<ROWCOL, ROWCOL>, CString> table;
    BOOL rangeResult = FALSE;
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;

    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override {
        auto it = table.find({nRow, nCol});
        return it == table.end() ? CString() : it->second;
    }
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override {
        table[{nRow, nCol}] = text;
        return TRUE;
    }
    CGXStyle GetCellStyle(ROWCOL, ROWCOL nCol) override {
        CGXStyle style;
        style.SetControl(nCol == 1 ? kNumEdit : GX_IDS_CTRL_EDIT);
        return style;
    }
    BOOL GetCellRange(ROWCOL, ROWCOL, double* pMin, double* pMax, BOOL* pReject) override {
        *pMin = min;
        *pMax = max;
        *pReject = reject;
        return rangeResult;
    }
};

struct Grid {
    CFuzzGrid grid;
    CNumEditControl* numEdit = nullptr;
    simuser::CGridDriver user{grid};

    explicit Grid(Input& in) {
        simuser::Reset();
        grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 20000);
        grid.Initialize();
        grid.SetRowCount(3);
        grid.SetColCount(3);
        numEdit = new CNumEditControl(&grid, kNumEdit);
        grid.RegisterControl(kNumEdit, numEdit, FALSE, TRUE);
        grid.table[{1, 1}] = "12.50 mm";
        grid.table[{1, 2}] = "7";
        const uint32_t range = fuzzinput::TakeBytes(in, 1);
        grid.rangeResult = static_cast<BOOL>(range & 3);
        grid.reject = static_cast<BOOL>((range >> 2) & 3);
        grid.min = TakeDouble(in);
        grid.max = TakeDouble(in);
    }
    ~Grid() { simuser::Reset(); }
};

ROWCOL Cell(uint32_t pick) {
    return 1 + pick % 3;
}

struct Reader {
    const char* name;
    void (*read)(Input in);
};

// Later families append the readers of their grids and editors here.
const Reader kReaders[] = {
    {"parse cell value",
     [](Input in) {
         Grid g(in);
         const DWORD unit = fuzzinput::TakeBytes(in, 4);
         const DWORD speedUnit = fuzzinput::TakeBytes(in, 4);
         const int scaleKind = static_cast<int>(static_cast<int8_t>(fuzzinput::TakeBytes(in, 1)));
         DWORD value = 0;
         ULONGLONG value64 = 0;
         g.grid.ParseCellValue(1, 1, Text(in), &value, unit, scaleKind);
         g.grid.ParseCellValue64(1, 1, Text(in), &value64, unit, scaleKind, speedUnit);
     }},
    {"scale and format values",
     [](Input in) {
         Grid g(in);
         const DWORD unit = fuzzinput::TakeBytes(in, 4);
         const DWORD speedUnit = fuzzinput::TakeBytes(in, 4);
         const int scaleKind = static_cast<int>(static_cast<int8_t>(fuzzinput::TakeBytes(in, 1)));
         const double d = TakeDouble(in);
         const DWORD lo = fuzzinput::TakeBytes(in, 4), hi = fuzzinput::TakeBytes(in, 4);
         const ULONGLONG lo64 = lo, hi64 = static_cast<ULONGLONG>(hi) << 32 | lo;
         DWORD scaled = 0;
         ULONGLONG scaled64 = 0;
         g.grid.DoubleToScaled(&d, &scaled, scaleKind, unit);
         g.grid.DoubleToScaled64(&d, &scaled64, scaleKind, unit, speedUnit);
         g.grid.FormatRangeText(&g.grid.min, &g.grid.max, unit, scaleKind);
         g.grid.FormatDoubleRangeText(&g.grid.min, &g.grid.max, unit, speedUnit);
         g.grid.FormatUnsignedValue(lo, scaleKind, unit);
         g.grid.FormatSignedValue(static_cast<int>(hi), scaleKind, unit);
         g.grid.FormatDoubleValue(d, scaleKind, static_cast<int>(unit), static_cast<int>(speedUnit));
         g.grid.GetUnitText(scaleKind, static_cast<int>(unit), static_cast<int>(speedUnit));
         g.grid.ScaledRangeToDouble(scaleKind, &lo, &hi, unit, static_cast<BOOL>(speedUnit & 1));
         g.grid.ScaledRangeToDouble64(scaleKind, &lo64, &hi64, unit, static_cast<BOOL>(speedUnit & 1));
     }},
    {"typed into a cell",
     [](Input in) {
         Grid g(in);
         const uint32_t cell = fuzzinput::TakeBytes(in, 1);
         g.user.EnterText(Cell(cell), Cell(cell >> 2), Typed(in));
     }},
    {"typed, then keys",
     [](Input in) {
         Grid g(in);
         const uint32_t cell = fuzzinput::TakeBytes(in, 1);
         const uint32_t key = fuzzinput::TakeBytes(in, 1);
         static constexpr UINT kKeys[] = {VK_RETURN, VK_ESCAPE, VK_TAB,  VK_DELETE,
                                          VK_BACK,   VK_F2,     VK_DOWN, VK_RIGHT};
         if (!g.user.Click(Cell(cell), Cell(cell >> 2)))
             return;
         g.user.TypeText(Typed(in));
         g.user.PressKey(kKeys[key % 8]);
         g.user.PressKey(VK_RETURN);
     }},
    {"pasted",
     [](Input in) {
         Grid g(in);
         const uint32_t cell = fuzzinput::TakeBytes(in, 1);
         g.user.PasteText(Cell(cell), Cell(cell >> 2), Text(in));
     }},
    {"numeric control",
     [](Input in) {
         Grid g(in);
         const CString text = Text(in);
         g.numEdit->ValidateString(text);
         CString shown;
         g.numEdit->GetControlText(shown, 1, 1, text.GetString(), CGXStyle());
         if (g.user.Click(1, 1)) {
             g.numEdit->SetValue(text.GetString());
             g.user.LeaveCell();
         }
     }},
    {"tokenizer",
     [](Input in) {
         const size_t delimiters = fuzzinput::TakeBytes(in, 1) % 8, quotes = fuzzinput::TakeBytes(in, 1) % 4;
         const std::string all(reinterpret_cast<const char*>(in.data), in.size);
         const size_t d = std::min(delimiters, all.size()), q = std::min(quotes, all.size() - d);
         CStringTokenizer tokens(all.substr(d + q).c_str(), all.substr(0, d).c_str(),
                                 all.substr(d, q).c_str());
         const int count = tokens.GetCount();
         for (int i = -1; i <= count; ++i) {
             tokens.GetAt(i);
             DWORD value = 0;
             tokens.GetIntAt(i, &value);
         }
     }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in;
    if (!fuzzinput::Take(data, size, in))
        return 0;
    fuzzproject::StartLibrary();
    kReaders[in.selector % (sizeof kReaders / sizeof kReaders[0])].read(in);
    return 0;
}
