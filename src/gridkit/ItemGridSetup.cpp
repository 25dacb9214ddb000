/*
 * Applies the fixed-layout edit settings to a grid's parameters and builds its cell font from a
 * resource text.
 */
#include "gridkit/ItemGridSetup.h"

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/StringTokenizer.h"

namespace itemgridsetup {

void ApplyEditSettings(CGXGridParam& param) {
    param.SetDrawingTechnique(1);
    param.GetProperties()->SetMarkColHeader(FALSE);
    param.GetProperties()->SetMarkRowHeader(FALSE);
    param.EnableMoveRows(FALSE);
    param.EnableMoveCols(FALSE);
    param.EnableSelection(0x48);
    param.EnableTrackColWidth(0);
    param.EnableTrackRowHeight(0);
    param.SetExcelLikeCurrentCell(TRUE);
    param.SetActivateCellFlags(8);
}

CGXFont LoadFont(UINT fontResId) {
    CString fontText;
    {
        // The guard lives in its own block, so it covers the load alone and ends before the text
        // is split.
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        fontText.LoadString(fontResId);
    }
    const CStringTokenizer font(fontText, ",", "");
    // "Arial,12" gives size 12; "Arial" has one part and keeps the 9.
    DWORD size = 9;
    if (font.GetCount() > 1)
        font.GetIntAt(1, &size);
    return CGXFont().SetFaceName(font.GetAt(0)).SetSize(static_cast<int>(size));
}

} // namespace itemgridsetup
