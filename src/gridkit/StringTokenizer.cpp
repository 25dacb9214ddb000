/*
 * Cuts a text into trimmed tokens once, in the constructor or a later Split, and answers lookups
 * from the stored list. A bad index does not fail: it gives an empty text or 0.
 */
#include "gridkit/StringTokenizer.h"

#include <vector>

#include "mfc/TChar.h"

CStringTokenizer::CStringTokenizer(CString text, const CString& delimiters, const CString& quotes) {
    Split(text, delimiters, quotes);
}

CStringTokenizer::~CStringTokenizer() = default;

// Quote handling was foreseen but no caller passes quote characters; they are ignored.
void CStringTokenizer::Split(const CString& text, const CString& delimiters, const CString&) {
    // _tcstok_s writes terminators into the text it cuts, so it works on a private copy that needs
    // its own closing zero.
    std::vector<char> buffer(text.str().begin(), text.str().end());
    buffer.push_back('\0');
    const CString delims = delimiters;
    m_tokens.RemoveAll();
    char* context = nullptr;
    for (char* token = _tcstok_s(buffer.data(), delims.GetString(), &context); token != nullptr;
         token = _tcstok_s(nullptr, delims.GetString(), &context)) {
        CString item(token);
        // Trimming comes after cutting, so "a; ;b" cut at ";" gives three tokens, the middle one
        // empty, while "a;;b" gives two.
        item.Trim();
        m_tokens.Add(item);
    }
}

int CStringTokenizer::GetCount() const { return static_cast<int>(m_tokens.GetSize()); }

void CStringTokenizer::GetAt(int index, CString& text) const {
    if (index < 0 || index >= GetCount())
        text.Empty();
    else
        text = m_tokens.GetAt(index);
}

CString CStringTokenizer::GetAt(int index) const {
    CString text;
    GetAt(index, text);
    return text;
}

void CStringTokenizer::GetIntAt(int index, DWORD* pValue) const {
    if (pValue == nullptr)
        return;
    *pValue = (index < 0 || index >= GetCount()) ? 0 : static_cast<DWORD>(_tstoi(m_tokens.GetAt(index)));
}
