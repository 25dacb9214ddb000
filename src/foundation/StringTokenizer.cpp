#include "foundation/StringTokenizer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "mfc/TChar.h"
#include "win/Utf.h"

CStringTokenizer::CStringTokenizer(CString text, const CString& delimiters, const CString& quotes) {
    Split(text, delimiters, quotes);
}

CStringTokenizer::~CStringTokenizer() = default;

namespace {

// A text as the C string it stands for: up to its first NUL.
std::string_view AsCString(const CString& text) {
    const std::string_view s = text.str();
    return s.substr(0, s.find('\0'));
}

} // namespace

// The text is UTF-8 and the delimiters are characters: a delimiter matches a whole character of
// the text, so that one outside ASCII never cuts another character in two. A byte that starts
// no valid sequence counts as a character of its own.
// Quote handling was foreseen but no caller passes quote characters; they are ignored.
void CStringTokenizer::Split(const CString& text, const CString& delimiters, const CString&) {
    const std::string_view s = AsCString(text);
    const std::string_view d = AsCString(delimiters);
    std::vector<std::string_view> delims;
    for (size_t p = 0; p < d.size();) {
        const size_t len = utf::CharLength(d, p);
        delims.push_back(d.substr(p, len));
        p += len;
    }
    m_tokens.RemoveAll();
    const auto add = [&](size_t from, size_t to) {
        if (to > from) {
            CString item(s.substr(from, to - from));
            item.Trim();
            m_tokens.Add(item);
        }
    };
    size_t start = 0;
    size_t p = 0;
    while (p < s.size()) {
        const size_t len = utf::CharLength(s, p);
        if (std::find(delims.begin(), delims.end(), s.substr(p, len)) != delims.end()) {
            add(start, p);
            start = p + len;
        }
        p += len;
    }
    add(start, p);
}

int CStringTokenizer::GetCount() const {
    return static_cast<int>(m_tokens.GetSize());
}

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
