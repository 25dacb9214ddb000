// Texts no number cell may take, and the walk that offers them to every ranged cell of a grid:
// typed (where the cell's editor takes their characters) and pasted, each must leave the data
// as they were.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BlockTransfer.h"
#include "foundation/ResourceText.h"
#include "gridkit/GridWndHandler.h"
#include "mfc/MessageBox.h"
#include "testing/GridDriver.h"
#include "testing/StandInHooks.h"
#include "win/WinApi.h"

namespace testsupport {

// Not finite, or not finite once read.
inline const std::vector<const char*>& NonFiniteTexts() {
    static const std::vector<const char*> texts{"nan", "inf", "-nan", "1e309"};
    return texts;
}

using DataBytes = std::function<std::vector<BYTE>()>;

// Types a text into the clicked cell and leaves it, when its editor takes every character; a
// numeric editor refuses some, and what it shows instead is the user's to leave or not.
inline bool TypeWhole(simuser::CGridDriver& user, const char* text) {
    user.TypeText(text);
    if (user.EditText() != text)
        return false;
    user.LeaveCell();
    return true;
}

// A document's data as a store writes them.
inline DataBytes DocumentBytes(CDocument* doc) {
    return [doc] {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            doc->Serialize(ar);
            ar.Close();
        }
        return file.GetBytes();
    };
}

// Each text, typed and pasted into every cell of `rows` (all rows when empty) that has a range,
// reaches no store: the document is not marked modified, and its data stay as they were.
inline void ExpectRangedCellsTakeNone(CGridWndHandler& grid, simuser::CGridDriver& user, CDocument* doc,
                                      const std::vector<const char*>& texts, std::vector<ROWCOL> rows = {}) {
    if (rows.empty())
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
            rows.push_back(r);
    const DataBytes data = DocumentBytes(doc);
    const std::vector<BYTE> before = data();
    int ranged = 0;
    for (ROWCOL r : rows)
        for (ROWCOL c = 1; c <= grid.GetColCount(); ++c) {
            double lo = 0.0, hi = 0.0;
            BOOL reject = FALSE;
            ROWCOL at = 0, atCol = 0;
            if (!grid.GetCellRange(r, c, &lo, &hi, &reject) || !user.Click(r, c) ||
                !user.GetCurrentCell(at, atCol) || at != r || atCol != c)
                continue; // no cell a user can reach
            ++ranged;
            for (const char* text : texts) {
                SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c << ", \"" << text << "\"");
                doc->SetModifiedFlag(FALSE);
                user.PasteText(r, c, text);
                ASSERT_FALSE(doc->IsModified()) << "pasted";
                if (user.Click(r, c)) {
                    TypeWhole(user, text);
                    if (user.IsEditing())
                        user.PressKey(VK_ESCAPE);
                }
                ASSERT_FALSE(doc->IsModified()) << "typed";
                ASSERT_EQ(data(), before);
            }
        }
    EXPECT_GT(ranged, 0) << "no cell of the grid has a range";
}

// A whole-number cell: a point, an exponent or a hexadecimal text is refused with the range
// message when typed (where the editor takes it: "1e3" is always taken) and skipped when
// pasted; a plain number stores.
inline void ExpectWholeNumberCell(CGridWndHandler& grid, simuser::CGridDriver& user, ROWCOL row, ROWCOL col,
                                  const DataBytes& data, const std::function<double()> stored,
                                  const char* plain, double plainValue) {
    ASSERT_TRUE(grid.HoldsIntegers(row, col));
    for (const char* text : {"1e3", "0x1F", "2.5"}) {
        SCOPED_TRACE(text);
        const std::vector<BYTE> before = data();
        afxstandin::ClearMessageBoxes();
        ASSERT_TRUE(user.Click(row, col));
        const bool whole = TypeWhole(user, text);
        if (text[1] == 'e') {
            ASSERT_TRUE(whole) << "a numeric editor takes an exponent";
        }
        if (whole) {
            const auto& boxes = afxstandin::GetShownMessageBoxes();
            ASSERT_EQ(boxes.size(), 1u) << "typed: says why";
            EXPECT_EQ(boxes[0].text, LoadResourceText(13175));
        }
        if (user.IsEditing())
            user.PressKey(VK_ESCAPE);
        EXPECT_EQ(data(), before) << "typed";
        user.PasteText(row, col, text);
        EXPECT_EQ(data(), before) << "pasted";
    }
    ASSERT_TRUE(user.EnterText(row, col, plain));
    EXPECT_EQ(stored(), plainValue);
}

} // namespace testsupport

namespace testsupport {

// The blocks of a per-axis document, one after the other, as the factory downloads them.
inline DataBytes AxisBlocks(CAbstractParamInterface& factory, UINT kind, CDocument* doc, int axes) {
    return [&factory, kind, doc, axes] {
        std::vector<BYTE> all;
        for (int a = 0; a < axes; ++a) {
            const std::vector<BYTE> block = Download(factory, kind, doc, a);
            all.insert(all.end(), block.begin(), block.end());
        }
        return all;
    };
}

} // namespace testsupport
