#pragma once
// The gate map's mask: square cells laid over the whole gate that hide what the heroine has not walked yet. The
// cells she has been in are kept in the gate's saved state, so the map stays uncovered after a reload.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GateMapBlockCtr : public zn::Component {
public:
    // The mask of the current gate.
    static inline zn::Ref<GateMapBlockCtr> InstanceMapBlock;

    float GridWidth = 10;
    float GridHeight = 10;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("GridWidth", &GateMapBlockCtr::GridWidth)("GridHeight", &GateMapBlockCtr::GridHeight);
    }

    // A new mask on a new object "MapMaskRoot"; it lays its cells when it first runs.
    static GateMapBlockCtr* CreateInstance();
    static GateMapBlockCtr* GetInstance();

    void OnFirstFrame() override;
    void OnFrame() override;

    // Marks the cell under the player as visited.
    void MarkPlayerCell();
    // Hides every visited cell.
    void RefreshMask();

private:
    void LayCells();
    void MakeGridStatus();
};
