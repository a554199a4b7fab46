/*
 * Keeps one row of status icons per character and places it over the character on screen.
 * CreateBufferStripByMonster clones and registers a row and SetData binds it; from then on Refresh
 * runs each frame and either destroys the row or moves it and brings its icons in line with
 * m_CharStatusResList. BufferStripManage is the shared list that prevents a second row, and
 * OnDestroy takes the row out, so the character can get a new one later.
 */
#include "ui/controls/Control_MonstersBufferStrip.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Model/Entity/StatusRecords.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/status/CharStatusRes.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Visual.h"
#include "ui/AppUI.h"
#include "ui/pages/Page_BattleUI.h"
#include "utility/ZkrvResource.h"

namespace {

constexpr const char* kRowTemplate = "UI/MonstersBufferStrip";
constexpr const char* kIconFolder = "BufferIcon/";
// Added to the object's position together with the height of its box: at y 0 with a box 1.5 high,
// the row aims at 1.85.
constexpr float kAboveFeet = 0.35f;

bool IsDying(const zn::SceneObject& o) {
    const CharCtr* ctrl = o.GetComponent<CharCtr>();
    return ctrl && ctrl->IsInDeading;
}

// Keeps the icons of the statuses still active, drops the others and adds one for each new status with an icon.
void UpdateIcons(Control_MonstersBufferStrip& row) {
    // With statuses 15 and 20 and icons named 12 and 15, icon 12 is destroyed, 15 is kept and 20
    // is cloned. Without a model no status counts as active, so the existing icons go and none are
    // added.
    const auto* holder = row.monster ? row.monster->GetComponent<CharInstanceModel>() : nullptr;
    std::vector<std::string> active;
    if (holder)
        for (const auto& res : holder->m_CharStatusResList)
            if (res && res->resModel) active.push_back(std::to_string(res->resModel->ID));
    zn::SceneObject* templ = row.Templated ? &row.Templated->Owner() : nullptr;
    // The icons are siblings of the template; without a template the row itself is searched and
    // nothing is added.
    zn::SceneObject& icons = templ && templ->Parent() ? *templ->Parent() : row.Owner();
    std::vector<std::string> kept;
    // Copied, because destroying a child may change the list being walked.
    for (zn::SceneObject* child : std::vector(icons.Children())) {
        // The template sits among the icons and has to survive for later clones.
        if (child == templ) continue;
        if (std::find(active.begin(), active.end(), child->Name()) != active.end())
            kept.push_back(child->Name());
        else
            zn::SceneObject::Destroy(*child);
    }
    if (!templ || !holder) return;
    for (const auto& res : std::vector(holder->m_CharStatusResList)) {
        if (!res || !res->resModel || res->resModel->Icon.empty()) continue;
        const std::string id = std::to_string(res->resModel->ID);
        if (std::find(kept.begin(), kept.end(), id) != kept.end()) continue;
        zn::SceneObject& icon = zn::SceneObject::Clone(*templ, &icons);
        icon.SetName(id);
        if (auto* image = icon.GetComponent<zn::Image>())
            image->sprite = ZkrvResource::Load<zn::Sprite>(kIconFolder + res->resModel->Icon);
        icon.SetActive(true);
    }
}

// A row lives while its character is there, active and not dying.
void Refresh(Control_MonstersBufferStrip& row) {
    zn::SceneObject* o = row.monster.Get();
    if (!o || !o->ActiveInHierarchy() || IsDying(*o)) {
        zn::SceneObject::Destroy(row.Owner());
        // The row must not be moved or given icons once it has been destroyed.
        return;
    }
    row.UpdatePosition();
    UpdateIcons(row);
}

}  // namespace

void Control_MonstersBufferStrip::CreateBufferStripByMonster(const zn::Ref<zn::SceneObject>& monster) {
    if (!monster) return;
    for (const auto& row : BufferStripManage)
        if (row && row->monster == monster) return;
    // Rows hang under the UI root: without one there is nowhere to show them. A template that cannot be had is
    // tried again for the next character (the content may not be mounted yet) and reported once.
    AppUI* root = AppUI::Instance.Get();
    if (!root) return;
    static bool reported = false;
    const auto templ = zn::Assets::Exists<zn::SceneObject>(kRowTemplate) ? ZkrvResource::Load(kRowTemplate) : nullptr;
    if (!templ) {
        if (!reported) zn::Log::Warn("the status rows have no template \"{}\"", kRowTemplate);
        reported = true;
        return;
    }
    zn::SceneObject& made = zn::SceneObject::Clone(*templ, &root->Owner());
    made.SetSiblingIndex(0);
    auto* row = made.GetComponent<Control_MonstersBufferStrip>();
    if (!row) return;
    // Registered before SetData, which may destroy the row at once for a dying character;
    // OnDestroy then finds it in the list to remove.
    BufferStripManage.push_back(zn::Ref<Control_MonstersBufferStrip>(row));
    row->SetData(monster);
}

void Control_MonstersBufferStrip::SetData(const zn::Ref<zn::SceneObject>& _monster) {
    monster = _monster;
    Refresh(*this);
}

void Control_MonstersBufferStrip::OnFrame() { Refresh(*this); }

void Control_MonstersBufferStrip::OnDestroy() {
    const zn::Ref<Control_MonstersBufferStrip> self(this);
    std::erase(BufferStripManage, self);
}

void Control_MonstersBufferStrip::UpdatePosition() {
    zn::SceneObject* o = monster.Get();
    zn::SceneObject* cameraObj = Model::Logic::LWeather::GateCameraObj.Get();
    const zn::Camera* camera = cameraObj ? cameraObj->GetComponent<zn::Camera>() : nullptr;
    AppUI* root = AppUI::Instance.Get();
    // Without the character, the camera or the root, the row keeps its last place.
    if (!o || !camera || !root) return;
    zn::Vec3 world = o->Position() + zn::Vec3(0, kAboveFeet, 0);
    if (const auto* box = o->GetComponent<zn::BoxCollider>()) world.y += box->Size.y;
    const zn::Vec3 screen = camera->WorldToScreenPoint(world);
    zn::Vec2 local(0);
    const auto* canvas = root->Owner().GetComponent<zn::UiRect>();
    if (!canvas || !canvas->ScreenToLocal({screen.x, screen.y}, local)) return;
    // The point was converted in the root's rect and is used unchanged under the battle page, so
    // the two need to share one coordinate space. Without the page the row stays under its present
    // parent.
    if (auto* page = root->GetPage<Page_BattleUI>()) Owner().SetParent(&page->Owner(), false);
    if (auto* rect = Owner().GetComponent<zn::UiRect>()) rect->SetAnchoredPosition(local);
}
