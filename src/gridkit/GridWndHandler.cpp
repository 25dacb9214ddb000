/*
 * Connects a grid control to values kept outside it. When the grid asks for a cell's style, the
 * cell hooks supply text, style and allowed choices; when it hands back a style, only the value
 * goes on to the store hook. Typed and pasted text passes one number reader and is compared with
 * the cell's range before it is taken. The hooks answer neutrally here, so the grid shows empty
 * cells and stores nothing until they are replaced. Further helpers turn scaled integers into text
 * and back, clear, copy and paste cells, and set up the window, its columns and its menus.
 */
#include "gridkit/GridWndHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/ScaleClasses.h"
#include "foundation/StoredUnits.h"
#include "foundation/StringTokenizer.h"
#include "gridkit/NumberText.h"
#include "mfc/Dialog.h"
#include "mfc/Document.h"
#include "mfc/Menu.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "mfc/TChar.h"
#include "mfc/WaitCursor.h"
#include "mfc/WindowPos.h"
#include "win/WinApi.h"

namespace {

constexpr UINT kRangeLabelText = 13130;
constexpr UINT kOutOfRangeText = 13175;

// Resource handle guard around a look-up of the range label.
CString RangeLabel() {
    return LoadResourceText(kRangeLabelText);
}

// The attribute makes the compiler check each call's arguments against the format: the format is
// parameter 1 and the arguments to check start at 2.
CString Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
CString Printed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    CString s;
    s.FormatV(format, args);
    va_end(args);
    return s;
}

// A scaled product as an unsigned 64-bit stored value: from zero up it converts as unsigned,
// below zero through the signed form, whose bits are kept.
ULONGLONG StoredUnsigned64(double x, bool round) {
    // Converting a negative double straight to an unsigned type is undefined in C++, hence the
    // detour through the signed form: -1.0 becomes -1 and is kept as 0xFFFFFFFFFFFFFFFF.
    if (x < 0.0) {
        const int64_t s = round ? storedunits::RoundToI64(x) : storedunits::TruncToI64(x);
        return static_cast<ULONGLONG>(s);
    }
    return round ? storedunits::RoundToU64(x) : storedunits::TruncToU64(x);
}

} // namespace

CGridWndHandler::CGridWndHandler() = default;
CGridWndHandler::~CGridWndHandler() = default;

// ---------------------------------------------------------------- the cell contract

CString CGridWndHandler::GetDefaultCellText(ROWCOL, ROWCOL) {
    return CString();
}
CString CGridWndHandler::GetColHeaderText(ROWCOL) {
    return CString();
}
CString CGridWndHandler::GetCellText(ROWCOL, ROWCOL) {
    return CString();
}
BOOL CGridWndHandler::StoreCellText(ROWCOL, ROWCOL, const CString&) {
    return TRUE;
}
CGXStyle CGridWndHandler::GetCellStyle(ROWCOL, ROWCOL) {
    return CGXStyle();
}
BOOL CGridWndHandler::ModifyCellStyle(CGXStyle&, const CString&, ROWCOL, ROWCOL) {
    return TRUE;
}
BOOL CGridWndHandler::GetCellRange(ROWCOL, ROWCOL, double*, double*, BOOL*) {
    return TRUE;
}

// ---------------------------------------------------------------- formatting

int CGridWndHandler::FindChoiceIndex(const CString& choiceList, const CString& text) {
    // The index counts the entries the tokenizer delivers, from 0, and the first match ends the
    // walk. In "Off\nOn" the text "On" gives 1; a text that is not in the list gives -1.
    int index = 0, found = -1;
    CStringTokenizer::ForEachToken(choiceList, '\n', [&](std::string_view token) {
        if (token == text.str()) {
            found = index;
            return false;
        }
        ++index;
        return true;
    });
    return found;
}

// FALSE means that the cell has no restricted choices, and OfferChoicesInRange then leaves the
// style's list as it is.
BOOL CGridWndHandler::GetChoiceRange(ROWCOL, ROWCOL, int&, int&) {
    return FALSE;
}

namespace {

// Whether a list is its own entries 0 to `last`, one to a line with nothing to trim or drop,
// so that offering them gives the list back unchanged.
bool OffersItself(const CString& list, int last) {
    const std::string_view text = list.str();
    // A list with an embedded NUL is not vouched for here, so the caller rebuilds it entry by
    // entry.
    if (text.find('\0') != std::string_view::npos)
        return false;
    const auto blank = CStringTokenizer::IsBlank;
    int index = 0;
    for (size_t from = 0; from < text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        // An empty line or a blank at either end of an entry would not survive the tokenizer
        // unchanged. The count is tested last: with `last` 1, the third entry arrives with index 2
        // and ends the test, as the list is longer than what may be offered.
        if (end == from || blank(text[from]) || blank(text[end - 1]) || index++ > last)
            return false;
        if (end == text.size())
            return true;
        from = end + 1;
        if (from == text.size())
            return false; // a closing line break is dropped
    }
    // Reached only for an empty list, since each pass through the loop either returns or finds
    // another entry.
    return true;
}

} // namespace

void CGridWndHandler::OfferChoicesInRange(ROWCOL nRow, ROWCOL nCol, CGXStyle& style) {
    int first = 0, last = 0;
    // Both conditions leave the style untouched: it carries no list of its own, or the cell sets
    // no limits. `first` and `last` are read only after GetChoiceRange has answered TRUE.
    if (!style.GetIncludeChoiceList() || !GetChoiceRange(nRow, nCol, first, last))
        return;
    // Spares the rebuild when it would produce the same text. A `first` above 0 drops entries at
    // the front, so it always takes the long way.
    if (first <= 0 && OffersItself(style.GetChoiceList(), last))
        return;
    // The entries keep their texts, so a chosen one stores the index it has in the whole list.
    std::string offered;
    int index = 0;
    CStringTokenizer::ForEachToken(style.GetChoiceList(), '\n', [&](std::string_view entry) {
        if (index > last)
            return false;
        // The index moves on for skipped entries too. For "A\nB\nC\nD" with `first` 1 and `last`
        // 2, A is passed over, B and C are joined to "B\nC", and D stops the walk. A `first`
        // beyond `last` leaves an empty list.
        if (index++ >= first) {
            if (!offered.empty())
                offered += '\n';
            offered += entry;
        }
        return true;
    });
    style.SetChoiceList(CString(std::move(offered)));
}

CString CGridWndHandler::FormatRangeText(const double* pMin, const double* pMax, DWORD unitCode,
                                         int scaleKind) {
    const CString label = RangeLabel();
    if (pMin == nullptr || pMax == nullptr)
        return CString();
    // The unit code packs two units: 0x00010002 is axis unit 2 with speed unit 1.
    const DWORD axisUnit = LOWORD(unitCode);
    const DWORD speedUnit = HIWORD(unitCode);
    const char* format = nullptr;
    // The kinds are numbered differently from those of FormatScaled. Kind 0 here has the decimals
    // FormatScaled gives kind 1, and kind 1 here has those of its kind 2, so a kind must not be
    // handed from one to the other unchanged.
    if (scaleKind == 1) {
        if (axisUnit == 0)
            format = "%s %.0f - %.0f";
        else if (axisUnit == 1)
            format = "%s %.1f - %.1f";
        else if (axisUnit == 2 || axisUnit == 3)
            format = "%s %.5f - %.5f";
    } else if (scaleKind == 0) {
        if (speedUnit == 1)
            format = "%s %.1f - %.1f";
        else if (axisUnit == 0)
            format = "%s %.0f - %.0f";
        else if (axisUnit == 1)
            format = "%s %.2f - %.2f";
        else if (axisUnit == 2 || axisUnit == 3)
            format = "%s %.3f - %.3f";
    } else {
        format = "%s %.0f - %.0f";
    }
    // Still null when kind 0 or 1 meets an axis unit above 3; such a range gets no text at all,
    // not even the label.
    if (format == nullptr)
        return CString();
    CString text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // Every format chosen above takes one string and two doubles, in this order. A new format must
    // do the same, because the compiler's check is switched off for this call.
    text.Format(format, label.GetString(), *pMin, *pMax);
#pragma GCC diagnostic pop
    return text;
}

CString CGridWndHandler::FormatDoubleRangeText(const double* pMin, const double* pMax, DWORD, DWORD) {
    const CString label = RangeLabel();
    // Bounds of 0 and 0 count as no range, so nothing is shown for them. The two unit arguments
    // play no part in the text.
    if (pMin == nullptr || pMax == nullptr || (*pMin == 0.0 && *pMax == 0.0))
        return CString();
    return Printed("%s %.15lg - %.15lg", label.GetString(), *pMin, *pMax);
}

namespace {
// A stored value as display text; only the pulse texts differ between the unsigned and the
// signed reading, so the caller passes them made.
CString FormatScaled(double v, const CString& pulsesA, const CString& pulsesB, int scaleKind,
                     DWORD unitCode) {
    if (scaleKind == 1) {
        // Speed unit 1 is settled before the axis unit is looked at and has one decimal: 12345
        // shows as 1234.5.
        if (HIWORD(unitCode) == 1)
            return Printed("%.1f", v / 10);
        // The whole code is compared, not its low word, so a high word other than 0 and 1 ends in
        // the default and gives empty text. With code 1, 12345 shows as 123.45; with 2 or 3 it
        // shows as 12.345.
        switch (unitCode) {
        case 0:
            return pulsesA;
        case 1:
            return Printed("%.2f", v / 100);
        case 2:
        case 3:
            return Printed("%.3f", v / 1000);
        default:
            return CString();
        }
    }
    if (scaleKind == 2) {
        // Only the low word counts for this kind, whatever the speed unit. With axis unit 1, 12345
        // shows as 1234.5; with 2 or 3 it shows as 0.12345.
        switch (LOWORD(unitCode)) {
        case 0:
            return pulsesB;
        case 1:
            return Printed("%.1f", v / 10);
        case 2:
        case 3:
            return Printed("%.5f", v / 100000);
        default:
            return CString();
        }
    }
    return CString();
}
} // namespace

CString CGridWndHandler::FormatUnsignedValue(DWORD value, int scaleKind, DWORD unitCode) {
    // Two pulse texts are made because kind 1 shows the value unsigned and kind 2 signed:
    // 0xFFFFFFFF reads "4294967295" in the first and "-1" in the second.
    return FormatScaled(static_cast<double>(value), Printed("%u", value),
                        Printed("%d", static_cast<int>(value)), scaleKind, unitCode);
}

CString CGridWndHandler::FormatSignedValue(int value, int scaleKind, DWORD unitCode) {
    const CString pulses = Printed("%d", value);
    return FormatScaled(static_cast<double>(value), pulses, pulses, scaleKind, unitCode);
}

CString CGridWndHandler::GetUnitText(int quantity, int axisUnit, int speedUnit) {
    // Guards the table look-ups below, which hold four entries each. It comes first, so an axis
    // unit out of range gives empty text even where "rpm" would not need the table.
    if (axisUnit < 0 || axisUnit > 3)
        return CString();
    static const char* const speed[] = {"pls/s", "mm/s", "inch/s", "deg/s"};
    static const char* const position[] = {"pls", "mm", "inch", "deg"};
    static const char* const acceleration[] = {"pls/s2", "mm/s2", "inch/s2", "deg/s2"};
    static const char* const jerk[] = {"pls/s3", "mm/s3", "inch/s3", "deg/s3"};
    switch (quantity) {
    case 1:
        return speedUnit == 1 ? CString("rpm") : CString(speed[axisUnit]);
    case 2:
        return CString(position[axisUnit]);
    case 3:
        return CString(acceleration[axisUnit]);
    case 4:
        return CString(jerk[axisUnit]);
    default:
        return CString();
    }
}

CString CGridWndHandler::FormatDoubleValue(double value, int quantity, int axisUnit, int speedUnit) {
    bool whole = false;
    switch (quantity) {
    case 1:
        // Pulses per second are whole numbers, but with speed unit 1 the value may have decimals
        // whatever the axis unit is.
        whole = speedUnit != 1 && axisUnit == 0;
        break;
    case 2:
    case 3:
    case 4:
        whole = axisUnit == 0;
        break;
    default:
        return CString();
    }
    // "%.0f", else "%.15lg": 15 significant digits, fixed or exponent notation, whichever is shorter.
    return whole ? numbertext::Whole(value) : numbertext::General(value);
}

// ---------------------------------------------------------------- parsing and scaling

BOOL CGridWndHandler::ParseCellValue(ROWCOL, ROWCOL, const CString& text, DWORD* pValue, DWORD unitCode,
                                     int scaleKind) {
    // Text that does not begin with a number reads as 0, and the answer is TRUE in any case;
    // refusing bad input is the job of OnValidateCell and the paste checks. With a kind other than
    // 1 and 2 the caller's value is left as it was.
    const double d = _wtof(text.GetString());
    DoubleToScaled(&d, pValue, scaleKind, unitCode);
    return TRUE;
}

BOOL CGridWndHandler::ParseCellValue64(ROWCOL, ROWCOL, const CString& text, ULONGLONG* pValue, DWORD axisUnit,
                                       int scaleKind, DWORD speedUnit) {
    const double d = _wtof(text.GetString());
    DoubleToScaled64(&d, pValue, scaleKind, axisUnit, speedUnit);
    return TRUE;
}

// A grid whose cells are stored through _wtoi answers TRUE for them, which makes ReadCellNumber
// refuse fractions and exponents there.
BOOL CGridWndHandler::HoldsIntegers(ROWCOL, ROWCOL) {
    return FALSE;
}

// The stores read a number with _wtof or, in whole-number cells, with _wtoi; both stop at the
// first character they do not take, so they agree on every text but those refused here.
BOOL CGridWndHandler::ReadCellNumber(ROWCOL nRow, ROWCOL nCol, const CString& text, double* pValue) {
    const char* s = text.GetString();
    // Both readers skip leading white space, so it is skipped here before the prefix is examined.
    // The cast is needed because isspace is undefined for negative char values.
    while (std::isspace(static_cast<unsigned char>(*s)))
        ++s;
    const char* digits = *s == '+' || *s == '-' ? s + 1 : s;
    // In "0x10" _wtof may read 16 where _wtoi stops after the 0.
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return FALSE;
    if (HoldsIntegers(nRow, nCol)) {
        const char* end = digits;
        while (std::isdigit(static_cast<unsigned char>(*end)))
            ++end;
        // A whole-number cell would check "1e3" as 1000 but store 1, and check "1.5" as 1.5 but
        // store 1. Other trailing text does no harm: "12abc" is 12 to both.
        if (*end == '.' || *end == 'e' || *end == 'E')
            return FALSE;
    }
    const double d = _wtof(text.GetString());
    // Refuses infinities and NaN, whether spelled out or reached by overflow as with "1e999". A
    // NaN would otherwise slip through the range tests, since every comparison with it is false.
    // Empty text is not refused: it reads as 0.
    if (!std::isfinite(d))
        return FALSE;
    if (pValue != nullptr)
        *pValue = d;
    return TRUE;
}

void CGridWndHandler::DoubleToScaled(const double* pValue, DWORD* pResult, int scaleKind, DWORD unitCode) {
    if (pValue == nullptr || pResult == nullptr)
        return;
    const double value = *pValue;
    if (scaleKind == 1) {
        const double factor = scaleclass::ClassAFactor(HIWORD(unitCode), unitCode);
        // A factor of 0 stands for units without a scale, and 0 is stored. Otherwise a factor of 1
        // cuts off decimals, while a true scaling rounds: with a factor of 100, 0.29 multiplies to
        // just under 29, which truncation would store as 28.
        if (factor == 0.0) {
            *pResult = 0;
            return;
        }
        // Through a 64-bit number, of which the low 32 bits are kept.
        const int64_t r =
            factor == 1.0 ? storedunits::TruncToI64(value) : storedunits::RoundToI64(value * factor);
        *pResult = static_cast<DWORD>(static_cast<uint64_t>(r));
        return;
    }
    if (scaleKind == 2) {
        int32_t r = 0;
        // The result is written only when the conversion succeeds. On failure, and for kinds other
        // than 1 and 2, it keeps what the caller put there, so the caller should set it
        // beforehand.
        if (scaleclass::ClassBToStored(value, LOWORD(unitCode), r))
            *pResult = static_cast<DWORD>(r);
    }
}

void CGridWndHandler::DoubleToScaled64(const double* pValue, ULONGLONG* pResult, int scaleKind,
                                       DWORD axisUnit, DWORD speedUnit) {
    if (pValue == nullptr || pResult == nullptr)
        return;
    const double value = *pValue;
    if (scaleKind == 1) {
        const double factor = scaleclass::ClassAFactor(speedUnit, axisUnit);
        if (factor == 0.0) {
            *pResult = 0;
            return;
        }
        *pResult = factor == 1.0 ? StoredUnsigned64(value, false) : StoredUnsigned64(value * factor, true);
        return;
    }
    if (scaleKind == 2) {
        const double factor = scaleclass::ClassBFactor(axisUnit);
        // Unlike kind 1, which stores 0 for a zero factor, this kind leaves the caller's result
        // unchanged.
        if (factor == 0.0)
            return;
        const int64_t r =
            axisUnit == 0 ? storedunits::TruncToI64(value) : storedunits::RoundToI64(value * factor);
        *pResult = static_cast<ULONGLONG>(r);
    }
}

double CGridWndHandler::ScaledRangeToDouble(int scaleKind, const DWORD* pMin, const DWORD* pMax,
                                            DWORD unitCode, BOOL bMin) {
    double lo = 0.0, hi = 0.0;
    if (pMin != nullptr && pMax != nullptr) {
        if (scaleKind == 1) {
            scaleclass::ClassARange(static_cast<double>(*pMin), static_cast<double>(*pMax), unitCode, lo, hi);
        } else if (scaleKind == 2) {
            // The stored bits are read as signed before they become doubles, so a lower bound of
            // 0xFFFFFFFF counts as -1 and not as 4294967295.
            scaleclass::ClassBRange(static_cast<double>(static_cast<int32_t>(*pMin)),
                                    static_cast<double>(static_cast<int32_t>(*pMax)), LOWORD(unitCode), lo,
                                    hi);
        }
    }
    // Only a flag of exactly 1 selects the lower bound; every other value gives the upper. A
    // missing pointer or an unknown kind gives 0 for either.
    return bMin == 1 ? lo : hi;
}

double CGridWndHandler::ScaledRangeToDouble64(int scaleKind, const ULONGLONG* pMin, const ULONGLONG* pMax,
                                              DWORD unitCode, BOOL bMin) {
    // A double holds 53 significant bits, so bounds beyond 2^53 may be rounded: the largest
    // unsigned 64-bit value comes out as 2^64.
    double lo = 0.0, hi = 0.0;
    if (pMin != nullptr && pMax != nullptr) {
        if (scaleKind == 1) {
            scaleclass::ClassARange(static_cast<double>(*pMin), static_cast<double>(*pMax), unitCode, lo, hi);
        } else if (scaleKind == 2) {
            // The whole unit code, not only its low word, selects the class-B factor here.
            scaleclass::ClassBRange(static_cast<double>(static_cast<int64_t>(*pMin)),
                                    static_cast<double>(static_cast<int64_t>(*pMax)), unitCode, lo, hi);
        }
    }
    return bMin == 1 ? lo : hi;
}

// ---------------------------------------------------------------- grid-kit operations

BOOL CGridWndHandler::GetStyleRowCol(ROWCOL nRow, ROWCOL nCol, CGXStyle& style, GXModifyType mt, int nType) {
    if (mt == gxRemove || nType == GX_BASESTYLE)
        return FALSE;
    if (nRow != 0) {
        const CString text = GetCellText(nRow, nCol);
        // The order matters. The assignment replaces the whole style, so the value is set after
        // it; ModifyCellStyle then sees the finished cell, and the choices are narrowed last so
        // that they apply to the list that will be shown.
        style = GetCellStyle(nRow, nCol);
        style.SetValue(GetCellText(nRow, nCol));
        ModifyCellStyle(style, text, nRow, nCol);
        OfferChoicesInRange(nRow, nCol, style);
        return TRUE;
    }

    style.SetValue(GetColHeaderText(nCol));
    auto highlight = [&style]() {
        style.SetTextColor(kHighlightTextColor);
        style.SetFont(CGXFont().SetBold(TRUE));
        style.SetInterior(kHighlightInterior);
    };
    auto plain = [&style]() {
        style.SetTextColor(kHeaderTextColor);
        style.SetFont(CGXFont().SetBold(FALSE));
    };
    if (nCol == 0) {
        // The header control and the disabled state are asked for separately, so the corner may
        // have either, both or neither.
        if (HasCornerHeaderControl()) {
            style.SetControl(kHeaderControl);
            highlight();
        }
        if (IsCornerDisabled())
            style.SetEnabled(FALSE);
        return TRUE;
    }
    if (nCol == 1) {
        if (HasCol1HeaderControl() && GetHeaderHostMode() == 0)
            style.SetControl(kHeaderControl);
        plain();
        return TRUE;
    }

    LONG col = 0;
    // Both sides are widened to a signed type because the highlight column may be negative for
    // none; converted to the unsigned column type it would turn into a very large number. The
    // highlight also needs host mode 0, the mode of a view.
    if (GetHeaderHighlightCol(col) && static_cast<long long>(col) == static_cast<long long>(nCol) &&
        GetHeaderHostMode() == 0)
        highlight();
    else
        plain();
    return TRUE;
}

BOOL CGridWndHandler::StoreStyleRowCol(ROWCOL nRow, ROWCOL nCol, const CGXStyle* pStyle, GXModifyType mt,
                                       int nType) {
    // Header cells are never stored.
    if (mt == gxRemove || nType == GX_BASESTYLE || nRow == 0 || nCol == 0)
        return FALSE;
    // Only the value is passed on. A style without one, such as a mere colour change, is answered
    // with TRUE and leaves the data alone, and the store hook's own answer is not consulted.
    if (pStyle != nullptr && pStyle->GetIncludeValue())
        StoreCellText(nRow, nCol, pStyle->GetValue());
    return TRUE;
}

namespace {

// A range from DBL_MIN or -DBL_MAX to DBL_MAX takes 0 too, and the second no number between
// -DBL_MIN and DBL_MIN but 0.
bool OutsideRange(double d, double min, double max, BOOL reject) {
    const bool positiveRange = min == DBL_MIN && max == DBL_MAX;
    const bool anyRange = min == -DBL_MAX && max == DBL_MAX;
    // For ordinary bounds the reject flag overrules the comparison: 5 within 0 to 10 is still
    // outside when the flag is 1. The two special ranges below do not look at the flag.
    if (!positiveRange && !anyRange)
        return d < min || d > max || reject == 1;
    if (d == 0.0)
        return false;
    if (anyRange)
        return d < -DBL_MAX || (d > -DBL_MIN && d < 0.0) || (d > 0.0 && d < DBL_MIN) || d > DBL_MAX;
    return d < min || d > max;
}

} // namespace

BOOL CGridWndHandler::OnValidateCell(ROWCOL nRow, ROWCOL nCol) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString text;
    // Takes the text from the control, where an edit not yet stored is found. Without a control
    // the text stays empty and is checked as 0.
    if (CGXControl* control = GetControl(nRow, nCol))
        control->GetCurrentText(text);

    // The bounds start at 0 so that a grid that reports a comparison without setting them
    // compares against (0, 0), never against what happened to be there.
    double min = 0.0, max = 0.0;
    BOOL reject = 0;
    // An answer other than 1 means that the cell has no range to keep, and any text passes,
    // numeric or not.
    if (GetCellRange(nRow, nCol, &min, &max, &reject) != 1)
        return TRUE;

    double d = 0.0;
    if (ReadCellNumber(nRow, nCol, text, &d) && !OutsideRange(d, min, max, reject))
        return TRUE;
    CString message;
    message.LoadString(kOutOfRangeText);
    CWinApp* app = AfxGetApp();
    MessageBox(message, app ? app->m_pszAppName : nullptr, MB_ICONSTOP | MB_OK);
    // Runs after the message box has closed. The refused cell is made current again and scrolled
    // into view, and the FALSE below reports the entry as not valid.
    TransferCurrentCell(FALSE, GX_UPDATENOW, TRUE);
    SetCurrentCell(nRow, nCol, GX_SCROLLINVIEW | GX_UPDATENOW);
    return FALSE;
}

// ---------------------------------------------------------------- header state: a grid of no family

BOOL CGridWndHandler::HasCornerHeaderControl() const {
    return FALSE;
}
BOOL CGridWndHandler::IsCornerDisabled() const {
    return FALSE;
}
BOOL CGridWndHandler::HasCol1HeaderControl() const {
    return FALSE;
}
int CGridWndHandler::GetHeaderHostMode() const {
    // Neither of the modes TakeHostModeFrom sets, 1 for a dialog and 0 for a view, so the header
    // tests for mode 0 in GetStyleRowCol fail.
    return -1;
}
BOOL CGridWndHandler::GetHeaderHighlightCol(LONG&) const {
    return FALSE;
}
CGridWndHandler::HeaderTriangle CGridWndHandler::GetHeaderTriangle(int&) const {
    return kPlainTriangle;
}

BOOL CGridWndHandler::OnStartSelection(ROWCOL, ROWCOL, UINT, CPoint) {
    return TRUE;
}
BOOL CGridWndHandler::ClearCells(const CGXRangeList&, BOOL) {
    // TRUE without touching a cell. ClearSelectionOrCurrentCell ends here, so a grid that is to be
    // cleared has to replace this, for instance by way of ClearToDefaults.
    return TRUE;
}
BOOL CGridWndHandler::Clear(BOOL) {
    return TRUE;
}
BOOL CGridWndHandler::PasteTextRowCol(ROWCOL, ROWCOL, const CString&, UINT, const CGXStyle*) {
    return TRUE;
}
CString CGridWndHandler::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    return CGXGridWnd::GetCopyTextRowCol(nRow, nCol);
}
BOOL CGridWndHandler::Paste() {
    return CGXGridWnd::Paste();
}

void CGridWndHandler::TakeHostModeFrom(const CWnd* owner, int& hostMode) {
    if (owner == nullptr)
        return;
    // An owner that is neither a dialog nor a view, or no owner, leaves the mode as it was.
    if (owner->IsKindOf(RUNTIME_CLASS(CDialog)))
        hostMode = 1;
    else if (owner->IsKindOf(RUNTIME_CLASS(CView)))
        hostMode = 0;
}

BOOL CGridWndHandler::MoveHighlightCol(LONG& current, LONG& previous, LONG col) {
    if (col == current)
        return TRUE;
    // The new state is in place before anything is redrawn, because the header style depends on
    // the highlight column. Moving from 3 to 5 redraws columns 3 and 5 from the header down; a
    // negative column means none and is not drawn.
    previous = current;
    current = col;
    const ROWCOL last = GetRowCount();
    if (previous >= 0)
        RedrawRowCol(0, static_cast<ROWCOL>(previous), last, static_cast<ROWCOL>(previous), GX_INVALIDATE,
                     TRUE);
    if (col >= 0)
        RedrawRowCol(0, static_cast<ROWCOL>(col), last, static_cast<ROWCOL>(col), GX_INVALIDATE, TRUE);
    return TRUE;
}

BOOL CGridWndHandler::ClearToDefaults(
    const CGXRangeList& selList, bool includedControlsOnly,
    const std::function<void(ROWCOL, ROWCOL, const CString&)>& storeDefault) {
    // Each way out below must close this transaction, by a commit or a rollback.
    BeginTrans("ClearCells");
    CRowColArray tops, bottoms, lefts, rights;
    selList.GetRowArray(GetRowCount(), tops, bottoms, FALSE);
    selList.GetColArray(GetColCount(), lefts, rights, FALSE);
    try {
        CGXLongOperation operation;
        operation.SetStatusText(gxstandin::StandardLongOperationText());
        operation.SetCanRollback(TRUE);
        CGXLongOperation::SetLockedState(TRUE);
        // Every row span is crossed with every column span: rows 1 to 2 and 5 with columns 1 and 3
        // make six cells, including pairs that no single range of the selection may have held.
        for (INT_PTR i = 0; i < tops.GetSize(); ++i)
            for (INT_PTR j = 0; j < lefts.GetSize(); ++j)
                for (ROWCOL row = tops[i]; row <= bottoms[i]; ++row)
                    for (ROWCOL col = lefts[j]; col <= rights[j]; ++col) {
                        // Given back also when the user stops the operation inside the store.
                        const auto recycle = [this](CGXStyle* s) { RecycleStyle(s); };
                        const std::unique_ptr<CGXStyle, decltype(recycle)> owned(CreateStyle(), recycle);
                        CGXStyle* style = owned.get();
                        ComposeStyleRowCol(row, col, style, TRUE);
                        const CString defaultText = GetDefaultCellText(row, col);
                        CString current;
                        CGXControl* control = !includedControlsOnly || style->GetIncludeControl()
                                                  ? GetRegisteredControl(style->GetControl())
                                                  : nullptr;
                        // Cells without a control, or whose control shows no text, are passed
                        // over, so an empty cell is not filled with its default.
                        if (control && control->GetControlText(current, row, col, nullptr, *style) &&
                            !current.IsEmpty()) {
                            style->SetValue(defaultText);
                            SetStyleRange(CGXRange(row, col), *style, gxOverride, 0, GX_UPDATENOW);
                            storeDefault(row, col, defaultText);
                        }
                    }
    } catch (...) {
        // Any exception ends here, a stop by the user included. The changes are undone only if the
        // user confirmed that; otherwise the cells done so far stay cleared. Either way the caller
        // gets FALSE.
        if (CGXLongOperation::GetRollbackConfirmedState())
            Rollback();
        else
            CommitTrans();
        return FALSE;
    }
    CommitTrans();
    return TRUE;
}

BOOL CGridWndHandler::PasteBlockFits(LPCTSTR psz, DWORD size, const CGXRange& range) {
    constexpr UINT kTooWideText = 6240;
    constexpr UINT kTooLongText = 6241;
    ROWCOL rows = 1, cols = 1;
    CalcBufferDimension(psz, size, rows, cols);
    // A range for whole columns or rows can start at 0, the header; pasting then begins at the
    // first data cell.
    const ROWCOL top = range.top > 0 ? range.top : 1;
    const ROWCOL left = range.left > 0 ? range.left : 1;
    // The block's last column is left + cols - 1: four columns from column 3 end at 6, which is
    // too wide for a grid of five. Width is tested before length, so one message at most appears.
    if (left + cols - 1 > GetColCount()) {
        AfxMessageBox(LoadResourceText(kTooWideText).GetString(), MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (top + rows - 1 > GetRowCount()) {
        AfxMessageBox(LoadResourceText(kTooLongText).GetString(), MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

bool CGridWndHandler::IsWindowOfClass(const CWnd* wnd, const char* className) {
    // Climbs from the window's own class through its bases, so a derived class matches too.
    // Comparing by name spares this code the class's declaration; a null window gives false.
    for (const CRuntimeClass* c = wnd ? wnd->GetRuntimeClass() : nullptr; c != nullptr;
         c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
        if (std::strcmp(c->m_lpszClassName, className) == 0)
            return true;
    return false;
}

void CGridWndHandler::PopupFirstSubMenu(UINT menuId, CPoint screenPoint) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return;
    // TrackPopupMenu needs a popup and not the menu bar that was loaded, hence the first submenu.
    // Its commands go to the application's main window, not to the grid.
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, AfxGetMainWnd());
}

BOOL CGridWndHandler::IsCol1HeaderPoint(CPoint point) {
    return CalcClientRowFromPt(point) == 0 && CalcClientColFromPt(point) == 1;
}

BOOL CGridWndHandler::PopupCol1HeaderMenu(CPoint point, UINT menuId) {
    if (!IsCol1HeaderPoint(point))
        return FALSE;
    // The menu hangs from the lower left corner of the header cell, wherever in it the click fell.
    CRect rect = CalcRectFromRowCol(0, 1);
    ClientToScreen(&rect);
    PopupFirstSubMenu(menuId, CPoint(rect.left, rect.bottom));
    return TRUE;
}

BOOL CGridWndHandler::RedrawAndWheel(UINT nFlags, short zDelta, CPoint pt) {
    Redraw(GX_UPDATENOW, TRUE);
    // Packs the message as Windows sends it: key flags in the low word and wheel distance in the
    // high word of the first parameter, x and y in the second.
    return static_cast<BOOL>(DefWindowProc(WM_MOUSEWHEEL, MAKELONG(nFlags, zDelta), MAKELONG(pt.x, pt.y)));
}

void CGridWndHandler::DrawInvertCellOfSelectedColumn(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem,
                                                     LONG prevHighlightCol) {
    ROWCOL r = 0, c = 0;
    GetCurrentCell(r, c);
    // A current cell in row 0 stands for a selected column, and then only cells of that column are
    // inverted.
    if (r == 0 && nCol != c)
        return;
    CGXGridWnd::DrawInvertCell(pDC, nRow, nCol, rectItem);
    // Waits for the last visible row, so the previously highlighted column is invalidated once per
    // pass and not for every cell.
    if (r == 0 && nRow == GetLastVisibleRow() && prevHighlightCol >= 0) {
        const ROWCOL col = static_cast<ROWCOL>(prevHighlightCol);
        RedrawRowCol(0, col, GetRowCount(), col, GX_INVALIDATE, TRUE);
    }
}

BOOL CGridWndHandler::CopyNarrowingColumnSelection() {
    if (!OpenClipboard())
        return FALSE;
    const BOOL emptied = EmptyClipboard();
    CloseClipboard();
    // The clipboard has already been emptied when this gives up because another window holds it
    // open.
    if (!emptied || GetOpenClipboardWindow() != nullptr)
        return FALSE;

    CGXControl* ctl = GetCurrentCellControl();
    const bool active = ctl != nullptr && ctl->IsActive();
    // A reference to the grid's own copy list, so what is dropped from it below also applies to
    // the grid afterwards.
    CGXRangeList& list = GetParam()->GetCopyRangeList();
    list.DeleteAll();
    const BOOL selected = CopyRangeList(list, FALSE);

    ROWCOL r = 0, c = 0;
    if (GetCurrentCell(r, c) && r == 0) {
        CRowColArray lefts, rights;
        list.GetColArray(GetColCount(), lefts, rights, FALSE);
        for (INT_PTR i = 0; i < lefts.GetSize(); ++i)
            if (lefts[i] != rights[i]) {
                // One end of each span over several columns is dropped: the left one if the right
                // end is the current column, else the right one. For columns 2 to 3 with 3
                // current, `drop` is 2. The span arrays were filled beforehand and do not change
                // while the list does.
                const ROWCOL drop = rights[i] == c ? lefts[i] : rights[i];
                list.RemoveCols(drop, drop, GX_MAXROWCOL);
            }
    }
    // With no selection, or while a cell is being edited, the control may copy its own text first.
    // Only if it does not is the range copied, with the current cell standing in for a missing
    // selection.
    if ((!selected || active) && ctl != nullptr && ctl->Copy())
        return TRUE;
    if (!selected && !CopyRangeList(list, TRUE))
        return FALSE;
    CGXLongOperation operation;
    return CopyRange(list);
}

BOOL CGridWndHandler::PastedNumberFits(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;
    if (!GetCellRange(nRow, nCol, &min, &max, &reject))
        return TRUE;
    double d = 0.0;
    // Text that is no number does not fit. The comparison is with the bounds alone; the reject
    // flag is fetched but not applied.
    return ReadCellNumber(nRow, nCol, text, &d) && !(d < min || d > max);
}

BOOL CGridWndHandler::PasteTextWithinRange(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                           const CGXStyle* pOldStyle) {
    if (!PastedNumberFits(nRow, nCol, str))
        return FALSE;
    // Goes to the grid kit's core directly, because PasteTextRowCol of this class answers TRUE
    // without pasting.
    return CGXGridCore::PasteTextRowCol(nRow, nCol, str, nFlags, pOldStyle);
}

BOOL CGridWndHandler::HasCopyRange() {
    CGXRangeList list;
    return CopyRangeList(list, TRUE);
}

BOOL CGridWndHandler::ClearSelectionOrCurrentCell(BOOL bStyleOrValue) {
    CGXLongOperation operation;
    CGXRangeList list;
    CopyRangeList(list, TRUE);
    return ClearCells(list, bStyleOrValue);
}

BOOL CGridWndHandler::PasteFittingBlock(LPCTSTR psz, DWORD size, const CGXRange& range) {
    CWaitCursor wait;
    // The whole block is measured before the first cell is written, so one that is too large
    // changes nothing.
    if (!PasteBlockFits(psz, size, range))
        return FALSE;
    return CGXGridCore::PasteTextFromBuffer(psz, size, range);
}

BOOL CGridWndHandler::PlaceGridWindow(CGXGridWnd& grid, DWORD style, CWnd* pParent, BOOL bPrint, UINT id) {
    // A grid for printing needs no place in the caller's window; it gets the desktop as parent and
    // a fixed size.
    if (bPrint)
        return grid.Create(style, CRect(0, 0, 500, 500), CWnd::GetDesktopWindow(), id);
    // Only the width and height are used further on, as the grid is placed at the parent's origin.
    // Without a parent both are 0.
    CRect rect(0, 0, 0, 0);
    if (pParent != nullptr) {
        pParent->GetWindowRect(&rect);
        pParent->ScreenToClient(&rect);
    }
    // A dialog's control is already this grid (attached); it is only shown.
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CDialog))) {
        grid.ShowWindow(SW_SHOWNORMAL);
        return TRUE;
    }
    // A form's control that the grid took over keeps the template's size until moved here.
    if (grid.GetSafeHwnd() != nullptr)
        return grid.SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    return grid.Create(style, CRect(0, 0, rect.Width(), rect.Height()), pParent, id);
}

BOOL CGridWndHandler::CreateBasicGridWindow(CWnd* pParent, BOOL bPrint, UINT id) {
    return PlaceGridWindow(*this, WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL, pParent, bPrint, id);
}

void CGridWndHandler::FocusShowingRange(CWnd* pOldWnd, const std::function<void(ROWCOL, ROWCOL)>& showRange) {
    // Once the grid is set up, the callback takes the place of the base class's focus handling,
    // and it is called only if there is a current cell.
    if (GetSafeHwnd() != nullptr && m_bInitDone) {
        ROWCOL r = 0, c = 0;
        if (GetCurrentCell(r, c))
            showRange(r, c);
        return;
    }
    CGXGridWnd::OnSetFocus(pOldWnd);
}

void CGridWndHandler::InitializeWithoutUndo() {
    // Comes before the parameter changes, which are made on the grid it has set up. Emptying both
    // lists also removes anything recorded before undo was turned off.
    Initialize();
    CGXGridParam* param = GetParam();
    param->EnableUndo(FALSE);
    param->EmptyUndoList();
    param->EmptyRedoList();
    EnableWheelMouse(TRUE);
}

void CGridWndHandler::InitializeBasicGrid(UINT selectionFlags) {
    InitializeWithoutUndo();
    CGXGridParam* param = GetParam();
    param->SetDrawingTechnique(1);
    param->EnableMoveRows(FALSE);
    param->EnableMoveCols(FALSE);
    param->EnableSelection(selectionFlags);
    param->EnableTrackColWidth(0);
    param->EnableTrackRowHeight(0);
    param->SetExcelLikeCurrentCell(TRUE);
    param->SetActivateCellFlags(8);
    SetFrozenCols(1, 0);
}

CGXFont CGridWndHandler::GridFontFromText(UINT textId) {
    const CStringTokenizer font(LoadResourceText(textId), ",", "");
    // The text holds the face name and then the size, separated by a comma: "Face,12" gives size
    // 12, and "Face" alone keeps 9.
    DWORD size = 9;
    if (font.GetCount() > 1)
        font.GetIntAt(1, &size);
    return CGXFont().SetFaceName(font.GetAt(0)).SetSize(static_cast<int>(size));
}

void CGridWndHandler::SetBasicGridColWidths(int hostMode, ROWCOL lastCol, int viewCol0, int dialogCol0) {
    const OSVERSIONINFOEXW* os = GetOSVersionInfo();
    const int d = (os && os->dwMajorVersion >= 6 && os->dwMinorVersion >= 1) ? -10 : 0;
    // The correction `d` is 0 or -10 and counts three times in a dialog. At -10, column 1 is 175
    // wide in a dialog and 195 elsewhere.
    if (hostMode == 1) {
        SetColWidth(0, 0, dialogCol0 + 3 * d);
        SetColWidth(1, 1, 205 + 3 * d);
        SetColWidth(2, lastCol, 175 + 3 * d);
    } else {
        SetColWidth(0, 0, viewCol0 + d);
        SetColWidth(1, 1, 205 + d);
        SetColWidth(2, lastCol, 185 + d);
    }
}

ROWCOL CGridWndHandler::FirstShownRow(ROWCOL lastRow) const {
    for (ROWCOL r = 1; r <= lastRow; ++r)
        if (!IsRowHidden(r))
            return r;
    // Row 0 is the header, so 0 can serve as the answer when every row is hidden or there are
    // none.
    return 0;
}

ROWCOL CGridWndHandler::LastShownRow(ROWCOL lastRow) const {
    // The row number is unsigned, but the loop still ends: it stops at 0 and does not count below
    // it.
    for (ROWCOL r = lastRow; r >= 1; --r)
        if (!IsRowHidden(r))
            return r;
    return 0;
}

CGXRangeList CGridWndHandler::ShownPartOf(const CGXRangeList& selList) {
    // Runs of shown rows (or columns) within the spans a selection covers.
    auto shownRuns = [](const CRowColArray& starts, const CRowColArray& ends, auto hidden) {
        std::vector<std::pair<ROWCOL, ROWCOL>> runs;
        for (INT_PTR i = 0; i < starts.GetSize(); ++i) {
            ROWCOL from = 0;
            bool open = false;
            for (ROWCOL k = starts[i]; k <= ends[i]; ++k) {
                if (!hidden(k) && !open) {
                    from = k;
                    open = true;
                } else if (hidden(k) && open) {
                    // The run ends before the hidden one. Rows 1 to 6 with 3 and 4 hidden give 1
                    // to 2 here, and 5 to 6 after the loop, where a run still open is closed at
                    // the span's end.
                    runs.emplace_back(from, k - 1);
                    open = false;
                }
            }
            if (open)
                runs.emplace_back(from, ends[i]);
        }
        return runs;
    };
    CRowColArray tops, bottoms, lefts, rights;
    selList.GetRowArray(GetRowCount(), tops, bottoms, FALSE);
    selList.GetColArray(GetColCount(), lefts, rights, FALSE);
    CGXRangeList shown;
    // Each run of rows is paired with each run of columns, so the result holds only shown cells.
    // It is empty if all the rows or all the columns covered are hidden.
    for (const auto& rows : shownRuns(tops, bottoms, [this](ROWCOL r) { return IsRowHidden(r) != FALSE; }))
        for (const auto& cols :
             shownRuns(lefts, rights, [this](ROWCOL c) { return IsColHidden(c) != FALSE; }))
            shown.AddTail(CGXRange(rows.first, cols.first, rows.second, cols.second));
    return shown;
}
