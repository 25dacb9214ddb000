// The grid kit's basic types and constants: row and column numbers, modify types, update
// flags, the identifiers of the kit's own cell controls and user attributes.
#pragma once

#include "win/WinTypes.h"

// A row or column number; row 0 holds the column headers and column 0 the row headers.
typedef DWORD ROWCOL;
#define GX_INVALID ((ROWCOL)0xFFFFFFFF)
#define GX_MAXROWCOL ((ROWCOL)0xFFFFFFFE)

// How a style is combined with the style it lands on.
enum GXModifyType {
    gxOverride = 0, // the new style's attributes replace those already there
    gxApplyNew = 1, // only attributes not there yet are taken
    gxCopy = 2,     // the new style replaces the old one whole
    gxExclude = 3,  // the attributes the new style includes are removed
    gxRemove = 4    // the stored style is removed
};

// Whether an operation runs for the user, or replays an undo or redo entry.
enum GXCmdType { gxDo = 0, gxUndo = 1, gxRedo = 2, gxRollback = 3 };

// Sides of a cell for borders.
enum GXBorderType {
    gxBorderLeft = 0,
    gxBorderRight = 1,
    gxBorderTop = 2,
    gxBorderBottom = 3,
    gxBorderAll = 4
};

// The kind of style GetStyleRowCol/StoreStyleRowCol deal with.
#define GX_CELLSTYLE 0
#define GX_BASESTYLE (-1) // a row's (column 0) or a column's (row 0) base style

// Update flags of the drawing and changing operations.
#define GX_INVALIDATE 0x0001U
#define GX_UPDATENOW 0x0002U
#define GX_SMART 0x0004U
#define GX_SCROLLINVIEW 0x0008U
#define GX_NOSETFOCUS 0x0010U

// Directions of MoveCurrentCell.
#define GX_UP 1
#define GX_LEFT 2
#define GX_DOWN 3
#define GX_RIGHT 4
#define GX_TOP 5
#define GX_BOTTOM 6
#define GX_MOSTLEFT 7
#define GX_MOSTRIGHT 8
#define GX_PGUP 9
#define GX_PGDOWN 10

// The kit's own cell controls, registered by every grid when it is initialised.
#define GX_IDS_CTRL_EDIT 52500
#define GX_IDS_CTRL_STATIC 52501
#define GX_IDS_CTRL_HEADER 52502
#define GX_IDS_CTRL_PUSHBTN 52514
#define GX_IDS_CTRL_CHECKBOX 52522
#define GX_IDS_CTRL_CHECKBOX3D 52523
#define GX_IDS_CTRL_CBS_DROPDOWNLIST 52529
#define GX_IDS_CTRL_CHECKLIST_COMBOBOX 52542

// User attributes the kit itself reads.
#define GX_IDS_UA_TOOLTIPTEXT 51022
#define GX_IDS_UA_RTLREADING 52570

// Value types of a style.
#define GX_VT_STRING 0
#define GX_VT_NUMERIC 1
#define GX_VT_EXPRESSION 2
#define GX_VT_ERROR 3

// Number formats of a numeric value (places from the style).
#define GX_FMT_DEFAULT 0
#define GX_FMT_FLOAT 1 // exponent notation
#define GX_FMT_FIXED 2
#define GX_FMT_GEN 3 // the shorter of fixed and exponent notation

// Merge flags of a style and the grid's merge modes.
#define GX_MERGE_DISABLED 0
#define GX_MERGE_HORIZONTAL 1
#define GX_MERGE_VERTICAL 2
#define GX_MERGE_COMPVALUE 4
#define gxnMergeDisable 0
#define gxnMergeEvalOnDisplay 2
#define gxnMergeHorzOnly 4
#define gxnMergeVertOnly 8

// Flags of PasteTextRowCol.
#define GX_PASTE_VALUE 0x0001U

// Selection flags of CGXGridParam::EnableSelection: what the mouse may select.
#define GX_SELNONE 0x0000
#define GX_SELROW 0x0001   // whole rows, from the row headers
#define GX_SELCOL 0x0002   // whole columns, from the column headers
#define GX_SELTABLE 0x0004 // the table, from the corner cell
#define GX_SELCELL 0x0008  // ranges of cells, by dragging or a shift click
#define GX_SELSHIFT 0x0010 // ranges extended with the shift and arrow keys
#define GX_SELKEYBOARD 0x0020
#define GX_SELMULTIPLE 0x0040 // more than one range, with the control key
#define GX_SELFULL 0x007F

// Mouse-button state flags (wParam of mouse messages).
#ifndef MK_LBUTTON
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#endif

// Colour message kinds of OnGridCtlColor.
#ifndef CTLCOLOR_MSGBOX
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#endif

// Brush handles as the colour handlers return them; a brush handle names a CBrush.
struct HBRUSH__;
typedef HBRUSH__* HBRUSH;

#ifndef VK_F4
#define VK_F4 0x73
#endif
