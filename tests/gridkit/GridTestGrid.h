// A grid derived from CGridWndHandler and backed by a small table of texts, for tests that
// edit through the simulated user. Cells use the kit's edit control; the range each cell
// reports is set per test.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gridkit/GridWndHandler.h"

class CTableGrid : public CGridWndHandler {
  public:
    struct Range {
        BOOL result = FALSE; // what GetCellRange returns
        bool setBounds = true;
        double min = 0.0, max = 0.0;
        BOOL reject = FALSE;
    };

    std::map<std::pair<ROWCOL, ROWCOL>, CString> table;
    std::vector<std::string> stores; // "row,col=text" for every StoreCellText
    Range range;
    int cellTextCalls = 0;
    CString lastModifyText;

    CString GetColHeaderText(ROWCOL nCol) override {
        CString text;
        text.Format("H%u", nCol);
        return text;
    }
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override {
        ++cellTextCalls;
        auto it = table.find({nRow, nCol});
        return it == table.end() ? CString() : it->second;
    }
    BOOL StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) override {
        stores.push_back(std::to_string(nRow) + "," + std::to_string(nCol) + "=" + text.str());
        table[{nRow, nCol}] = text;
        return TRUE;
    }
    CGXStyle GetCellStyle(ROWCOL, ROWCOL) override {
        CGXStyle style;
        style.SetControl(GX_IDS_CTRL_EDIT).SetInterior(0x0000FF);
        return style;
    }
    BOOL ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL, ROWCOL) override {
        lastModifyText = text;
        if (text == "mark")
            style.SetTextColor(0x00FF00);
        return TRUE;
    }
    BOOL GetCellRange(ROWCOL, ROWCOL, double* pMin, double* pMax, BOOL* pReject) override {
        if (range.setBounds) {
            *pMin = range.min;
            *pMax = range.max;
        }
        if (range.reject)
            *pReject = range.reject;
        return range.result;
    }
};
