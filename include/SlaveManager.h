// The tool's EtherCAT slave records: one slave per axis, each with its servo's node addresses.
#pragma once

#include <map>
#include <memory>

#include "win/Export.h"
#include "win/WinTypes.h"

class TOVAN_EXPORT CECATServoInfo {
  public:
    CECATServoInfo() = default;
    CECATServoInfo(int node, int prevNode) : m_node(node), m_prevNode(prevNode) {}
    virtual ~CECATServoInfo() = default;
    int GetNodeAddress() const { return m_node; }
    int GetPrevNodeAddress() const { return m_prevNode; }
    void SetNodeAddress(int node) { m_node = node; }
    void SetPrevNodeAddress(int node) { m_prevNode = node; }

  private:
    int m_node = 0;
    int m_prevNode = 0;
};

class TOVAN_EXPORT CECATSlaveData {
  public:
    virtual ~CECATSlaveData() = default;
    virtual int GetAxisType() { return 0; }
    virtual CECATServoInfo* GetServoInfo() { return nullptr; }
};

class TOVAN_EXPORT CECATServoData : public CECATSlaveData {
  public:
    CECATServoInfo* GetServoInfo() override { return &m_servoInfo; }
    CECATServoInfo& ServoInfo() { return m_servoInfo; }

  private:
    CECATServoInfo m_servoInfo;
};

class TOVAN_EXPORT CECATRealAxis : public CECATServoData {
  public:
    CECATRealAxis() = default;
    CECATRealAxis(int axisType, int node, int prevNode) : m_axisType(axisType) {
        ServoInfo().SetNodeAddress(node);
        ServoInfo().SetPrevNodeAddress(prevNode);
    }
    int GetAxisType() override { return m_axisType; }
    void SetAxisType(int axisType) { m_axisType = axisType; }

  private:
    int m_axisType = 0;
};

class TOVAN_EXPORT CSlaveManager {
  public:
    CSlaveManager() = default;
    virtual ~CSlaveManager() = default;
    // The slave of axis `n` counted from 1; NULL when the axis has none.
    CECATSlaveData* GetNthAxisData(int n);
    // The manager owns the slaves it is given.
    CECATRealAxis* AddRealAxis(int n, int axisType, int node, int prevNode);
    // A slave that carries no servo information.
    CECATSlaveData* AddSlaveWithoutServo(int n);
    void RemoveAxis(int n) { m_slaves.erase(n); }

  private:
    std::map<int, std::unique_ptr<CECATSlaveData>> m_slaves;
};
