/*
 * Stores header and footer texts by section, and the four print margins, which are set and read
 * together.
 */
#include "grid/GXProperties.h"

// Looks up with find, so asking for a missing section adds no entry and IsEmpty keeps its answer.
CString CGXHeaderFooter::GetText(int section) const {
    auto it = m_texts.find(section);
    return it == m_texts.end() ? CString() : it->second;
}

void CGXProperties::SetMargins(int top, int left, int bottom, int right) {
    m_top = top;
    m_left = left;
    m_bottom = bottom;
    m_right = right;
}

void CGXProperties::GetMargins(int& top, int& left, int& bottom, int& right) const {
    top = m_top;
    left = m_left;
    bottom = m_bottom;
    right = m_right;
}
