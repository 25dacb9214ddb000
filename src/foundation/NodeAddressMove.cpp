/*
 * Plans moves by comparing each axis's present node address with its previous one; nothing is
 * changed here, and Apply carries out the returned list.
 */
#include "foundation/NodeAddressMove.h"

#include <algorithm>

#include "ModuleConfig.h"
#include "SlaveManager.h"

namespace nodemove {

std::vector<CAxisMove> CollectMoves(CModuleConfig* config, const std::vector<int>& axes,
                                    const std::function<bool(int source)>& hasSource) {
    std::vector<CAxisMove> moves;
    CSlaveManager* slaves = config ? config->GetSlaveManager() : nullptr;
    if (slaves == nullptr)
        return moves;
    for (int axis : axes) {
        if (std::any_of(moves.begin(), moves.end(), [axis](const CAxisMove& m) { return m.target == axis; }))
            continue;
        // The lookup counts axes from 1, the list from 0. Axis 2 with node 3 and previous node 5
        // yields the move {2, 4}.
        CECATSlaveData* slave = slaves->GetNthAxisData(axis + 1);
        CECATServoInfo* servo = slave ? slave->GetServoInfo() : nullptr;
        if (servo == nullptr)
            continue;
        const int node = servo->GetNodeAddress();
        const int prev = servo->GetPrevNodeAddress();
        if (node <= 0 || prev <= 0 || node == prev || prev - 1 == axis)
            continue;
        if (hasSource(prev - 1))
            moves.push_back({axis, prev - 1});
    }
    return moves;
}

} // namespace nodemove
