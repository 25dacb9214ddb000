/*
 * Builds the message texts of the exception classes and throws them by value. GetErrorMessage
 * takes its text from the virtual GetMessageText, so a class changes its message by overriding
 * that one method.
 */
#include "mfc/Exception.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)

BOOL CException::GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext) const {
    if (helpContext)
        *helpContext = 0;
    // A size of 0 must stop here, since maxChars - 1 would wrap to a huge unsigned count.
    if (buffer == nullptr || maxChars == 0)
        return FALSE;
    const CString text = GetMessageText();
    // strncpy writes no terminator when the text fills the space, hence the explicit zero below.
    // With maxChars 4, "exception" becomes "exc".
    std::strncpy(buffer, text.GetString(), maxChars - 1);
    buffer[maxChars - 1] = 0;
    return TRUE;
}

CString CArchiveException::GetMessageText() const {
    static const char* const causes[] = {"no error",
                                         "unexpected archive error",
                                         "archive is read-only",
                                         "unexpected end of archive",
                                         "archive is write-only",
                                         "invalid object index",
                                         "unexpected object class",
                                         "unexpected object schema"};
    // The table is indexed by the cause, in the order of the enum. m_cause is a public int that
    // can hold other values, so the range is checked first.
    CString text = (m_cause >= 0 && m_cause <= badSchema) ? causes[m_cause] : "archive error";
    if (!m_strFileName.IsEmpty())
        text += CString(" in ") + m_strFileName;
    return text;
}

CString CFileException::GetMessageText() const {
    CString text;
    text.Format("file error %d (os error %d)", m_cause, static_cast<int>(m_lOsError));
    if (!m_strFileName.IsEmpty())
        text += CString(": ") + m_strFileName;
    return text;
}

void AfxThrowArchiveException(int cause, const char* fileName) {
    throw CArchiveException(cause, fileName);
}
void AfxThrowFileException(int cause, LONG osError, const char* fileName) {
    throw CFileException(cause, osError, fileName);
}
void AfxThrowUserException() {
    throw CUserException();
}
