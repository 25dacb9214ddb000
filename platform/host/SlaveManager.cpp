/*
 * Creates slave objects and keeps them in a map by number, handing out raw pointers; looking up an
 * unknown number gives nullptr.
 */
#include "SlaveManager.h"

CECATSlaveData* CSlaveManager::GetNthAxisData(int n) {
    auto it = m_slaves.find(n);
    return it == m_slaves.end() ? nullptr : it->second.get();
}

CECATRealAxis* CSlaveManager::AddRealAxis(int n, int axisType, int node, int prevNode) {
    auto axis = std::make_unique<CECATRealAxis>(axisType, node, prevNode);
    CECATRealAxis* raw = axis.get();
    // A number already present has its entry replaced, so pointers handed out for it before must
    // not be used again.
    m_slaves[n] = std::move(axis);
    return raw;
}

CECATSlaveData* CSlaveManager::AddSlaveWithoutServo(int n) {
    auto slave = std::make_unique<CECATSlaveData>();
    CECATSlaveData* raw = slave.get();
    m_slaves[n] = std::move(slave);
    return raw;
}
