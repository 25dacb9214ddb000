/*
 * Simulates drawing: the device context stores drawing calls as DrawRecords and answers questions
 * about text size and device from fixed numbers. Selected fonts, brushes and pens are held as
 * plain pointers and must live as long as they are selected. The mapping extents matter only to
 * DPtoLP and LPtoDP, since the drawing calls record coordinates unconverted.
 */
#include "mfc/Gdi.h"

#include <cstdlib>
#include <cstring>

#include "mfc/Wnd.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)

CPaintDC::CPaintDC(CWnd* wnd) {
    // Null validates the whole client area, so creating a paint context ends the pending repaint,
    // as BeginPaint does on Windows.
    if (wnd != nullptr)
        wnd->ValidateRect(nullptr);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
    if (lf == nullptr)
        return FALSE;
    m_log = *lf;
    m_bCreated = TRUE;
    return TRUE;
}

// The size is in tenths of a point, hence the factor 4 / 30: 120 gives -16, and 85 gives -11
// because the division truncates. On Windows a negative height means character height rather than
// cell height.
BOOL CFont::CreatePointFont(int pointSizeTenths, const char* faceName, CDC*) {
    LOGFONT lf;
    // 96 pixels per inch: a point is 4/3 pixels.
    lf.lfHeight = -(pointSizeTenths * 4 / 30);
    lf.lfFaceName = faceName ? faceName : "";
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* faceName) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    lf.lfFaceName = faceName ? faceName : "";
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* lf) const {
    // Until a font has been created the result is 0 and the caller's structure stays untouched.
    if (lf == nullptr || !m_bCreated)
        return 0;
    *lf = m_log;
    return 1;
}

// Returns the previous font so that the caller can select it again. Null is accepted and brings
// back the default text measures.
CFont* CDC::SelectObject(CFont* font) {
    CFont* old = m_pFont;
    m_pFont = font;
    return old;
}
CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = m_pBrush;
    m_pBrush = brush;
    return old;
}
CPen* CDC::SelectObject(CPen* pen) {
    CPen* old = m_pPen;
    m_pPen = pen;
    return old;
}

// Captures the colours and font weight at the time of the call, so later changes do not alter
// earlier records. The caller fills in the geometry, text and other details.
DrawRecord CDC::Record(DrawRecord::Kind kind) const {
    DrawRecord r{kind,        CRect(),   {}, CString(),
                 m_textColor, m_bkColor, 0,  m_pFont ? m_pFont->Log().lfWeight : FW_NORMAL};
    return r;
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    DrawRecord r = Record(DrawRecord::Text);
    // The rectangle comes from the measured text: "abc" at 10, 20 without a font is 21 by 16 and
    // gives 10, 20, 31, 36.
    const CSize size = GetTextExtent(text);
    r.rect = CRect(x, y, x + size.cx, y + size.cy);
    r.text = text;
    m_records.push_back(r);
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    const CSize size = GetTextExtent(text);
    // With DT_CALCRECT the text is only measured: the right and bottom edges move, and nothing is
    // recorded.
    if (format & DT_CALCRECT) {
        if (rect) {
            rect->right = rect->left + size.cx;
            rect->bottom = rect->top + size.cy;
        }
        return size.cy;
    }
    DrawRecord r = Record(DrawRecord::Text);
    // The record keeps the caller's rectangle as given, not the measured extent.
    r.rect = rect ? CRect(*rect) : CRect();
    r.text = text;
    r.format = format;
    m_records.push_back(r);
    return size.cy;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
    DrawRecord r = Record(DrawRecord::FillRect);
    r.rect = CRect(rect);
    r.color = brush ? brush->GetColor() : 0;
    m_records.push_back(r);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    DrawRecord r = Record(DrawRecord::FillRect);
    r.rect = CRect(rect);
    r.color = color;
    // The fill colour remains as the background colour for later calls, as in MFC. This record was
    // made before the change and still holds the previous background.
    m_bkColor = color;
    m_records.push_back(r);
}

BOOL CDC::Polygon(const POINT* points, int count) {
    // Fewer than two points are refused and leave no record.
    if (points == nullptr || count < 2)
        return FALSE;
    DrawRecord r = Record(DrawRecord::Polygon);
    r.points.assign(points, points + count);
    // Without a brush the text colour is used, whereas FillRect falls back to 0.
    r.color = m_pBrush ? m_pBrush->GetColor() : m_textColor;
    m_records.push_back(r);
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect) {
    DrawRecord r = Record(DrawRecord::Rectangle);
    r.rect = CRect(rect);
    r.color = m_pPen ? m_pPen->GetColor() : 0;
    m_records.push_back(r);
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y) {
    const CPoint old = m_pos;
    m_pos = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    DrawRecord r = Record(DrawRecord::Line);
    // The line starts at the current position and then moves it, so calls chain: after MoveTo(0,
    // 0), LineTo(10, 0) and LineTo(10, 5) record 0,0 to 10,0 and 10,0 to 10,5.
    r.points = {m_pos, POINT{x, y}};
    r.color = m_pPen ? m_pPen->GetColor() : 0;
    m_records.push_back(r);
    m_pos = CPoint(x, y);
    return TRUE;
}

BOOL CDC::DrawBitmap(UINT id, LPCRECT rect) {
    DrawRecord r = Record(DrawRecord::Bitmap);
    r.rect = CRect(rect);
    // The format field carries the bitmap's id in this kind of record.
    r.format = id;
    m_records.push_back(r);
    return TRUE;
}

int CDC::GetLineHeight() const {
    // The height counts without its sign, so -16 and 16 both give 16. No font, or a height of 0,
    // gives the default.
    if (m_pFont && m_pFont->Log().lfHeight != 0)
        return m_pFont->Log().lfHeight < 0 ? -m_pFont->Log().lfHeight : m_pFont->Log().lfHeight;
    return 16;
}

CSize CDC::GetTextExtent(const CString& text) const {
    // Widths are fixed per character, so layouts are the same on every machine: four characters
    // take 32 in bold and 28 otherwise.
    const int perChar = (m_pFont && m_pFont->Log().lfWeight >= FW_BOLD) ? 8 : 7;
    return CSize(text.GetLength() * perChar, GetLineHeight());
}

int CDC::GetDeviceCaps(int index) const {
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        // In printing mode the values describe a page of 8 by 11 inches: 4800 / 600 and 6600 /
        // 600.
        return m_bPrinting ? 600 : 96;
    case HORZRES:
        return m_bPrinting ? 4800 : 1920;
    case VERTRES:
        return m_bPrinting ? 6600 : 1080;
    default:
        return 0;
    }
}

BOOL CDC::CreateIC(const char* driver, const char*, const char*, const void*) {
    // Only the exact, case-sensitive name "DISPLAY" is accepted; a refused call leaves the context
    // unchanged.
    if (driver == nullptr || std::strcmp(driver, "DISPLAY") != 0)
        return FALSE;
    m_bPrinting = FALSE;
    m_bInformation = TRUE;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    // TRUE only for the first call after a successful CreateIC. The records are kept.
    const BOOL had = m_bInformation;
    m_bInformation = FALSE;
    return had;
}

int CDC::SetMapMode(int mode) {
    const int old = m_mapMode;
    // An unknown mode changes nothing. The result 0 cannot be mistaken for an old mode, since the
    // valid ones start at MM_TEXT, which is 1.
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC)
        return 0;
    m_mapMode = mode;
    // Outside the scalable modes both extents return to 1, so conversions change nothing.
    // Switching between the two scalable modes keeps the extents.
    if (!Scaled()) {
        m_windowExt = CSize(1, 1);
        m_viewportExt = CSize(1, 1);
    }
    return old;
}

// Extents only count in the scalable modes, and an extent of zero is refused, as on Windows.
CSize CDC::SetWindowExt(int cx, int cy) {
    const CSize old = m_windowExt;
    // Extents become divisors in Scale, so a zero must not get in. A refused call also returns the
    // current extent.
    if (Scaled() && cx != 0 && cy != 0)
        m_windowExt = CSize(cx, cy);
    return old;
}

CSize CDC::SetViewportExt(int cx, int cy) {
    const CSize old = m_viewportExt;
    if (Scaled() && cx != 0 && cy != 0)
        m_viewportExt = CSize(cx, cy);
    return old;
}

BOOL CDC::Scaled() const {
    return m_mapMode == MM_ISOTROPIC || m_mapMode == MM_ANISOTROPIC;
}

namespace {

// value * num / den rounded half away from zero, in 64 bits so that no product overflows.
LONG Scale(LONG value, LONG num, LONG den) {
    // Works on absolute values and puts the sign back at the end, so both directions round alike:
    // 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 gives -3. den must not be 0.
    const long long product = static_cast<long long>(value) * num;
    const long long half = std::llabs(static_cast<long long>(den)) / 2;
    const long long sign = (product < 0) != (den < 0) ? -1 : 1;
    return static_cast<LONG>(sign * ((std::llabs(product) + half) / std::llabs(static_cast<long long>(den))));
}

} // namespace

void CDC::DPtoLP(LPPOINT points, int count) const {
    for (int i = 0; points != nullptr && i < count; ++i) {
        // Device to logical multiplies by window over viewport: with extents 100 and 200, device
        // 50 becomes 25.
        points[i].x = Scale(points[i].x, m_windowExt.cx, m_viewportExt.cx);
        points[i].y = Scale(points[i].y, m_windowExt.cy, m_viewportExt.cy);
    }
}

void CDC::DPtoLP(LPRECT rect) const {
    if (rect == nullptr)
        return;
    // The corners are converted as points and not sorted afterwards, so extents of opposite sign
    // can leave left greater than right.
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    DPtoLP(corners, 2);
    *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CDC::DPtoLP(SIZE* size) const {
    if (size == nullptr)
        return;
    // A size has no direction, so the sign that a negative extent would give is dropped.
    size->cx = std::abs(Scale(size->cx, m_windowExt.cx, m_viewportExt.cx));
    size->cy = std::abs(Scale(size->cy, m_windowExt.cy, m_viewportExt.cy));
}

void CDC::LPtoDP(LPPOINT points, int count) const {
    for (int i = 0; points != nullptr && i < count; ++i) {
        // The inverse of DPtoLP, except for rounding: with window 1 and viewport 3, device 1
        // becomes logical 0 and comes back as 0.
        points[i].x = Scale(points[i].x, m_viewportExt.cx, m_windowExt.cx);
        points[i].y = Scale(points[i].y, m_viewportExt.cy, m_windowExt.cy);
    }
}

void CDC::LPtoDP(LPRECT rect) const {
    if (rect == nullptr)
        return;
    // As in DPtoLP, a mirrored axis can exchange the order of the edges.
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    LPtoDP(corners, 2);
    *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}
