// The tool's module configuration classes as the library sees them. The tool owns every
// object; the library only holds pointers. Setters let a test or the host program set up any module.
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "win/Export.h"
#include "win/WinTypes.h"

// Pointers to these are all the classes below hold, so declarations are enough here; code that
// calls through such a pointer needs the full type.
class CAxisGroupParameterDoc;
class CSlaveManager;
class CMotionInterfaceForChild;

// A module's own record. Each name change leaves its mark in two names and a flag: after
// SetName("A") GetPrevName gives "A", after Rename("B") it gives "A", after Rename("C") it gives
// "B".
class TOVAN_EXPORT CModuleBasicInfo {
  public:
    CModuleBasicInfo() = default;
    virtual ~CModuleBasicInfo() = default;

    CString GetName() const { return m_name; }
    // The name itself until the module is renamed.
    CString GetPrevName() const { return m_renamed ? m_prevName : m_name; }
    int GetVersion() const { return m_version; }
    WORD GetModuleType() const { return m_moduleType; }
    // 0: Rivo family, 1: Axis family, 2: Lumo family; the map can be replaced per type.
    // The Axis family's own types 14-17, 257 and 258 are class 1.
    WORD GetModuleClassFromModuleType(WORD moduleType) const;
    UINT GetProfileStep() const { return m_profileStep; }
    void SetEditBit(int edited);
    int GetEditBit() const { return m_editBit; }
    int GetEditBitCallCount() const { return m_editBitCalls; }

    // Leaves the previous name and the flag as they are: before a rename GetPrevName follows the
    // new name, after one it keeps reporting the stored one.
    void SetName(const CString& name) { m_name = name; }
    // Renames the module the way the tool does: the old name becomes the previous name.
    void Rename(const CString& name) {
        // The old name has to be saved before the next line overwrites it.
        m_prevName = m_name;
        m_name = name;
        m_renamed = true;
    }
    // Raises the flag too, since GetPrevName would otherwise go on returning the current name.
    void SetPrevName(const CString& name) {
        m_prevName = name;
        m_renamed = true;
    }
    void SetVersion(int version) { m_version = version; }
    void SetModuleType(WORD moduleType) { m_moduleType = moduleType; }
    void SetProfileStep(UINT steps) { m_profileStep = steps; }
    void SetModuleClass(WORD moduleType, WORD moduleClass);

  private:
    CString m_name;
    CString m_prevName;
    // Kept apart from m_prevName so that an empty previous name can be reported as such.
    bool m_renamed = false;
    int m_version = 0x300;
    WORD m_moduleType = 0;
    UINT m_profileStep = 400;
    int m_editBit = 0;
    int m_editBitCalls = 0;
    std::vector<std::pair<WORD, WORD>> m_classes;
};

// Holds its basic info by value, and three outside objects by plain pointer. Those pointers are
// null until set and are not deleted here, so their objects must live as long as they are
// reachable through this one.
class TOVAN_EXPORT CModuleConfig {
  public:
    CModuleConfig() = default;
    virtual ~CModuleConfig() = default;
    // A copy would share the three outside pointers. Declaring this also rules out moving, so
    // objects stay where they were made and the address GetModuleBasicInfo returns stays good for
    // the object's life.
    CModuleConfig(const CModuleConfig&) = delete;
    CModuleConfig& operator=(const CModuleConfig&) = delete;

    int AxisNum = 1;

    CModuleBasicInfo* GetModuleBasicInfo() { return &m_basicInfo; }
    // Read from m_basicInfo, so the type has one home and a change made through GetModuleBasicInfo
    // shows here at once.
    WORD GetModuleType() const { return m_basicInfo.GetModuleType(); }
    void SetAxisUnitEditBit(int edited, int flag);
    int IsBoskInternalModule() const { return m_boskInternal; }
    BOOL IsStdDizAzuzModule() const { return m_std; }
    BOOL IsBoskStdDizAzuzModule() const { return m_boskStd; }
    BOOL IsNoneStdDizAzuzModule() const { return m_noneStd; }
    BOOL IsMotionModule() const { return m_motion; }
    int GetEncoderCount() const { return m_encoderCount; }
    // Null until SetSlaveManager is called, so callers have to test it; the same holds for the
    // next two getters.
    CSlaveManager* GetSlaveManager() { return m_slaveManager; }
    CAxisGroupParameterDoc* GetAxisGroupDoc() { return m_axisGroupDoc; }
    CMotionInterfaceForChild* GetInterfaceForChild() { return m_interfaceForChild; }
    void SetTransferDataToDLL(int a, int b, int c, int d, std::vector<int>& axes);

    // What the library told the tool
    int GetAxisUnitEditBit() const { return m_axisUnitEdited; }
    int GetAxisUnitEditFlag() const { return m_axisUnitFlag; }
    int GetAxisUnitEditBitCallCount() const { return m_axisUnitCalls; }
    // The arguments of one transfer request. The axes are held by value, so a stored request does
    // not depend on the caller's vector.
    struct TransferRequest {
        int a, b, c, d;
        std::vector<int> axes;
    };
    const std::vector<TransferRequest>& GetTransferRequests() const { return m_transfers; }

    void SetBoskInternalModule(int value) { m_boskInternal = value; }
    // Sets this flag alone. The module kind flags do not exclude each other here, so a caller
    // changing the kind has to clear the old flag itself.
    void SetStdDizAzuzModule(BOOL value) { m_std = value; }
    void SetBoskStdDizAzuzModule(BOOL value) { m_boskStd = value; }
    void SetNoneStdDizAzuzModule(BOOL value) { m_noneStd = value; }
    void SetMotionModule(BOOL value) { m_motion = value; }
    void SetEncoderCount(int count) { m_encoderCount = count; }
    void SetSlaveManager(CSlaveManager* manager) { m_slaveManager = manager; }
    void SetAxisGroupDoc(CAxisGroupParameterDoc* doc) { m_axisGroupDoc = doc; }
    void SetInterfaceForChild(CMotionInterfaceForChild* iface) { m_interfaceForChild = iface; }

  private:
    CModuleBasicInfo m_basicInfo;
    int m_boskInternal = 0;
    BOOL m_std = FALSE;
    BOOL m_boskStd = FALSE;
    BOOL m_noneStd = FALSE;
    BOOL m_motion = FALSE;
    int m_encoderCount = 0;
    CSlaveManager* m_slaveManager = nullptr;
    CAxisGroupParameterDoc* m_axisGroupDoc = nullptr;
    CMotionInterfaceForChild* m_interfaceForChild = nullptr;
    int m_axisUnitEdited = 0;
    int m_axisUnitFlag = 0;
    int m_axisUnitCalls = 0;
    std::vector<TransferRequest> m_transfers;
};
