/*
 * Draws the gate's map with a camera of its own, whose picture goes into a render target shown by
 * an image of the page. Init opens it in one of two modes, chosen by the page's first parameter:
 * teleport mode picks a point and warps there, the other mode offers to get away. Touches, keys
 * and the wheel all end in OnMapMoved and OnMapZoomed, which may leave the camera outside the
 * gate, and AreaCheck then pulls it back in. In teleport mode sourcePoint, targetPoint and the
 * line between them are the shared state. Free undoes what Init switched on, and a small label
 * control names the current gate and block.
 */
#include "ui/pages/Page_MaxMap.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/events/EventProcessor.h"
#include "Model/Logic/events/OneEvent.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/InputManager.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Particles.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "presentation/GamePlayCameraCtr.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/Windows/HintBoxWindow.h"
#include "ui/Windows/UIParticleUnsacleTime.h"
#include "ui/pages/ArchiveSlots.h"
#include "utility/ZkrvResource.h"
#include "world/DoorObj.h"
#include "world/GateController.h"
#include "world/GateMapBlockCtr.h"
#include "world/GateMapMarkCtr.h"
#include "world/MapBlockCtr.h"
#include "world/TransmissionPointObj.h"

using Model::Entity::AttachmentType;
using Model::Entity::GameModelType;
using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::InputManager;
using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

namespace {

// Limits of the camera's orthographicSize, which is half the height of the view: at 20 the map
// shows 40 world units from top to bottom, at 120 it shows 240.
constexpr float kMinZoom = 20, kMaxZoom = 120;
// The products are what counts: one axis unit moves the camera by -400 * 0.02 = -8 units across
// and -250 * 0.02 = -5 units up. A finger dragged 10 pixels to the right is one axis unit, so the
// camera goes 8 units left and the map appears to follow the finger.
constexpr float kPanX = -400, kPanY = -250, kPanStep = 0.02f;
// A search for teleport points starts with this as the nearest distance.
constexpr float kFarAway = 1000;
constexpr float kLineZ = -20, kLineRise = 3, kLineWidth = 3;
constexpr float kQuestionWidth = 700, kQuestionHeight = 400;
// The pointer's movement reaches the map in the units of a mouse axis: a tenth of a pixel.
constexpr float kPointerAxisPerPixel = 0.1f;
// The map keys pan by this much of an axis each frame they are held.
constexpr float kKeyPan = 0.15f;
// Gates where getting away is never offered: the town and the challenge gates.
constexpr int kNoGetAwayGates[] = {43, 45, 54};
constexpr const char* kLineMaterial = "Materials/UI_warpSelect_1";

// A key without a translation is shown as it stands, so a gap in the language data gives a
// readable label instead of an empty one.
std::string Text(const std::string& key) { return Model::Logic::LLanguageInfo::GetValue(key).value_or(key); }

// May be null when there is no UI root, so callers have to test the result.
HintBoxWindow* Hint() {
    AppUI* ui = AppUI::Instance.Get();
    return ui ? ui->GetWindow<HintBoxWindow>() : nullptr;
}

DialogBoxWindow& Dialog() {
    return zn::Deref(zn::Deref(AppUI::Instance.Get(), "UI root").GetWindow<DialogBoxWindow>(), "dialog box");
}

// Without a game status the mode counts as Roguelike, which limits the teleport points to the
// player's own block.
GameModelType CurrentMode() {
    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    return game ? game->GameModel : GameModelType::Roguelike;
}

// The marks' holder, when the gate has made its map.
GateMapMarkCtr* Marks() { return GateMapMarkCtr::InstanceMapMark.Get(); }

void SetMarksParticles(bool on) {
    GateMapMarkCtr* marks = Marks();
    if (!marks) return;
    if (auto* unscaled = marks->GetComponent<UIParticleUnsacleTime>()) unscaled->SetEnabled(on);
    if (auto* particles = marks->GetComponent<zn::ParticleSystem>()) particles->SetEnabled(on);
}

// The distance sideways to the direction of travel: the height difference for left and right, the
// horizontal difference for up and down. A smaller value means better aligned.
float OffsetAcross(AttachmentType dir, zn::Vec3 p, zn::Vec3 ref) {
    return dir == AttachmentType::Left || dir == AttachmentType::Right ? std::abs(p.y - ref.y) : std::abs(p.x - ref.x);
}

// The comparisons are strict, so a point level with the reference is on neither side. This also
// keeps the reference point itself from being found as its own neighbour.
bool OnSide(AttachmentType dir, zn::Vec3 p, zn::Vec3 ref) {
    switch (dir) {
        case AttachmentType::Up:
            return p.y > ref.y;
        case AttachmentType::Down:
            return p.y < ref.y;
        case AttachmentType::Left:
            return p.x < ref.x;
        case AttachmentType::Right:
            return p.x > ref.x;
        default:
            return false;
    }
}

// Switches the component's whole object, not just the component, and accepts null so that controls
// absent from a layout need no test at the call.
void SetShown(zn::Component* c, bool shown) {
    if (c) c->Owner().SetActive(shown);
}

}  // namespace

// ---- The touch panel ----

bool Control_MapTouch::isEnlarge(zn::Vec2 oP1, zn::Vec2 oP2, zn::Vec2 nP1, zn::Vec2 nP2) {
    // Compares the distance between the two fingers before and now. An unchanged distance gives
    // false.
    return glm::distance(nP1, nP2) > glm::distance(oP1, oP2);
}

void Control_MapTouch::OnFrame() {
    const auto& touches = zn::Input::Touches();
    if (touches.size() == 1 && touches[0].phase == zn::TouchPhase::Moved) {
        // The handler is called through a copy, so it stays alive for the whole call even if
        // OnMoved is assigned anew meanwhile.
        if (auto moved = OnMoved)
            moved(touches[0].delta.x * kPointerAxisPerPixel, touches[0].delta.y * kPointerAxisPerPixel);
    } else if (touches.size() >= 2 && touches[0].phase == zn::TouchPhase::Moved &&
               touches[1].phase == zn::TouchPhase::Moved) {
        const zn::Vec2 p1 = touches[0].position, p2 = touches[1].position;
        // The distance is compared with the one stored at the last frame in which both fingers
        // moved, so the positions are stored after the call. The size of the change is not passed
        // on: each such frame zooms by one step.
        if (auto zoom = OnZoom) zoom(isEnlarge(oldPosition1, oldPosition2, p1, p2));
        oldPosition1 = p1;
        oldPosition2 = p2;
    }
}

// ---- The map page ----

void Page_MaxMap::Init() {
    // The points of an earlier opening must go first: FindTargetTransmissionPoint would measure
    // from the old target, and the test at the end of Init would take it for a new one.
    sourcePoint = {};
    targetPoint = {};
    zn::SceneObject* cameraObj = LWeatherCamera();
    GamePlayCameraCtr* rig = cameraObj ? cameraObj->GetComponent<GamePlayCameraCtr>() : nullptr;
    MaxMapCamera = rig ? rig->MaxMapCamera : zn::Ref<zn::Camera>();
    if (GateMapMarkCtr* marks = GateMapMarkCtr::GetInstance()) marks->Owner().SetActive(true);
    if (zn::Camera* camera = MaxMapCamera.Get()) camera->Owner().SetActive(true);
    // Needs MaxMapCamera, looked up just above, because the render target is attached to it.
    ShowMapLayer(true);
    // Must be set before the teleport part below, since FindAllTransmissionPoint and DrawLine
    // return at once without it.
    CanTransmit = GetPar<bool>(0);
    IsShow = true;
    // Paired with the CloseWindow call in Close, not with anything in Free, so the page has to be
    // left through Close to keep the two in balance.
    UIUtility::OpenWindow(true);
    SetMarksParticles(true);

    // The handlers hold a Ref and look the page up at each click, so a click that comes after the
    // page is gone does nothing.
    const zn::Ref<Page_MaxMap> self(this);
    auto bind = [&self](Control_TouchImageButton* button, void (Page_MaxMap::*handler)(zn::SceneObject&)) {
        if (button)
            button->OnClicked = [self, handler](zn::SceneObject& sender) {
                if (Page_MaxMap* page = self.Get()) (page->*handler)(sender);
            };
    };
    if (Control_TouchImageButton* close = BtnClose.Get())
        close->OnClicked = [self](zn::SceneObject&) {
            if (Page_MaxMap* page = self.Get()) page->Close();
        };
    if (Control_MapTouch* touch = MapTouch.Get()) {
        touch->OnMoved = [self](float x, float y) {
            if (Page_MaxMap* page = self.Get()) page->OnMapMoved(x, y);
        };
        touch->OnZoom = [self](bool in) {
            if (Page_MaxMap* page = self.Get()) page->OnMapZoomed(in);
        };
    }
    bind(BtnUpTranPoint.Get(), &Page_MaxMap::OnTranPointUp);
    bind(BtnDownTranPoint.Get(), &Page_MaxMap::OnTranPointDown);
    bind(BtnGetAway.Get(), &Page_MaxMap::OnBtnGetAwayClicked);
    if (Control_TouchTextButton* travel = BtnTran.Get())
        travel->OnClicked = [self](zn::SceneObject& sender) {
            if (Page_MaxMap* page = self.Get()) page->OnBtnTranClicked(sender);
        };

    // Choosing and travelling belong to the teleport mode only.
    SetShown(BtnUpTranPoint.Get(), CanTransmit);
    SetShown(BtnDownTranPoint.Get(), CanTransmit);
    SetShown(BtnTran.Get(), CanTransmit);
    if (CanTransmit) {
        if (GateMapMarkCtr* marks = Marks()) marks->SetWarpEffect(true);
        if (zn::SceneObject* guide = GuidEnter.Get()) guide->SetActive(true);
        FindAllTransmissionPoint();
        if (zn::LineRenderer* old = lineRenderer.Get()) zn::SceneObject::Destroy(old->Owner());
        // The line is a scene object of its own and does not go away with the page's controls,
        // which is why Free destroys it explicitly.
        zn::SceneObject& line = zn::SceneObject::Create("MapWarpLine");
        auto& renderer = line.AddComponent<zn::LineRenderer>();
        if (auto material = ZkrvResource::Load<zn::Material>(kLineMaterial)) renderer.SetSharedMaterial(material);
        lineRenderer = zn::Ref<zn::LineRenderer>(&renderer);
        // The first direction with a target decides the opening choice, so a point on the left is
        // preferred to a nearer one on the right. The line has to exist by now, as DrawLine fills
        // in its ends only if it finds one.
        for (AttachmentType dir :
             {AttachmentType::Left, AttachmentType::Right, AttachmentType::Up, AttachmentType::Down})
            if (DrawLine(dir)) break;
        SetShown(BtnGetAway.Get(), false);
    } else {
        if (zn::SceneObject* guide = GuidEnter.Get()) guide->SetActive(false);
        SetShown(BtnGetAway.Get(), true);
        // Evaluated once per opening. The click handler goes by the disabled image that is set
        // from it here, so a change while the map is open has no effect until the next opening.
        const bool available = CanGetAway();
        if (Control_TouchImageButton* away = BtnGetAway.Get())
            if (zn::Image* image = away->GetComponent<zn::Image>()) image->catchesPointer = available;
        SetShown(BtnGetAwayDisable.Get(), !available);
    }
    // If DrawLine found a target, the camera is already centred on it. Otherwise the map opens on
    // the player.
    if (const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer())
        if (!targetPoint) SetToPosition(player->Position());
}

zn::SceneObject* Page_MaxMap::LWeatherCamera() { return Model::Logic::LWeather::GateCameraObj.Get(); }

// Refuses during dramas and stories, while automatic saving is off, at the listed gates and in a
// block with a boss. Having no current gate or standing in no block is not a reason to refuse.
bool Page_MaxMap::CanGetAway() {
    if (LGame::InDrama || LGame::InStory || !LGame::EnableAutoSave) return false;
    const auto gate = LMapStatus::CurrentGate;
    if (gate)
        for (int id : kNoGetAwayGates)
            if (gate->ID == id) return false;
    GateController* controller = LMapStatus::GateObjController.Get();
    const MapBlockCtr* block = controller ? controller->GetPlayerInArea() : nullptr;
    return !(block && block->HaveBoss);
}

void Page_MaxMap::SetToPosition(zn::Vec3 p) {
    if (zn::Camera* camera = MaxMapCamera.Get()) camera->Owner().SetPosition({p.x, p.y, cameraPz});
    AreaCheck();
}

// Keeps the whole view inside the gate's area, not just its centre. With an area from x = 0 to
// 400, a size of 50 and an aspect of 2, the view reaches 100 to each side, so the centre stays
// between 100 and 300.
void Page_MaxMap::AreaCheck() {
    GateController* gate = LMapStatus::GateObjController.Get();
    zn::Camera* camera = MaxMapCamera.Get();
    if (!gate || !camera) return;
    const float h = camera->orthographicSize;
    const float a = camera->Aspect();
    const zn::Rect r = gate->GetMapArea();
    const float minX = r.x + a * h, maxX = r.x + r.width - a * h;
    const float minY = r.y + h, maxY = r.y + r.height - h;
    zn::Vec3 p = camera->Owner().Position();
    p.z = cameraPz;
    // When the view is wider than the area, minX is greater than maxX and the later test wins. For
    // the same area at size 120 the limits are 240 and 160, and the camera rests at 160.
    // std::clamp does not allow such crossed limits.
    if (p.x < minX) p.x = minX;
    if (p.x > maxX) p.x = maxX;
    if (p.y < minY) p.y = minY;
    if (p.y > maxY) p.y = maxY;
    camera->Owner().SetPosition(p);
}

// Sets the position without limiting it; the AreaCheck in OnFrame or OnLateFrame does that before
// the view can stay outside. The step does not depend on the zoom.
void Page_MaxMap::OnMapMoved(float x, float y) {
    zn::Camera* camera = MaxMapCamera.Get();
    if (!camera) return;
    zn::Vec3 p = camera->Owner().Position();
    const float dx = x * kPanX * kPanStep;
    const float dy = y * kPanY * kPanStep;
    camera->Owner().SetPosition({p.x + dx, p.y + dy, cameraPz});
}

void Page_MaxMap::OnMapZoomed(bool isZoomIn) {
    zn::Camera* camera = MaxMapCamera.Get();
    if (!camera) return;
    // A smaller orthographicSize shows less of the world, so zooming in subtracts. At one unit per
    // call, a held key takes 100 frames from one limit to the other.
    const float size = camera->orthographicSize + (isZoomIn ? -1.f : 1.f);
    camera->orthographicSize = std::clamp(size, kMinZoom, kMaxZoom);
}

// Collects the points that can be travelled to and makes the one nearest to the player the source.
// Without a player, or with no point closer than kFarAway, the source stays empty and no target
// can be found later.
void Page_MaxMap::FindAllTransmissionPoint() {
    if (!CanTransmit) return;
    GateController* gate = LMapStatus::GateObjController.Get();
    if (!gate) return;
    allTransmissionPoint.clear();
    float nearest = kFarAway;
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    const MapBlockCtr* block = gate->GetPlayerInArea();
    const GameModelType mode = CurrentMode();
    // A copy of the list, so the loop does not depend on the gate leaving its own list unchanged.
    const auto objects = gate->allObjList;
    for (const auto& [name, obj] : objects) {
        if (!obj) continue;
        const auto* point = obj->GetComponent<TransmissionPointObj>();
        if (!point) continue;
        // In Roguelike a point must lie in the player's block, and standing in no block offers
        // none. Story offers the points of the whole gate, and any other mode offers nothing.
        if (mode == GameModelType::Roguelike) {
            if (!block || point->BlockName != block->BlockName) continue;
        } else if (mode != GameModelType::Story) {
            continue;
        }
        // A point counts only as the child of a door whose CurrentStep is exactly 1.
        const zn::SceneObject* parent = obj->Parent();
        const DoorObj* door = parent ? parent->GetComponent<DoorObj>() : nullptr;
        if (!door || door->CurrentStep != 1) continue;
        allTransmissionPoint.push_back(obj);
        if (!player) continue;
        const float d = glm::distance(obj->Position(), player->Position());
        if (d < nearest) {
            nearest = d;
            sourcePoint = obj;
        }
    }
}

zn::SceneObject* Page_MaxMap::FindTargetTransmissionPoint(AttachmentType dir) {
    zn::SceneObject* source = sourcePoint.Get();
    if (!source) return nullptr;
    // The search goes on from the chosen target, so repeated presses walk from point to point. The
    // source is skipped as a candidate even then, because travelling to it would lead nowhere.
    const zn::SceneObject* reference = targetPoint ? targetPoint.Get() : source;
    const zn::Vec3 ref = reference->Position();
    zn::SceneObject* winner = nullptr;
    float best = std::numeric_limits<float>::max();
    std::optional<float> tieOffset;
    for (const auto& candidate : allTransmissionPoint) {
        zn::SceneObject* point = candidate.Get();
        if (!point || point == source) continue;
        const zn::Vec3 p = point->Position();
        if (!OnSide(dir, p, ref)) continue;
        const float d = glm::distance(p, ref);
        if (d < best) {
            best = d;
            // For example, going right from (0, 0), the points (3, 4), (4, 3) and (5, 0) are all 5
            // away. The second replaces the first as the first tie and stores offset 3, then the
            // third wins with offset 0.
            winner = point;
        } else if (d == best && winner) {
            // At a tie the better aligned one wins; the first tie always replaces.
            const float offset = OffsetAcross(dir, p, ref);
            if (!tieOffset || offset <= *tieOffset) {
                tieOffset = offset;
                winner = point;
            }
        }
    }
    return winner;
}

// Makes the nearest point in that direction the target and shows it. On false nothing has changed,
// so callers can try another direction and the earlier choice stays.
bool Page_MaxMap::DrawLine(AttachmentType dir) {
    if (!CanTransmit) return false;
    zn::SceneObject* target = FindTargetTransmissionPoint(dir);
    if (!target) return false;
    targetPoint = zn::Ref<zn::SceneObject>(target);
    const zn::Vec3 t = target->Position();
    SetToPosition(t);
    if (zn::LineRenderer* line = lineRenderer.Get()) {
        // The source is certain to exist here, since no target is found without one. The line
        // starts at the source every time, not at the previous target, because the trip does too.
        const zn::Vec3 s = sourcePoint->Position();
        line->SetWidth(kLineWidth, kLineWidth);
        line->startColor = line->endColor = zn::Color(0, 0, 1, 1);
        line->SetPositions({{s.x, s.y + kLineRise, kLineZ}, {t.x, t.y + kLineRise, kLineZ}});
    }
    if (GateMapMarkCtr* marks = Marks()) {
        // The old mark has to be cleared first, otherwise each step would leave another point
        // selected.
        marks->ClearAllWarpSelected();
        marks->SetWarpSelected(target->InstanceId());
    }
    return true;
}

void Page_MaxMap::OnTranPointUp(zn::SceneObject&) {
    // One button covers two directions: up is tried only when nothing lies to the left. The other
    // button does the same with right and down.
    if (!DrawLine(AttachmentType::Left)) DrawLine(AttachmentType::Up);
}

void Page_MaxMap::OnTranPointDown(zn::SceneObject&) {
    if (!DrawLine(AttachmentType::Right)) DrawLine(AttachmentType::Down);
}

void Page_MaxMap::OnBtnTranClicked(zn::SceneObject&) {
    if (!LMapStatus::GateObjController || !CanTransmit) return;
    zn::SceneObject* target = targetPoint.Get();
    if (!target) {
        if (HintBoxWindow* hint = Hint()) hint->Show(Text("ui_117"), true);
        return;
    }
    const auto gate = LMapStatus::CurrentGate;
    const zn::Vec3 p = target->Position();
    auto warp = std::make_shared<Model::Logic::OneEvent>();
    // The event takes its values as text, with the position joined by asterisks. Gate 12 and a
    // target at (35.5, -8.25) give "12" and "35.5*-8.25*0".
    warp->Params = {std::to_string(gate ? gate->ID : 0), fmt::format("{}*{}*0", p.x, p.y), "true", "", "", "Transmit"};
    Model::Logic::EventProcessor::WarpGate(warp);
    Close();
}

void Page_MaxMap::OnBtnGetAwayClicked(zn::SceneObject&) {
    // The disabled image is the sign that Init found getting away impossible, so the question is
    // not even asked.
    if (zn::Image* disabled = BtnGetAwayDisable.Get(); disabled && disabled->Owner().ActiveSelf()) return;
    const zn::Ref<Page_MaxMap> self(this);
    Dialog().Show(
        "", "", Text("ui_1674"), kQuestionWidth, kQuestionHeight,
        [self](zn::SceneObject&, zn::PointerEvent&) {
            // Everything is looked up again when the question is answered, not when it is asked,
            // since the gate may have changed in between.
            GateController* gate = LMapStatus::GateObjController.Get();
            zn::Vec3 destination{0};
            bool found = false;
            if (gate) {
                for (const auto& row : gate->GateObjList) {
                    // The first door with "rest_1" settles the search, because the loop breaks
                    // after it. Its saved Tag must be above 0 and the gate must have a "getaway"
                    // object; failing either, the player's starting place is used, and without
                    // that the origin.
                    if (!row || row->Type != Model::Entity::GateObjectType::Door || row->Paramet6 != "rest_1") continue;
                    const auto saved = LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(row->Name, "");
                    if (saved && saved->Tag > 0)
                        if (const zn::Ref<zn::SceneObject> spot = gate->FindObj("getaway")) {
                            destination = spot->Position();
                            found = true;
                        }
                    break;
                }
                if (!found && gate->PlayerBorn) destination = gate->PlayerBorn->Owner().Position();
            }
            // The dialog and the map are closed before the warp starts, so neither is left open
            // over it.
            Dialog().Hide();
            if (Page_MaxMap* page = self.Get()) page->Close();
            const auto current = LMapStatus::CurrentGate;
            LMapStatus::WarpGateStart(current ? current->ID : 0, destination, true, false, std::nullopt, "");
        },
        [](zn::SceneObject&, zn::PointerEvent&) { Dialog().Hide(); });
}

void Page_MaxMap::Close() {
    ClosedFrame = zn::Time::FrameCount();
    UIUtility::CloseWindow(true);
    archivepages::Stack().ClosePage();
}

void Page_MaxMap::OnFrame() {
    GateController* gate = LMapStatus::GateObjController.Get();
    // Without a gate nothing below runs, so neither the keys nor Escape work.
    if (!gate) return;
    if (gate->MyGate && TextMapName) TextMapName->text = Text(gate->MyGate->Description);
    ReadKeys();
    AreaCheck();
    // Escape is left alone while a dialog is open, so that one press does not close the map behind
    // the question.
    if (!DialogBoxWindow::IsShow && zn::Input::GetKeyDown(zn::Key::Escape)) Close();
}

// Limits the view a second time, for movement that a touch handler makes after this page's OnFrame
// in the same frame.
void Page_MaxMap::OnLateFrame() { AreaCheck(); }

// The map keys and the pad: pan, zoom, and in the teleport mode choose and travel.
void Page_MaxMap::ReadKeys() {
    if (DialogBoxWindow::IsShow) return;
    const auto held = [](InputCode code) { return InputManager::HaveInput(code, KeyPressType::Press, false); };
    const auto down = [](InputCode code) { return InputManager::HaveInput(code, KeyPressType::Down, true); };
    // Opposite keys held together cancel out. One held key gives 0.15 of an axis, so the view
    // moves 0.15 * 8 = 1.2 units a frame across, or 0.15 * 5 = 0.75 up or down.
    const float x = (held(InputCode::MapRight) ? 1.f : 0.f) - (held(InputCode::MapLeft) ? 1.f : 0.f);
    const float y = (held(InputCode::MapUp) ? 1.f : 0.f) - (held(InputCode::MapDown) ? 1.f : 0.f);
    // The keys move the view the way they point; the finger drags the map under it the other way.
    if (x != 0 || y != 0) OnMapMoved(-x * kKeyPan, -y * kKeyPan);
    if (held(InputCode::MapZoomIn)) OnMapZoomed(true);
    if (held(InputCode::MapZoomOut)) OnMapZoomed(false);
    const float wheel = zn::Input::MouseWheel().y;
    if (wheel != 0) OnMapZoomed(wheel > 0);
    if (!CanTransmit) return;
    zn::SceneObject& self = Owner();
    // Choosing uses fresh presses, unlike panning, so a held key moves the choice one point and
    // not one each frame. The handlers ignore the sender, so the page's own object serves.
    if (down(InputCode::Left) || down(InputCode::Up)) OnTranPointUp(self);
    if (down(InputCode::Right) || down(InputCode::Down)) OnTranPointDown(self);
    if (down(InputCode::UIEnter)) OnBtnTranClicked(self);
}

void Page_MaxMap::ShowMapLayer(bool shown) {
    // The fog's tiles stand in front of the play plane, so they are drawn only while the map is open.
    if (GateMapBlockCtr* fog = GateMapBlockCtr::GetInstance())
        for (zn::MeshRenderer* tile : fog->Owner().GetComponentsInChildren<zn::MeshRenderer>(true))
            tile->SetEnabled(shown);
    zn::Camera* camera = MaxMapCamera.Get();
    zn::Image* image = ImageMiniMap.Get();
    // Hiding ends here, after the fog is switched off, so Free can call this even when the camera
    // is missing.
    if (!shown || !camera || !image) return;
    const zn::Rect box = zn::UiRect::Of(image->Owner()).ScreenRect();
    const int w = std::max(1, static_cast<int>(box.width)), h = std::max(1, static_cast<int>(box.height));
    const auto& target = camera->TargetTexture();
    // The target has the image's size in screen pixels, so the map is drawn without scaling. It is
    // kept while the size is the same and made anew otherwise; the sprite has to be replaced with
    // it, or the image would go on showing the old texture.
    if (!target || target->Width() != w || target->Height() != h) {
        camera->SetTargetTexture(zn::Texture::CreateRenderTarget(w, h, "WorldMap"));
        image->sprite = zn::Sprite::Whole(camera->TargetTexture(), "WorldMap");
    }
}

void Page_MaxMap::Free() {
    IsShow = false;
    SetMarksParticles(false);
    ShowMapLayer(false);
    if (zn::Camera* camera = MaxMapCamera.Get()) camera->Owner().SetActive(false);
    if (GateMapMarkCtr* marks = Marks()) {
        // The warp effect and the selection are cleared while the marks are still active, so they
        // do not reappear when the map is next opened without teleporting.
        marks->SetWarpEffect(false);
        marks->ClearAllWarpSelected();
        marks->Owner().SetActive(false);
    }
    if (zn::LineRenderer* line = lineRenderer.Get()) zn::SceneObject::Destroy(line->Owner());
    lineRenderer = {};
}

// ---- The mini map label ----

void Control_MiniMap::OnFirstFrame() {
    if (zn::Text* label = TextMapName.Get()) label->text.clear();
}

void Control_MiniMap::OnFrame() {
    GateController* gate = LMapStatus::GateObjController.Get();
    // Looks for a change once every 60 frames, so the label may follow a move to another block
    // with a short delay.
    if (!gate || !LPlayerStatus::GetCurrentPlayer() || zn::Time::FrameCount() % 60 != 0) return;
    MapBlockCtr* block = gate->GetPlayerInArea();
    const zn::Ref<zn::Component> now = block ? zn::Ref<zn::Component>(block) : zn::Ref<zn::Component>();
    // A block of a gate left behind reads as none; the label still follows her into the new gate.
    const zn::Ref<GateController> here(gate);
    // The gate is compared as well as the block: two gates in which she stands in no block would
    // otherwise look the same, and the label would keep the old gate's name.
    if (now == preMapBlockCtr && here == gate_) return;
    preMapBlockCtr = now;
    gate_ = here;
    // Builds the translated prefix, a colon, the gate's description and the block's name in
    // brackets. Outside any block, or in one without a name, the brackets are left out.
    std::string text = Text("ui_3") + ":";
    if (gate->MyGate) text += Text(gate->MyGate->Description);
    if (block && !block->BlockName.empty()) text += "(" + block->BlockName + ")";
    if (zn::Text* label = TextMapName.Get()) label->text = text;
}
