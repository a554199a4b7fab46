/*
 * Paints the floors against the current gate, collects that gate's path points and drives the mark
 * along them with tweens. Begin has to come first, because it fills the point list that PlayMove
 * and Complated read. Complated then cuts the climb short and hands control back through its
 * callback.
 */
#include "ui/Windows/Control_ZintelView.h"

#include <string>

#include "Model/Logic/gate/LGame.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "utility/Utility.h"

void Control_ZintelView::Begin(int gateid) {
    for (zn::SceneObject* floor : Maps->Children()) {
        zn::Image* image = floor->GetComponent<zn::Image>();
        if (!image) continue;
        // With gateid 12, floor 13 turns grey while 11 and 12 turn white; writing the white too
        // undoes a grey left by an earlier gate.
        const bool above = Utility::ToInt(floor->Name()) > gateid;
        image->SetTint(above && DefaultGray ? DefaultGray->GetMainColor() : zn::Color::White());
    }
    pointlist.clear();
    const std::string prefix = "point_" + std::to_string(gateid);
    for (zn::SceneObject* point : Points->Children())
        if (zn::text::StartsWith(point->Name(), prefix)) pointlist.emplace_back(point);
    PlayMove();
}

void Control_ZintelView::PlayMove() {
    if (pointlist.size() < 2) {
        if (Model::Logic::LGame::ShowLogError) zn::Log::Error("没找到要移动的点。。。。。。");
        return;
    }
    zn::SceneObject& mark = Player->Owner();
    mark.SetPosition(pointlist.front()->Position());
    // The legs share the time, not the points: 4 points make 3 legs of 1 s each. The size check
    // above also keeps this from dividing by zero.
    const float leg = 3.f / static_cast<float>(pointlist.size() - 1);
    zn::Tween path = zn::Tween::Sequence();
    for (size_t i = 1; i < pointlist.size(); ++i) path.Append(zn::Tween::Move(mark, pointlist[i]->Position(), leg));
    path.SetUpdate(true);
}

void Control_ZintelView::Complated(std::function<void()> end) {
    if (pointlist.empty()) {
        if (end) end();
        return;
    }
    // Ends the climb first, or its remaining legs would pull the mark away from this last move.
    zn::Tween::CompleteAll();
    zn::Tween::Move(Player->Owner(), pointlist.back()->Position(), 0.5f).SetUpdate(true).OnComplete(std::move(end));
}
