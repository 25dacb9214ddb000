// Drawing objects and a device context that records what is drawn instead of drawing it.
// Text metrics are fixed (a character is 7 by 16 pixels at the default font) so layout
// arithmetic that depends on them is repeatable.
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "mfc/Geometry.h"
#include "mfc/Object.h"
#include "mfc/PrintInfo.h"
#include "win/Export.h"

// Creates fonts, brushes, pens and bitmaps as plain values with a created flag, and lets a device
// context use them without any system handle behind them. A caller creates an object, selects it
// into a CDC by pointer, sets colours, modes and extents, and then draws. Those settings stay in
// the context until changed, and a DrawRecord carries the colours of its own call, so later
// changes do not alter earlier records. GetRecords gives access to the list and ClearRecords
// empties it while leaving the settings alone.
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    // The same value as FW_NORMAL, so a default LOGFONT asks for regular weight.
    LONG lfWeight = 400;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    // A string object, where the Windows struct has a fixed character array, so a LOGFONT must not
    // be cleared with memset or copied with memcpy. The member initializers already give a usable
    // starting state.
    CString lfFaceName;
};

#define FW_NORMAL 400
#define FW_BOLD 700
#define TRANSPARENT 1
#define OPAQUE 2
// DT_LEFT is zero and cannot be tested with a mask: text is left-aligned when neither DT_CENTER
// nor DT_RIGHT is set. The other flags are single bits to be combined, so DT_CENTER, DT_VCENTER
// and DT_SINGLELINE together give 0x0025.
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_SINGLELINE 0x0020
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define HORZRES 8
#define VERTRES 10
#define OBM_SIZE 32766
#define MM_TEXT 1
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

class TOVAN_EXPORT CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
  public:
    // Reports whether the object was created before the call, so a second call returns FALSE. Only
    // the flag is reset: a deleted brush still returns its old colour from GetColor.
    BOOL DeleteObject() {
        const BOOL had = m_bCreated;
        m_bCreated = FALSE;
        return had;
    }
    BOOL IsCreated() const { return m_bCreated; }

  protected:
    BOOL m_bCreated = FALSE;
};

class TOVAN_EXPORT CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
  public:
    BOOL CreateFontIndirect(const LOGFONT* lf);
    // The size is in tenths of a point, as in MFC, so 90 asks for 9 points. Writing `class CDC`
    // here also declares that type, which is defined further down.
    BOOL CreatePointFont(int pointSizeTenths, const char* faceName, class CDC* dc = nullptr);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, const char* faceName);
    int GetLogFont(LOGFONT* lf) const;
    // Refers to the member itself, so the reference is valid only as long as this font lives.
    const LOGFONT& Log() const { return m_log; }

  private:
    LOGFONT m_log;
};

class TOVAN_EXPORT CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
  public:
    CBrush() = default;
    // Explicit, because a COLORREF is a plain integer and would otherwise turn into a brush
    // unnoticed in a call.
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    // May be called again on a created brush: the new colour replaces the old one, and there is no
    // handle to release first.
    BOOL CreateSolidBrush(COLORREF color) {
        m_color = color;
        m_bCreated = TRUE;
        return TRUE;
    }
    COLORREF GetColor() const { return m_color; }

  private:
    COLORREF m_color = 0;
};

class TOVAN_EXPORT CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
  public:
    // Leaves the pen uncreated, with width 1 and colour 0 (black); IsCreated turns TRUE only with
    // CreatePen.
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color) {
        m_style = style;
        m_width = width;
        m_color = color;
        m_bCreated = TRUE;
        return TRUE;
    }
    COLORREF GetColor() const { return m_color; }

  private:
    int m_style = 0;
    int m_width = 1;
    COLORREF m_color = 0;
};

class TOVAN_EXPORT CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
  public:
    // Stores the identifier without looking up a picture, so the call succeeds for any id.
    BOOL LoadOEMBitmap(UINT id) {
        m_id = id;
        m_bCreated = TRUE;
        return TRUE;
    }
    BOOL LoadBitmap(UINT id) { return LoadOEMBitmap(id); }
    UINT GetId() const { return m_id; }

  private:
    UINT m_id = 0;
};

// One recorded drawing call.
struct DrawRecord {
    // The kind has no default value, unlike the numeric fields below, so code that makes a record
    // must set it.
    enum Kind { Text, FillRect, Polygon, Line, Rectangle, Bitmap } kind;
    CRect rect;
    std::vector<POINT> points;
    CString text;
    COLORREF color = 0;      // text colour, brush colour or pen colour
    COLORREF background = 0; // background colour at the time of the call
    UINT format = 0;
    LONG fontWeight = 0;
};

// Selected fonts, brushes and pens are held as bare pointers and are not deleted with the context.
// The caller owns them and must keep them alive while they are selected.
class TOVAN_EXPORT CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
  public:
    CDC() = default;
    ~CDC() override = default;

    BOOL IsPrinting() const { return m_bPrinting; }
    void SetPrinting(BOOL printing) { m_bPrinting = printing; }

    // An information context answers device capabilities and draws nothing. "DISPLAY" is the
    // screen; the stand-in knows no other device.
    BOOL CreateIC(const char* driver, const char* device, const char* output, const void* initData);
    BOOL DeleteDC();
    BOOL IsInformationContext() const { return m_bInformation; }

    // Logical coordinates map to device ones by the ratio of viewport to window extent, with
    // the origins at (0, 0); MM_TEXT maps one to one.
    int SetMapMode(int mode);
    int GetMapMode() const { return m_mapMode; }
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const { return m_windowExt; }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const { return m_viewportExt; }
    // Converts the caller's points in place by window extent over viewport extent, the inverse of
    // LPtoDP. With a window extent of 100 and a viewport extent of 200, device 20 becomes logical
    // 10.
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;
    void DPtoLP(SIZE* size) const;
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;

    // Returns the previous colour so that a caller can put it back after drawing; SetBkColor and
    // SetBkMode work the same way.
    COLORREF SetTextColor(COLORREF c) {
        const COLORREF old = m_textColor;
        m_textColor = c;
        return old;
    }
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF c) {
        const COLORREF old = m_bkColor;
        m_bkColor = c;
        return old;
    }
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode) {
        const int old = m_bkMode;
        m_bkMode = mode;
        return old;
    }
    // The overloads differ only in pointer type, so a bare nullptr is ambiguous and does not
    // compile; pass a typed pointer.
    CFont* SelectObject(CFont* font);
    CBrush* SelectObject(CBrush* brush);
    CPen* SelectObject(CPen* pen);
    CFont* GetCurrentFont() const { return m_pFont; }

    BOOL TextOut(int x, int y, const CString& text);
    // The rectangle is writable because DT_CALCRECT, as in Windows, asks for the measured size to
    // be written back into it.
    int DrawText(const CString& text, LPRECT rect, UINT format);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(LPCRECT rect);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL DrawBitmap(UINT id, LPCRECT rect);

    // Fixed metrics: 7 pixels a character (bold 8), lines of 16 pixels (or the font's height).
    CSize GetTextExtent(const CString& text) const;
    int GetLineHeight() const;
    int GetDeviceCaps(int index) const;

    // A reference to the live list, not a copy. Adding a record can move the elements, so do not
    // keep iterators or element references across a drawing call.
    const std::vector<DrawRecord>& GetRecords() const { return m_records; }
    void ClearRecords() { m_records.clear(); }

  private:
    // Being const, it cannot append to m_records; it returns the record by value, and adding it is
    // up to the calling method.
    DrawRecord Record(DrawRecord::Kind kind) const;

    BOOL Scaled() const;

    BOOL m_bPrinting = FALSE;
    BOOL m_bInformation = FALSE;
    int m_mapMode = MM_TEXT;
    // Starts at 1 by 1 instead of CSize's default of zero, because the extents form a ratio and
    // zero cannot be a divisor.
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
    COLORREF m_textColor = 0;
    // White, with black text above, as in a new Windows device context.
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = OPAQUE;
    CFont* m_pFont = nullptr;
    CBrush* m_pBrush = nullptr;
    CPen* m_pPen = nullptr;
    CPoint m_pos;
    std::vector<DrawRecord> m_records;
};

class TOVAN_EXPORT CClientDC : public CDC {
  public:
    // The window is ignored, so each client context starts with default settings and an empty
    // record list whatever is passed.
    explicit CClientDC(class CWnd*) {}
};

// Begins a paint: the window's update region is validated.
class TOVAN_EXPORT CPaintDC : public CDC {
  public:
    explicit CPaintDC(class CWnd* wnd);
};
