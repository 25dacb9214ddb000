// A cell's style: value, control, choice list, colours, font, state, borders and user
// attributes. Every attribute carries an include flag, so a style says what it sets ("the
// style includes a value"); styles are combined attribute by attribute (ChangeStyle).
#pragma once

#include <map>

#include "grid/GridDefs.h"
#include "mfc/CString.h"

// Font attributes of a style, each with its own include flag.
class CGXFont {
  public:
    // No flag is set at first, so the defaults below are only what the getters return and do not
    // count as attributes of the style.
    CGXFont() = default;
    CGXFont& SetFaceName(LPCTSTR name);
    CGXFont& SetSize(double points);
    CGXFont& SetBold(BOOL bold);
    CGXFont& SetItalic(BOOL italic);
    CGXFont& SetUnderline(BOOL underline);
    CGXFont& SetWeight(LONG weight);
    CGXFont& SetOrientation(LONG orientation);

    const CString& GetFaceName() const { return m_faceName; }
    double GetSize() const { return m_size; }
    // Bold is read off the weight: 700 and above counts as bold, so the default 400 and a weight
    // of 600 do not.
    BOOL GetBold() const { return m_weight >= 700; }
    BOOL GetItalic() const { return m_italic; }
    BOOL GetUnderline() const { return m_underline; }
    LONG GetWeight() const { return m_weight; }
    LONG GetOrientation() const { return m_orientation; }

    BOOL GetIncludeFaceName() const { return m_incFace; }
    BOOL GetIncludeSize() const { return m_incSize; }
    // Shares its flag with the weight, because bold has no field of its own; a font that includes
    // a weight therefore also includes bold.
    BOOL GetIncludeBold() const { return m_incWeight; }
    BOOL GetIncludeWeight() const { return m_incWeight; }
    BOOL GetIncludeItalic() const { return m_incItalic; }
    BOOL GetIncludeUnderline() const { return m_incUnderline; }
    BOOL GetIncludeOrientation() const { return m_incOrientation; }
    BOOL IsEmpty() const;

    void ChangeFont(const CGXFont& font, GXModifyType mt);
    bool operator==(const CGXFont& o) const;

  private:
    CString m_faceName;
    double m_size = 0.0;
    LONG m_weight = 400;
    LONG m_orientation = 0;
    BOOL m_italic = FALSE;
    BOOL m_underline = FALSE;
    BOOL m_incFace = FALSE, m_incSize = FALSE, m_incWeight = FALSE, m_incItalic = FALSE,
         m_incUnderline = FALSE, m_incOrientation = FALSE;
};

// A solid fill colour.
class CGXBrush {
  public:
    CGXBrush() = default;
    // Explicit, so a plain number never turns into a brush unnoticed;
    // CGXStyle::SetInterior(COLORREF) builds the brush by name.
    explicit CGXBrush(COLORREF color) : m_color(color) {}
    CGXBrush& SetColor(COLORREF color) {
        m_color = color;
        return *this;
    }
    COLORREF GetColor() const { return m_color; }
    bool operator==(const CGXBrush& o) const { return m_color == o.m_color; }

  private:
    // White, so an interior that was never set reads as white; the style's include flag tells that
    // apart from a white fill set on purpose.
    COLORREF m_color = 0xFFFFFF;
};

// A border line: style 0 solid, 5 none; width in pixels.
class CGXPen {
  public:
    CGXPen() = default;
    CGXPen(int style, int width, COLORREF color) : m_style(style), m_width(width), m_color(color) {}
    CGXPen& SetStyle(int style) {
        m_style = style;
        return *this;
    }
    CGXPen& SetWidth(int width) {
        m_width = width;
        return *this;
    }
    CGXPen& SetColor(COLORREF color) {
        m_color = color;
        return *this;
    }
    int GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    COLORREF GetColor() const { return m_color; }
    // Compares the stored fields, not what would be drawn: two pens of style 5 (none) with
    // different widths are unequal.
    bool operator==(const CGXPen& o) const {
        return m_style == o.m_style && m_width == o.m_width && m_color == o.m_color;
    }

  private:
    // These defaults describe a visible line, solid, one pixel wide and black. A side without a
    // border needs style 5 or a clear include flag.
    int m_style = 0;
    int m_width = 1;
    COLORREF m_color = 0;
};

// The value of a user attribute, kept as text.
class CGXAbstractUserAttribute {
  public:
    CGXAbstractUserAttribute() = default;
    explicit CGXAbstractUserAttribute(const CString& value) : m_value(value) {}
    const CString& GetValue() const { return m_value; }
    LONG GetLongValue() const;
    double GetDoubleValue() const;
    // Compares text, not numbers, so "1" and "1.0" are different values.
    bool operator==(const CGXAbstractUserAttribute& o) const { return m_value == o.m_value; }

  private:
    CString m_value;
};

// Most attributes pair a field with a bit in m_include. Two kinds keep their inclusion elsewhere:
// the font has flags inside CGXFont, and a user attribute is included when the map has an entry
// for its identifier. Code that tests, clears or compares what a style includes has to look at all
// three places.
class CGXStyle {
  public:
    CGXStyle() = default;
    CGXStyle(const CGXStyle&) = default;
    // Spelled out because declaring the destructor would otherwise suppress the implicit moves and
    // turn them into copies. The move copies m_include as it is, so the source can still claim
    // attributes whose texts have gone; assign to it or call Free before using it again.
    CGXStyle(CGXStyle&&) noexcept = default;
    CGXStyle& operator=(const CGXStyle&) = default;
    CGXStyle& operator=(CGXStyle&&) noexcept = default;
    virtual ~CGXStyle() = default;

    // Combines `style` into this one by `mt` (see GXModifyType); a style handed over gives up
    // its texts and user attributes instead of having them copied.
    void ChangeStyle(const CGXStyle& style, GXModifyType mt);
    void ChangeStyle(CGXStyle&& style, GXModifyType mt);
    // Removes every attribute.
    void Free() { *this = CGXStyle(); }
    BOOL IsEmpty() const;
    bool operator==(const CGXStyle& o) const;

    // Value
    CGXStyle& SetValue(LPCTSTR value);
    // Takes named strings and hands on only the character pointer; temporaries and strings passed
    // through std::move pick the CString&& overload instead.
    CGXStyle& SetValue(const CString& value) { return SetValue(value.GetString()); }
    CGXStyle& SetValue(CString&& value);
    // One overload per integer type gives each an exact match. Without them a call could be
    // ambiguous, and a literal 0 could be taken for a null LPCTSTR.
    CGXStyle& SetValue(int value);
    CGXStyle& SetValue(unsigned int value);
    CGXStyle& SetValue(long value);
    CGXStyle& SetValue(unsigned long value);
    CGXStyle& SetValue(long long value);
    CGXStyle& SetValue(unsigned long long value);
    // Printed with 15 significant digits.
    CGXStyle& SetValue(double value);
    CGXStyle& SetIncludeValue(BOOL include);
    // Refers to the stored text, so it changes with the next SetValue; copy it to keep the old
    // value. Empty text alone does not show whether a value is included, so ask GetIncludeValue.
    const CString& GetValue() const { return m_value; }
    const CString& GetValueRef() const { return m_value; }
    LONG GetLongValue() const;
    double GetDoubleValue() const;
    BOOL GetIncludeValue() const { return Has(fValue); }

    CGXStyle& SetValueType(WORD type) { return SetWord(fValueType, m_valueType, type); }
    // Like the other plain getters, returns the field's default when the attribute is not
    // included; callers that care must check the matching GetInclude method first.
    WORD GetValueType() const { return m_valueType; }
    BOOL GetIncludeValueType() const { return Has(fValueType); }

    CGXStyle& SetFormat(WORD format) { return SetWord(fFormat, m_format, format); }
    WORD GetFormat() const { return m_format; }
    BOOL GetIncludeFormat() const { return Has(fFormat); }
    CGXStyle& SetPlaces(WORD places) { return SetWord(fPlaces, m_places, places); }
    WORD GetPlaces() const { return m_places; }
    BOOL GetIncludePlaces() const { return Has(fPlaces); }

    // Control and choice list
    CGXStyle& SetControl(WORD id) { return SetWord(fControl, m_control, id); }
    WORD GetControl() const { return m_control; }
    BOOL GetIncludeControl() const { return Has(fControl); }
    CGXStyle& SetChoiceList(LPCTSTR list);
    CGXStyle& SetChoiceList(const CString& list) { return SetChoiceList(list.GetString()); }
    CGXStyle& SetChoiceList(CString&& list);
    const CString& GetChoiceList() const { return m_choiceList; }
    BOOL GetIncludeChoiceList() const { return Has(fChoiceList); }

    // Colours and font
    CGXStyle& SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    BOOL GetIncludeTextColor() const { return Has(fTextColor); }
    // Wraps the colour in a brush, so both forms end in the same overload.
    CGXStyle& SetInterior(COLORREF color) { return SetInterior(CGXBrush(color)); }
    CGXStyle& SetInterior(const CGXBrush& brush);
    const CGXBrush& GetInterior() const { return m_interior; }
    BOOL GetIncludeInterior() const { return Has(fInterior); }
    CGXStyle& SetFont(const CGXFont& font, GXModifyType mt = gxOverride);
    const CGXFont& GetFont() const { return m_font; }
    // There is no bit for the font in m_include: it counts as included as soon as CGXFont reports
    // itself not empty.
    BOOL GetIncludeFont() const { return !m_font.IsEmpty(); }

    // State
    CGXStyle& SetEnabled(BOOL enabled) { return SetBool(fEnabled, m_enabled, enabled); }
    // A fresh style reads as enabled and not read-only without including either, so these defaults
    // are not settings to pass on to another style.
    BOOL GetEnabled() const { return m_enabled; }
    BOOL GetIncludeEnabled() const { return Has(fEnabled); }
    CGXStyle& SetReadOnly(BOOL readOnly) { return SetBool(fReadOnly, m_readOnly, readOnly); }
    BOOL GetReadOnly() const { return m_readOnly; }
    BOOL GetIncludeReadOnly() const { return Has(fReadOnly); }

    // Layout
    CGXStyle& SetHorizontalAlignment(DWORD align) { return SetDword(fHorzAlign, m_horzAlign, align); }
    DWORD GetHorizontalAlignment() const { return m_horzAlign; }
    BOOL GetIncludeHorizontalAlignment() const { return Has(fHorzAlign); }
    CGXStyle& SetVerticalAlignment(DWORD align) { return SetDword(fVertAlign, m_vertAlign, align); }
    DWORD GetVerticalAlignment() const { return m_vertAlign; }
    BOOL GetIncludeVerticalAlignment() const { return Has(fVertAlign); }
    CGXStyle& SetWrapText(BOOL wrap) { return SetBool(fWrapText, m_wrapText, wrap); }
    BOOL GetWrapText() const { return m_wrapText; }
    BOOL GetIncludeWrapText() const { return Has(fWrapText); }
    CGXStyle& SetAllowEnter(BOOL allow) { return SetBool(fAllowEnter, m_allowEnter, allow); }
    BOOL GetAllowEnter() const { return m_allowEnter; }
    BOOL GetIncludeAllowEnter() const { return Has(fAllowEnter); }
    CGXStyle& SetAutoSize(BOOL autoSize) { return SetBool(fAutoSize, m_autoSize, autoSize); }
    BOOL GetAutoSize() const { return m_autoSize; }
    BOOL GetIncludeAutoSize() const { return Has(fAutoSize); }
    CGXStyle& SetVerticalScrollBar(BOOL scroll) { return SetBool(fVertScroll, m_vertScroll, scroll); }
    BOOL GetVerticalScrollBar() const { return m_vertScroll; }
    BOOL GetIncludeVerticalScrollBar() const { return Has(fVertScroll); }
    CGXStyle& SetMaxLength(WORD length) { return SetWord(fMaxLength, m_maxLength, length); }
    WORD GetMaxLength() const { return m_maxLength; }
    BOOL GetIncludeMaxLength() const { return Has(fMaxLength); }
    // The GX_MERGE values are bits and can be added: horizontal (1) with vertical (2) is stored as
    // 3.
    CGXStyle& SetMergeCell(WORD flags) { return SetWord(fMergeCell, m_mergeCell, flags); }
    WORD GetMergeCell() const { return m_mergeCell; }
    BOOL GetIncludeMergeCell() const { return Has(fMergeCell); }
    CGXStyle& SetDraw3dFrame(WORD frame) { return SetWord(fDraw3d, m_draw3d, frame); }
    WORD GetDraw3dFrame() const { return m_draw3d; }
    BOOL GetIncludeDraw3dFrame() const { return Has(fDraw3d); }

    // Borders, one pen per side (gxBorderAll sets all four)
    CGXStyle& SetBorders(GXBorderType border, const CGXPen& pen);
    const CGXPen& GetBorders(GXBorderType border) const;
    BOOL GetIncludeBorders(GXBorderType border) const;

    // User attributes by identifier
    CGXStyle& SetUserAttribute(WORD id, LPCTSTR value);
    CGXStyle& SetUserAttribute(WORD id, const CString& value) {
        return SetUserAttribute(id, value.GetString());
    }
    CGXStyle& SetUserAttribute(WORD id, LONG value);
    CGXStyle& SetUserAttribute(WORD id, double value);
    // An empty attribute when the style does not include it.
    const CGXAbstractUserAttribute& GetUserAttribute(WORD id) const;
    // An entry in the map is the include flag, so an attribute with empty text still counts as
    // included.
    BOOL GetIncludeUserAttribute(WORD id) const { return m_userAttributes.count(id) != 0; }
    // The live map in ascending order of identifier, not a copy; do not remove the entry an
    // iteration stands on.
    const std::map<WORD, CGXAbstractUserAttribute>& GetUserAttributes() const { return m_userAttributes; }
    CGXStyle& SetIncludeUserAttribute(WORD id, BOOL include);

  private:
    // Each enumerator is a single bit of m_include, with the unsigned base type matching that
    // field. Two attributes sharing a bit would be included and removed together.
    enum Flag : unsigned {
        fValue = 1u << 0,
        fValueType = 1u << 1,
        fFormat = 1u << 2,
        fPlaces = 1u << 3,
        fControl = 1u << 4,
        fChoiceList = 1u << 5,
        fTextColor = 1u << 6,
        fInterior = 1u << 7,
        fEnabled = 1u << 8,
        fReadOnly = 1u << 9,
        fHorzAlign = 1u << 10,
        fVertAlign = 1u << 11,
        fWrapText = 1u << 12,
        fAllowEnter = 1u << 13,
        fAutoSize = 1u << 14,
        fVertScroll = 1u << 15,
        fMaxLength = 1u << 16,
        fMergeCell = 1u << 17,
        fDraw3d = 1u << 18,
        // A side's bit is this one shifted by its GXBorderType: left takes bit 19, right 20, top
        // 21 and bottom (3) bit 22. A new flag must therefore start at 1u << 23.
        fBorderLeft = 1u << 19, // four consecutive bits, one per GXBorderType side
    };
    // With a mask of several bits this is TRUE as soon as one of them is set, not only when all
    // are.
    BOOL Has(unsigned flag) const { return (m_include & flag) != 0; }
    // One body for both ChangeStyle overloads: Style is deduced as a const reference for a style
    // to copy from and as a plain CGXStyle for one handed over, which lets the texts be moved only
    // in the second case.
    template <class Style> void Combine(Style&& style, GXModifyType mt);
    // Writes field and flag together so they cannot drift apart; the caller must pass the flag
    // that belongs to the field. The flag is set even if the value equals the default:
    // SetPlaces(15) leaves m_places at 15 but makes the style include it.
    CGXStyle& SetWord(unsigned flag, WORD& field, WORD value) {
        field = value;
        m_include |= flag;
        return *this;
    }
    // Separate from SetWord because a WORD reference cannot bind to a DWORD field.
    CGXStyle& SetDword(unsigned flag, DWORD& field, DWORD value) {
        field = value;
        m_include |= flag;
        return *this;
    }
    // Stores exactly TRUE or FALSE, so a caller's 2 becomes 1 and two styles that both mean "on"
    // hold equal fields.
    CGXStyle& SetBool(unsigned flag, BOOL& field, BOOL value) {
        field = value ? TRUE : FALSE;
        m_include |= flag;
        return *this;
    }

    // Zero means no flagged attribute is included, but the style may still carry a font or user
    // attributes.
    unsigned m_include = 0;
    CString m_value;
    WORD m_valueType = GX_VT_STRING;
    WORD m_format = GX_FMT_DEFAULT;
    WORD m_places = 15;
    WORD m_control = 0;
    CString m_choiceList;
    COLORREF m_textColor = 0;
    CGXBrush m_interior;
    CGXFont m_font;
    BOOL m_enabled = TRUE;
    BOOL m_readOnly = FALSE;
    DWORD m_horzAlign = 0;
    DWORD m_vertAlign = 0;
    BOOL m_wrapText = FALSE;
    BOOL m_allowEnter = FALSE;
    BOOL m_autoSize = FALSE;
    BOOL m_vertScroll = FALSE;
    WORD m_maxLength = 0;
    WORD m_mergeCell = 0;
    WORD m_draw3d = 0;
    // Indexes 0 to 3 are the sides; gxBorderAll (4) asks for all of them and is not a valid index
    // here.
    CGXPen m_borders[4];
    std::map<WORD, CGXAbstractUserAttribute> m_userAttributes;
};
