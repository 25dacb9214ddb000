// The move of axes' data after servo drives took other EtherCAT node addresses. Node addresses
// count like axes from 1: the data of node P belong to axis P - 1. Every move of one call is
// planned first and applied from snapshots, so that drives that swapped addresses swap their
// data and no source is overwritten before it is read.
#pragma once

#include <functional>
#include <map>
#include <vector>

class CModuleConfig;

namespace nodemove {

struct CAxisMove {
    int target;
    int source;
};

// One move target <- P - 1 for each axis of `axes` whose slave carries servo information with
// node N and previous node P, both above 0, N != P, P - 1 != axis, when `hasSource(P - 1)`.
// An axis listed twice moves once.
std::vector<CAxisMove> CollectMoves(CModuleConfig* config, const std::vector<int>& axes,
                                    const std::function<bool(int source)>& hasSource);

// Snapshots every source once (`take(source)`), resets the sources that no move targets
// (`reset(source)`), then writes each target from its source's snapshot (`write(target, shot)`).
template <class Snapshot, class Take, class Reset, class Write>
void Apply(const std::vector<CAxisMove>& moves, Take take, Reset reset, Write write) {
    std::map<int, Snapshot> shots;
    for (const CAxisMove& m : moves)
        if (shots.find(m.source) == shots.end())
            shots.emplace(m.source, take(m.source));
    for (const auto& [source, shot] : shots) {
        bool targeted = false;
        for (const CAxisMove& m : moves)
            targeted = targeted || m.target == source;
        if (!targeted)
            reset(source);
    }
    for (const CAxisMove& m : moves)
        write(m.target, shots.at(m.source));
}

} // namespace nodemove
