#pragma once
// The gate map's marks: the heroine, the gate's entry point and its warp points, placed while the map page shows
// the mark root. Exits, chests, doors and pick-ups are collected too, for the page to draw as it sees fit.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class DoorObj;

// clang-format off
#define ZN_MARK_TYPE_(X) \
    X(Unknow, 0) \
    X(TransmissionPoint, 1) \
    X(GateExit, 2) \
    X(Chest, 3) \
    X(GreenDoor, 4) \
    X(WhiteDoor, 5) \
    X(YellowDoor, 6) \
    X(Maplogo_KESSRA, 7) \
    X(Maplogo_warp_in, 8) \
    X(Maplogo_in, 9) \
    X(Maplogo_warp, 10) \
    X(Maplogo_exit, 11) \
    X(Maplogo_treasure_Open, 12) \
    X(Maplogo_treasure_close, 13) \
    X(Maplogo_treasure_Open_blue, 14) \
    X(Maplogo_treasure_close_blue, 15) \
    X(Maplogo_door_green, 16) \
    X(Maplogo_door_white, 17) \
    X(Maplogo_door_yellow, 18) \
    X(Maplogo_props, 19)
// clang-format on

ZN_ENUM(MarkType, int, ZN_MARK_TYPE_)

// One marked object: the tracked object, or a mark object in the cache.
class GateObjMark {
public:
    int objid = 0;
    MarkType marktype = MarkType::Unknow;
    zn::Ref<zn::SceneObject> obj;
    bool isred = false;  // the object's name holds "red"
    zn::Ref<DoorObj> doorObj;

    GateObjMark() = default;
    GateObjMark(int id, MarkType type, const zn::Ref<zn::SceneObject>& object);
};

// A pick-up that the map may show, with its item's icon.
struct PickProps {
    int objid = 0;
    zn::Ref<zn::SceneObject> obj;
    std::string icon;
};

class GateMapMarkCtr : public zn::Component {
public:
    static inline zn::Ref<GateMapMarkCtr> InstanceMapMark;

    zn::Ref<zn::SceneObject> PlayerBorn;
    std::map<int, GateObjMark> markCache;  // tracked object's id -> its mark object
    std::vector<GateObjMark> gateObjMarkCache;
    std::vector<PickProps> canPickUpProps;
    bool isShowWarpEffect = false;
    int currentGateID = 0;
    zn::Vec3 playerOffset1{1.7f, 2, 0};
    zn::Vec3 playerAngles1{90, 90, -180};
    zn::Vec3 playerOffset2{-1.7f, 2, 0};
    zn::Vec3 playerAngles2{90, -90, -180};
    zn::Vec3 transmissionPointPosition{0, 3, 0};
    zn::Vec3 chestOffset{0, 2, 0};
    zn::Vec3 doorOffset{0, 1.3f, 0};
    zn::Vec3 propsOffset{0, 1.7f, 0};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("isShowWarpEffect", &GateMapMarkCtr::isShowWarpEffect)("currentGateID", &GateMapMarkCtr::currentGateID);
    }

    // The holder, on an object "GateMapMark" made when there is none.
    static GateMapMarkCtr* GetInstance();
    // Shows a pick-up object on the map with the item's icon; once per object.
    void AddCanPickUpProps(const zn::Ref<zn::SceneObject>& obj, std::string_view icon);
    void SetWarpEffect(bool on) { isShowWarpEffect = on; }
    // Lights the selection of the warp point's mark.
    void SetWarpSelected(int objid);
    void ClearAllWarpSelected();
    // Places the mark of a kind for a tracked object, making or replacing it as needed.
    zn::SceneObject* ShowOneMark(MarkType type, int objid, zn::Vec3 position, zn::Vec3 offset);
    void HideOneMark(int objid);
    // A new mark object of the kind, or none when it has no template.
    zn::SceneObject* CreateMark(MarkType type);
    static MarkType GetMarkType(std::string_view name);
    void ShowMark();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CollectGateObjects();
    zn::SceneObject* CreateMark(MarkType type, int trackedId);
};
