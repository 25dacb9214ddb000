/*
 * Implements cell styles whose attributes are each optional: a field counts only while its include
 * bit, or its include flag in the font, is set. Setters store the value and mark it included.
 * ChangeStyle merges two styles attribute by attribute through Combine, which passes the font on
 * to ChangeFont and treats user attributes as a map where presence means included. Numbers are
 * kept as text and parsed again when read.
 */
#include "grid/GXStyle.h"

#include <cstdio>
#include <type_traits>
#include <utility>

#include "mfc/TChar.h"

// ---------------------------------------------------------------- CGXFont

CGXFont& CGXFont::SetFaceName(LPCTSTR name) {
    m_faceName = name ? name : "";
    m_incFace = TRUE;
    return *this;
}
CGXFont& CGXFont::SetSize(double points) {
    m_size = points;
    m_incSize = TRUE;
    return *this;
}
// Bold has no field of its own: it is stored as weight 700 or 400, so a later SetWeight replaces
// it, and SetBold(FALSE) still marks the weight as included.
CGXFont& CGXFont::SetBold(BOOL bold) {
    return SetWeight(bold ? 700 : 400);
}
CGXFont& CGXFont::SetWeight(LONG weight) {
    m_weight = weight;
    m_incWeight = TRUE;
    return *this;
}
CGXFont& CGXFont::SetItalic(BOOL italic) {
    m_italic = italic ? TRUE : FALSE;
    m_incItalic = TRUE;
    return *this;
}
CGXFont& CGXFont::SetUnderline(BOOL underline) {
    m_underline = underline ? TRUE : FALSE;
    m_incUnderline = TRUE;
    return *this;
}
CGXFont& CGXFont::SetOrientation(LONG orientation) {
    m_orientation = orientation;
    m_incOrientation = TRUE;
    return *this;
}

// Tests the flags, not the values: a font set to an empty face name is not empty.
BOOL CGXFont::IsEmpty() const {
    return !(m_incFace || m_incSize || m_incWeight || m_incItalic || m_incUnderline || m_incOrientation);
}

// Say this font has weight 700 and no size, and the other has weight 400 and size 10. gxOverride
// gives 400 and 10, while gxExclude drops the weight and leaves the size unset. A type that only
// fills gaps keeps 700 and takes 10.
void CGXFont::ChangeFont(const CGXFont& font, GXModifyType mt) {
    if (mt == gxCopy) {
        *this = font;
        return;
    }
    auto apply = [mt](BOOL srcInc, BOOL& dstInc, auto& dst, const auto& src) {
        if (!srcInc)
            return;
        if (mt == gxExclude) {
            // Only the flag is cleared; the old value stays in the field, where comparison ignores
            // it.
            dstInc = FALSE;
        } else if (mt == gxOverride || !dstInc) {
            dst = src;
            dstInc = TRUE;
        }
    };
    apply(font.m_incFace, m_incFace, m_faceName, font.m_faceName);
    apply(font.m_incSize, m_incSize, m_size, font.m_size);
    apply(font.m_incWeight, m_incWeight, m_weight, font.m_weight);
    apply(font.m_incItalic, m_incItalic, m_italic, font.m_italic);
    apply(font.m_incUnderline, m_incUnderline, m_underline, font.m_underline);
    apply(font.m_incOrientation, m_incOrientation, m_orientation, font.m_orientation);
}

// The flags must match first, and then only included attributes are compared, so leftovers in
// unset fields make no difference.
bool CGXFont::operator==(const CGXFont& o) const {
    return m_incFace == o.m_incFace && m_incSize == o.m_incSize && m_incWeight == o.m_incWeight &&
           m_incItalic == o.m_incItalic && m_incUnderline == o.m_incUnderline &&
           m_incOrientation == o.m_incOrientation && (!m_incFace || m_faceName == o.m_faceName) &&
           (!m_incSize || m_size == o.m_size) && (!m_incWeight || m_weight == o.m_weight) &&
           (!m_incItalic || m_italic == o.m_italic) && (!m_incUnderline || m_underline == o.m_underline) &&
           (!m_incOrientation || m_orientation == o.m_orientation);
}

// ---------------------------------------------------------------- user attributes

LONG CGXAbstractUserAttribute::GetLongValue() const {
    return _tstoi(m_value.GetString());
}
double CGXAbstractUserAttribute::GetDoubleValue() const {
    return _tstof(m_value.GetString());
}

// ---------------------------------------------------------------- CGXStyle

namespace {
// The separate declaration carries the format attribute, which lets the compiler check the
// arguments against the format string.
CString Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
CString Printed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    CString s;
    s.FormatV(format, args);
    va_end(args);
    return s;
}
} // namespace

// A null pointer is stored as an empty text and still counts as an included value.
CGXStyle& CGXStyle::SetValue(LPCTSTR value) {
    m_value = value ? value : "";
    m_include |= fValue;
    return *this;
}
// The temporary text from Printed picks the CString&& overload, so it is moved in, not copied.
CGXStyle& CGXStyle::SetValue(int value) {
    return SetValue(Printed("%d", value));
}
CGXStyle& CGXStyle::SetValue(unsigned int value) {
    return SetValue(Printed("%u", value));
}
CGXStyle& CGXStyle::SetValue(long value) {
    return SetValue(Printed("%ld", value));
}
CGXStyle& CGXStyle::SetValue(unsigned long value) {
    return SetValue(Printed("%lu", value));
}
CGXStyle& CGXStyle::SetValue(long long value) {
    return SetValue(Printed("%lld", value));
}
CGXStyle& CGXStyle::SetValue(unsigned long long value) {
    return SetValue(Printed("%llu", value));
}
// Fifteen significant digits hide binary rounding: 0.1 + 0.2 is stored as "0.3". A double that
// needs more digits does not come back exactly.
CGXStyle& CGXStyle::SetValue(double value) {
    return SetValue(Printed("%.15g", value));
}

// A text is kept up to its first NUL, as a C string hands it over; one without a NUL is taken whole.
CGXStyle& CGXStyle::SetValue(CString&& value) {
    // The text "ab", a NUL and "cd" takes the pointer overload and is stored as "ab".
    if (value.str().find('\0') != std::string::npos)
        return SetValue(value.GetString());
    m_value = std::move(value);
    m_include |= fValue;
    return *this;
}

// Including leaves the text as it is. Excluding also empties it, because the numeric getters read
// m_value without looking at the include bit.
CGXStyle& CGXStyle::SetIncludeValue(BOOL include) {
    if (include)
        m_include |= fValue;
    else {
        m_include &= ~static_cast<unsigned>(fValue);
        m_value.Empty();
    }
    return *this;
}

LONG CGXStyle::GetLongValue() const {
    return _tstoi(m_value.GetString());
}
double CGXStyle::GetDoubleValue() const {
    return _tstof(m_value.GetString());
}

CGXStyle& CGXStyle::SetChoiceList(LPCTSTR list) {
    m_choiceList = list ? list : "";
    m_include |= fChoiceList;
    return *this;
}

// Follows the same rule as SetValue for texts with a NUL inside: they are cut there by the pointer
// overload, and others are moved.
CGXStyle& CGXStyle::SetChoiceList(CString&& list) {
    if (list.str().find('\0') != std::string::npos)
        return SetChoiceList(list.GetString());
    m_choiceList = std::move(list);
    m_include |= fChoiceList;
    return *this;
}

CGXStyle& CGXStyle::SetTextColor(COLORREF color) {
    m_textColor = color;
    m_include |= fTextColor;
    return *this;
}

CGXStyle& CGXStyle::SetInterior(const CGXBrush& brush) {
    m_interior = brush;
    m_include |= fInterior;
    return *this;
}

// Merges into the present font by the modify type, so attributes set earlier can remain. The style
// has no include bit for the font; the font's own flags do that work.
CGXStyle& CGXStyle::SetFont(const CGXFont& font, GXModifyType mt) {
    m_font.ChangeFont(font, mt);
    return *this;
}

CGXStyle& CGXStyle::SetBorders(GXBorderType border, const CGXPen& pen) {
    // All sides means one call for each of the four, so each gets its own pen and include bit.
    if (border == gxBorderAll) {
        for (int i = 0; i < 4; ++i)
            SetBorders(static_cast<GXBorderType>(i), pen);
        return *this;
    }
    const int side = static_cast<int>(border);
    // An unknown side is ignored, which also keeps the index within m_borders.
    if (side < 0 || side > 3)
        return *this;
    m_borders[side] = pen;
    // The four border bits must stay adjacent and in the order of the sides: side 2 uses
    // m_borders[2] and the bit fBorderLeft << 2.
    m_include |= fBorderLeft << side;
    return *this;
}

// Returns a shared static pen for a side that is unknown or not set, so the reference is valid in
// either case and stale pens are not shown.
const CGXPen& CGXStyle::GetBorders(GXBorderType border) const {
    static const CGXPen none(5, 0, 0);
    const int side = static_cast<int>(border);
    if (side < 0 || side > 3 || !Has(fBorderLeft << side))
        return none;
    return m_borders[side];
}

BOOL CGXStyle::GetIncludeBorders(GXBorderType border) const {
    const int side = static_cast<int>(border);
    return side >= 0 && side <= 3 && Has(fBorderLeft << side);
}

CGXStyle& CGXStyle::SetUserAttribute(WORD id, LPCTSTR value) {
    m_userAttributes[id] = CGXAbstractUserAttribute(CString(value ? value : ""));
    return *this;
}
// Numbers are stored as text, like the cell value, and read back through GetLongValue or
// GetDoubleValue.
CGXStyle& CGXStyle::SetUserAttribute(WORD id, LONG value) {
    return SetUserAttribute(id, Printed("%d", value));
}
CGXStyle& CGXStyle::SetUserAttribute(WORD id, double value) {
    return SetUserAttribute(id, Printed("%.15g", value));
}

// Uses find instead of operator[], because a mere read must not add an entry: that would change
// IsEmpty and comparison. Missing ids share one static empty attribute.
const CGXAbstractUserAttribute& CGXStyle::GetUserAttribute(WORD id) const {
    static const CGXAbstractUserAttribute empty;
    auto it = m_userAttributes.find(id);
    return it == m_userAttributes.end() ? empty : it->second;
}

// Including an id that is already there keeps its value; a new one starts with an empty attribute.
CGXStyle& CGXStyle::SetIncludeUserAttribute(WORD id, BOOL include) {
    if (!include)
        m_userAttributes.erase(id);
    else if (!m_userAttributes.count(id))
        m_userAttributes[id] = CGXAbstractUserAttribute();
    return *this;
}

BOOL CGXStyle::IsEmpty() const {
    return m_include == 0 && m_font.IsEmpty() && m_userAttributes.empty();
}

void CGXStyle::ChangeStyle(const CGXStyle& s, GXModifyType mt) {
    Combine(s, mt);
}

// The caller should not rely on the contents of s afterwards, as its fields may have been moved
// out.
void CGXStyle::ChangeStyle(CGXStyle&& s, GXModifyType mt) {
    Combine(std::move(s), mt);
}

// One walk for a style lent and a style handed over: `Style` is a const reference for the
// first, so each attribute is copied, and a plain reference for the second, so it is moved.
template <class Style> void CGXStyle::Combine(Style&& s, GXModifyType mt) {
    // A non-const lvalue would also count as handed over and be emptied, so calls must pass a
    // const reference or an rvalue, as both ChangeStyle overloads do.
    constexpr bool handedOver = !std::is_const_v<std::remove_reference_t<Style>>;
    if (mt == gxCopy) {
        if constexpr (handedOver)
            *this = std::move(s);
        else
            *this = s;
        return;
    }
    // This type clears the whole style and does not look at s at all.
    if (mt == gxRemove) {
        Free();
        return;
    }
    auto assign = [](auto& dst, auto& src) {
        if constexpr (handedOver)
            dst = std::move(src);
        else
            dst = src;
    };
    // Takes one attribute, its field and include bit, by the modify type.
    auto take = [&](unsigned flag, auto& dst, auto& src) {
        // An attribute the source does not include changes nothing here, whatever the modify type.
        if (!(s.m_include & flag))
            return;
        if (mt == gxExclude) {
            // Clears the bit and leaves the field alone; the value text gets its own clean-up at
            // the end.
            m_include &= ~flag;
        } else if (mt == gxOverride || !(m_include & flag)) {
            assign(dst, src);
            m_include |= flag;
        }
    };
    // Each attribute needs its own line here and in operator==; one left out would be neither
    // merged nor compared.
    take(fValue, m_value, s.m_value);
    take(fValueType, m_valueType, s.m_valueType);
    take(fFormat, m_format, s.m_format);
    take(fPlaces, m_places, s.m_places);
    take(fControl, m_control, s.m_control);
    take(fChoiceList, m_choiceList, s.m_choiceList);
    take(fTextColor, m_textColor, s.m_textColor);
    take(fInterior, m_interior, s.m_interior);
    take(fEnabled, m_enabled, s.m_enabled);
    take(fReadOnly, m_readOnly, s.m_readOnly);
    take(fHorzAlign, m_horzAlign, s.m_horzAlign);
    take(fVertAlign, m_vertAlign, s.m_vertAlign);
    take(fWrapText, m_wrapText, s.m_wrapText);
    take(fAllowEnter, m_allowEnter, s.m_allowEnter);
    take(fAutoSize, m_autoSize, s.m_autoSize);
    take(fVertScroll, m_vertScroll, s.m_vertScroll);
    take(fMaxLength, m_maxLength, s.m_maxLength);
    take(fMergeCell, m_mergeCell, s.m_mergeCell);
    take(fDraw3d, m_draw3d, s.m_draw3d);
    for (int side = 0; side < 4; ++side)
        take(fBorderLeft << side, m_borders[side], s.m_borders[side]);
    // The font merges by its own flags under the same type. It is taken by const reference, so it
    // is copied even from a style handed over.
    m_font.ChangeFont(s.m_font, mt);
    if (mt == gxExclude) {
        // Only the ids matter for exclusion: an entry goes even if its value differs from the one
        // in s.
        for (const auto& entry : s.m_userAttributes)
            m_userAttributes.erase(entry.first);
    } else if (handedOver && m_userAttributes.empty()) {
        // Every attribute is taken: the whole map changes hands.
        assign(m_userAttributes, s.m_userAttributes);
    } else {
        // Existing ids keep their value unless the type is gxOverride; ids missing here are added
        // by operator[].
        for (auto& [id, value] : s.m_userAttributes)
            if (mt == gxOverride || !m_userAttributes.count(id))
                assign(m_userAttributes[id], value);
    }
    // Keeps the rule of SetIncludeValue that an excluded value has an empty text.
    if (mt == gxExclude && !(m_include & fValue))
        m_value.Empty();
}

bool CGXStyle::operator==(const CGXStyle& o) const {
    // Include bits, font and user attributes are compared first. After that both styles include
    // the same attributes, so testing the bits of this one is enough below.
    if (m_include != o.m_include || !(m_font == o.m_font) || m_userAttributes != o.m_userAttributes)
        return false;
    // An attribute that is not included counts as equal, whatever is left in its field after an
    // exclusion.
    auto same = [&](unsigned flag, const auto& a, const auto& b) { return !(m_include & flag) || a == b; };
    bool eq = same(fValue, m_value, o.m_value) && same(fValueType, m_valueType, o.m_valueType) &&
              same(fFormat, m_format, o.m_format) && same(fPlaces, m_places, o.m_places) &&
              same(fControl, m_control, o.m_control) && same(fChoiceList, m_choiceList, o.m_choiceList) &&
              same(fTextColor, m_textColor, o.m_textColor) && same(fInterior, m_interior, o.m_interior) &&
              same(fEnabled, m_enabled, o.m_enabled) && same(fReadOnly, m_readOnly, o.m_readOnly) &&
              same(fHorzAlign, m_horzAlign, o.m_horzAlign) && same(fVertAlign, m_vertAlign, o.m_vertAlign) &&
              same(fWrapText, m_wrapText, o.m_wrapText) && same(fAllowEnter, m_allowEnter, o.m_allowEnter) &&
              same(fAutoSize, m_autoSize, o.m_autoSize) && same(fVertScroll, m_vertScroll, o.m_vertScroll) &&
              same(fMaxLength, m_maxLength, o.m_maxLength) && same(fMergeCell, m_mergeCell, o.m_mergeCell) &&
              same(fDraw3d, m_draw3d, o.m_draw3d);
    // Stops at the first difference, including one already found above.
    for (int side = 0; eq && side < 4; ++side)
        eq = same(fBorderLeft << side, m_borders[side], o.m_borders[side]);
    return eq;
}
