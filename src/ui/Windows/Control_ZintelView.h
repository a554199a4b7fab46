#pragma once
// The Zintel progress view of the transition curtain: the floors above the one being entered are grey, and the
// heroine's mark climbs the path of that floor in 3 s of real time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"

class Control_ZintelView : public ObjectBase {
public:
    // The heroine's mark.
    zn::Ref<zn::Image> Player;
    // Children "point_" + a gate id + any suffix, in path order.
    zn::Ref<zn::SceneObject> Points;
    // Children named by the decimal id of a gate: the floors.
    zn::Ref<zn::SceneObject> Maps;
    // Greys a floor; interface images show its main colour.
    std::shared_ptr<zn::Material> DefaultGray;
    // The path of the current gate.
    std::vector<zn::Ref<zn::SceneObject>> pointlist;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("Player", &Control_ZintelView::Player)("Points", &Control_ZintelView::Points)(
            "Maps", &Control_ZintelView::Maps)("DefaultGray", &Control_ZintelView::DefaultGray);
    }

    void Begin(int gateid);
    void PlayMove();
    // Snaps every running tween to its end, then moves the mark to the last point in 0.5 s and calls end; with
    // no path, calls end at once.
    void Complated(std::function<void()> end);
};
