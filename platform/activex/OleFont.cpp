/*
 * Reads and writes a font's name, size and weight as properties 0, 2 and 3; a getter returns
 * empty, zero or FALSE when no object answers.
 */
#include "activex/OleFont.h"

CString COleFont::GetName() const {
    CString name;
    GetProperty(0, VT_BSTR, &name);
    return name;
}

void COleFont::SetName(LPCTSTR name) {
    SetProperty(0, VT_BSTR, name);
}

CY COleFont::GetSize() const {
    CY size{0};
    GetProperty(2, VT_CY, &size);
    return size;
}

void COleFont::SetSize(CY size) {
    SetProperty(2, VT_CY, size);
}

BOOL COleFont::GetBold() const {
    BOOL bold = FALSE;
    GetProperty(3, VT_BOOL, &bold);
    return bold;
}

void COleFont::SetBold(BOOL bold) {
    SetProperty(3, VT_BOOL, bold);
}
