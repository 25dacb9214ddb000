/*
 * Maps module types to classes and records the edit marks and transfers it is given, counting the
 * edit calls. Classes set explicitly take precedence over the built-in number ranges.
 */
#include "ModuleConfig.h"

WORD CModuleBasicInfo::GetModuleClassFromModuleType(WORD moduleType) const {
    for (const auto& [type, cls] : m_classes)
        if (type == moduleType)
            return cls;
    // Has to come before the ranges below, which would put 14 to 17 in class 0 and 257 and 258
    // (0x101, 0x102) in class 2.
    if ((moduleType >= 14 && moduleType <= 17) || moduleType == 257 || moduleType == 258)
        return 1;
    // The tool's own numbering: Rivo types below 0x100, Axis types from 0x200, Lumo types from 0x100.
    if (moduleType >= 0x200)
        return 1;
    if (moduleType >= 0x100)
        return 2;
    return 0;
}

void CModuleBasicInfo::SetModuleClass(WORD moduleType, WORD moduleClass) {
    // Replaces an existing entry, so each type appears once.
    for (auto& entry : m_classes)
        if (entry.first == moduleType) {
            entry.second = moduleClass;
            return;
        }
    m_classes.emplace_back(moduleType, moduleClass);
}

void CModuleBasicInfo::SetEditBit(int edited) {
    m_editBit = edited;
    ++m_editBitCalls;
}

void CModuleConfig::SetAxisUnitEditBit(int edited, int flag) {
    m_axisUnitEdited = edited;
    m_axisUnitFlag = flag;
    ++m_axisUnitCalls;
}

void CModuleConfig::SetTransferDataToDLL(int a, int b, int c, int d, std::vector<int>& axes) {
    m_transfers.push_back({a, b, c, d, axes});
}
