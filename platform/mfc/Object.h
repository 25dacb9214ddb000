// Run-time class records, dynamic creation and the object base.
#pragma once

#include <cstring>

#include "win/Export.h"
#include "win/WinTypes.h"

class CObject;
class CArchive;

// An aggregate filled by position, in CObject::GetThisClass and in AFX_IMPLEMENT_RUNTIMECLASS;
// reordering or inserting fields means changing both initialisers.
struct TOVAN_EXPORT CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    // 0xFFFF in CObject and in classes implemented as DYNAMIC or DYNCREATE; IMPLEMENT_SERIAL
    // passes its own number.
    UINT m_wSchema;
    // Null for a class that can be identified but not created by name.
    CObject* (*m_pfnCreateObject)();
    // A getter instead of a record pointer, so the base's record is built when asked for and
    // static initialisation order does not matter. Null ends the walk in IsDerivedFrom.
    CRuntimeClass* (*m_pfnGetBaseClass)();

    // The implementing macros create with new, so the caller owns the result; nullptr means the
    // class has no creator.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    // Finds a class with run-time creation support by name among those linked in.
    static CRuntimeClass* FromName(const char* className);
};

class TOVAN_EXPORT CObject {
  public:
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    virtual BOOL IsSerializable() const { return FALSE; }
    // Goes through the virtual getter, so the object's dynamic type decides. A class without the
    // macros answers with the record of its nearest base that has them.
    BOOL IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }
    static CRuntimeClass* GetThisClass();
    static CRuntimeClass* _GetBaseClass() { return nullptr; }

  protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

namespace afxdetail {
// Registers a class record so FromName can find it; returns a dummy for static initialisation.
int RegisterClass(CRuntimeClass* pClass);
} // namespace afxdetail

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Leaves the access at public, so members declared after it are public until the next specifier.
// Needs a matching IMPLEMENT macro in one source file.
#define DECLARE_DYNAMIC(class_name)                                                                          \
  public:                                                                                                    \
    static CRuntimeClass* GetThisClass();                                                                    \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

// The record is a function-local static, so it exists as soon as a derived class or the
// registration asks for it. The integer at the end exists only to run RegisterClass during static
// initialisation. The class name is pasted into that integer's name, so it must be given
// unqualified, and its spelling is the text FromName compares.
#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                             \
    CRuntimeClass* class_name::GetThisClass() {                                                              \
        static CRuntimeClass rc = {#class_name, static_cast<int>(sizeof(class_name)), wSchema, pfnNew,       \
                                   &base_class_name::GetThisClass};                                          \
        return &rc;                                                                                          \
    }                                                                                                        \
    CRuntimeClass* class_name::GetRuntimeClass() const {                                                     \
        return class_name::GetThisClass();                                                                   \
    }                                                                                                        \
    static const int class_name##_registered_ = afxdetail::RegisterClass(class_name::GetThisClass());

// Without a creator, FromName still finds the class but CreateObject on its record returns
// nullptr.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// The class must be concrete and have a default constructor; a protected one will do, since the
// creator is a member.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// Differs from IMPLEMENT_DYNCREATE only in the schema number kept in the record.
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                               \
    CObject* class_name::CreateObject() {                                                                    \
        return new class_name;                                                                               \
    }                                                                                                        \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)
