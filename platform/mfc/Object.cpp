/*
 * Keeps a process-wide list of class records. Registration appends a record, a name lookup scans
 * the list, and a derivation test climbs from record to record through the base-class getters.
 */
#include "mfc/Object.h"

#include <vector>

namespace {
std::vector<CRuntimeClass*>& Registry() {
    // Built on first use because registrations run during static initialisation, and never
    // deleted, so the list stays usable in exit-time destructors.
    static auto* classes = new std::vector<CRuntimeClass*>();
    return *classes;
}
} // namespace

int afxdetail::RegisterClass(CRuntimeClass* pClass) {
    Registry().push_back(pClass);
    return 0;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    if (base == nullptr)
        return FALSE;
    // The walk starts at this record, so a class counts as derived from itself.
    for (const CRuntimeClass* c = this; c != nullptr;
         c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
        if (c == base)
            return TRUE;
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(const char* className) {
    if (className == nullptr)
        return nullptr;
    // With two records of the same name, the one registered first is returned.
    for (CRuntimeClass* c : Registry())
        if (std::strcmp(c->m_lpszClassName, className) == 0)
            return c;
    return nullptr;
}

CRuntimeClass* CObject::GetThisClass() {
    static CRuntimeClass rc = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
    return &rc;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return CObject::GetThisClass();
}

void CObject::Serialize(CArchive&) {}
