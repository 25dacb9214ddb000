// MFC's exception family. Thrown by value here; catch by reference.
#pragma once

#include "mfc/CString.h"
#include "mfc/Object.h"
#include "win/Export.h"

// The text comes from GetMessageText, which GetErrorMessage copies into the caller's buffer.
// Delete is empty because an exception thrown by value is destroyed by the language once its
// handling ends.
class TOVAN_EXPORT CException : public CObject {
    DECLARE_DYNAMIC(CException)
  public:
    CException() = default;
    virtual BOOL GetErrorMessage(char* buffer, UINT maxChars, UINT* helpContext = nullptr) const;
    virtual CString GetMessageText() const { return CString("exception"); }
    void Delete() {}
};

class TOVAN_EXPORT CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
  public:
    // These values index the table in GetMessageText, and badSchema is its upper bound. A cause
    // added at the end needs a table entry and a new bound.
    enum {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7
    };
    explicit CArchiveException(int cause = none, const char* fileName = nullptr)
        : m_cause(cause), m_strFileName(fileName) {}
    CString GetMessageText() const override;
    int m_cause;
    CString m_strFileName;
};

class TOVAN_EXPORT CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
  public:
    // The numbers are separate from those of CArchiveException: endOfFile is 14 here and 3 there,
    // so a cause means something only together with its class.
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14
    };
    // osError stays -1 when the failure was found without a system call, as when CFile::Write has
    // no open file.
    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
    CString GetMessageText() const override;
    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

// Without an override of GetMessageText, its text is the base class's "exception".
class TOVAN_EXPORT CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
};

class TOVAN_EXPORT CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

// Because of noreturn, callers need no return statement after these calls, and the functions must
// leave by throwing.
[[noreturn]] TOVAN_EXPORT void AfxThrowArchiveException(int cause, const char* fileName = nullptr);
[[noreturn]] TOVAN_EXPORT void AfxThrowFileException(int cause, LONG osError = -1,
                                                     const char* fileName = nullptr);
[[noreturn]] TOVAN_EXPORT void AfxThrowUserException();
