#include "axisgroup/data/AxisGroupParam.h"

CAxisGroupParam::CAxisGroupParam() = default;
CAxisGroupParam::CAxisGroupParam(const StructAxisGroupParam*) {}
CAxisGroupParam::CAxisGroupParam(const CAxisGroupParam& other) : IAxisGroup() {
    Copy(other);
}
CAxisGroupParam& CAxisGroupParam::operator=(const CAxisGroupParam& other) {
    Copy(other);
    return *this;
}
CAxisGroupParam::~CAxisGroupParam() = default;
CString CAxisGroupParam::GetName() {
    return m_Name;
}
int CAxisGroupParam::GetPrintProperty(int) {
    return 1;
}
void CAxisGroupParam::SetPrintProperty(int, int) {}
int CAxisGroupParam::GetGroupIndex() {
    return m_GroupIndex;
}
void CAxisGroupParam::Serialize(CArchive&, int) {}
void CAxisGroupParam::Copy(const CAxisGroupParam&) {}
CAxisGroupParam* CAxisGroupParam::Clone() const {
    return new CAxisGroupParam();
}
BOOL CAxisGroupParam::SetGroupIndex(int) {
    return TRUE;
}
BOOL CAxisGroupParam::IsValidAxisGroup() const {
    return FALSE;
}
int CAxisGroupParam::GetAxisCount() const {
    return 4;
}
BOOL CAxisGroupParam::AddAxis(UINT) {
    return TRUE;
}
BOOL CAxisGroupParam::ClearData() {
    return TRUE;
}
UINT CAxisGroupParam::GetAxisSetting(int) const {
    return 0;
}
void CAxisGroupParam::SetAxisSetting(int, BYTE) {}
void CAxisGroupParam::SetAxisGroupCoordiParam(CAxisGroupCoordiParam*) {}
CAxisGroupParam::operator StructAxisGroupParam*() const {
    static StructAxisGroupParam block;
    return &block;
}
void CAxisGroupParam::Import(CArchive&, int) {}
void CAxisGroupParam::Export(CArchive&, int) {}
BOOL CAxisGroupParam::Compare(int, CAxisGroupParam*, std::vector<CString>&) {
    return FALSE;
}
CString CAxisGroupParam::MakeCompareMsgFormat(DWORD, DWORD, double, double, int) const {
    return CString();
}
