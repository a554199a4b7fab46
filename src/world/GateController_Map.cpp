/*
 * Measures the rectangle around the gate's map blocks and finds the block the player stands in,
 * both in world space. The area is kept in MapArea and the block list in blocks after the first
 * call, so blocks added later are not taken in.
 */
#include <algorithm>

#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/scene/Scene.h"
#include "world/GateController.h"
#include "world/MapBlockCtr.h"

namespace {

zn::Vec3 Corner(const MapBlockCtr& block, zn::Vec2 local) {
    return block.Owner().TransformPoint({local.x, local.y, 0});
}

}  // namespace

zn::Rect GateController::GetMapArea() {
    if (MapArea.width != 0) return MapArea;
    float minX = 10000, minY = 10000, maxX = 0, maxY = 0;
    for (MapBlockCtr* block : zn::Scene::FindComponents<MapBlockCtr>()) {
        const zn::Vec3 lb = Corner(*block, block->LeftBottom);
        const zn::Vec3 rt = Corner(*block, block->RightTop);
        minX = std::min(minX, lb.x);
        minY = std::min(minY, lb.y);
        maxX = std::max(maxX, rt.x);
        maxY = std::max(maxY, rt.y);
    }
    // A margin of 30 on every side: corners at x 0 and 200 give a left edge of -30 and a width of
    // 260.
    minX -= 30;
    minY -= 30;
    maxX += 30;
    maxY += 30;
    // Without any block the corners cross and the rectangle has a negative size; it is kept so.
    MapArea = zn::Rect{minX, minY, maxX - minX, maxY - minY};
    return MapArea;
}

namespace {

MapBlockCtr* BlockHolding(GateController& gate, bool xOnly) {
    if (!gate.blocksFound) {
        gate.blocks.clear();
        for (MapBlockCtr* block : zn::Scene::FindComponents<MapBlockCtr>()) gate.blocks.emplace_back(block);
        gate.blocksFound = true;
    }
    const zn::Ref<zn::SceneObject> player = Model::Logic::LPlayerStatus::GetCurrentPlayer();
    if (!player) return nullptr;
    const zn::Vec3 p = player->Position();
    for (const auto& ref : gate.blocks) {
        MapBlockCtr* block = ref.Get();
        // The list is filled only once, so a block destroyed since then is skipped here.
        if (!block) continue;
        const zn::Vec3 lb = Corner(*block, block->LeftBottom);
        const zn::Vec3 rt = Corner(*block, block->RightTop);
        // The borders are exclusive, so a player exactly on an edge is outside that block. Where
        // blocks overlap, the first in the list wins.
        const bool inX = lb.x < p.x && p.x < rt.x;
        if (inX && (xOnly || (lb.y < p.y && p.y < rt.y))) return block;
    }
    return nullptr;
}

}  // namespace

MapBlockCtr* GateController::GetPlayerInArea() { return BlockHolding(*this, false); }

MapBlockCtr* GateController::GetPlayerInAreaX() { return BlockHolding(*this, true); }
