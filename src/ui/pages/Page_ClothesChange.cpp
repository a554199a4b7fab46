// The wardrobe. Its cells are laid out in the page: ten for hair styles, six for hair colours (named after
// their colour) and the rest for clothes. While it is open she stands still facing right, the world runs on,
// and the camera holds her close up.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Model/Entity/EquipmentType.h"
#include "Model/Entity/PropsRecords.h"
#include "Model/InstanceModel/HairColor.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/InstanceModel/IMRoleAttribute.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerPropsStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/ASNH.h"
#include "characters/CharCtr.h"
#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "ui/PagesWindow.h"
#include "ui/UIUtility.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/pages/CharacterPagesKit.h"
#include "ui/pages/Page_Equipment.h"
#include "utility/Utility.h"

using Model::Entity::EProps;
using Model::Entity::EquipmentType;
using Model::Logic::LBase;
using Model::Logic::LPlayerPropsStatus;
using Model::Logic::LPlayerStatus;

namespace {

using ItemPtr = std::shared_ptr<EProps>;

// A cell whose name starts with this word and "_" holds the hair colour named after the "_".
// Binding leaves these names alone, while BindOne renames the other cells.
constexpr const char* kHairColorCell = "HairColorItem";
const zn::Vec3 kCameraOffset(1.5f, 1.5f, -5.35f);
// The camera's distance to its target is divided by this to give the share of the way covered in
// one frame. From 0.1 up the share is capped at 1 and the camera lands at once; at 0.05 it is 0.5,
// half the remaining way.
constexpr float kCameraEase = 0.1f;
const zn::Vec3 kHoldDown(0, -100, 0);

zn::SceneObject* Part(zn::SceneObject& cell, const char* path) { return cell.FindChild(path); }

void SetShown(zn::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

// The second "_"-separated part of a cell's name, or nothing.
std::string SecondPart(const std::string& name) {
    // "item_12" gives "12", "a_b_c" gives "b", and "item7" has no second part and gives an empty
    // string.
    const auto parts = zn::text::Split(name, '_');
    return parts.size() > 1 ? parts[1] : std::string();
}

bool Wears(const Model::InstanceModel::IMRole& player, int itemID) {
    if (!player.EquipmentList) return false;
    return std::any_of(player.EquipmentList->begin(), player.EquipmentList->end(),
                       [itemID](const auto& piece) { return piece && piece->PropsID == itemID; });
}

std::vector<zn::SceneObject*> Cells(const Control_ListView* list) {
    zn::SceneObject* content = list ? list->Content.Get() : nullptr;
    return content ? content->Children() : std::vector<zn::SceneObject*>{};
}

}  // namespace

void Control_ClothesItem::LoadData(std::any data) {
    Control_ListViewItem::LoadData(std::move(data));
    SetSelected(false);
}

void Page_ClothesChange::Init() {
    ContentPage::Init();
    const zn::Ref<Page_ClothesChange> self(this);
    if (Control_ListView* list = ClothesList.Get()) {
        list->OnItemClick = [self](zn::SceneObject& cell) {
            if (self) self->OnItemClicked(cell);
        };
    }
    if (Control_TouchImageButton* close = BtnClose.Get())
        close->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
    BindData();
    UIUtility::OpenWindow(false);
}

// Covers the page being taken down without Close. ResumePlayer acts only while she is paused, so
// it may follow the one in Close.
void Page_ClothesChange::Free() {
    ContentPage::Free();
    ResumePlayer();
}

void Page_ClothesChange::OnFrame() {
    // Comes before the test for back: this call pauses her whenever she is not paused, so run
    // after Close it would undo the resume and leave her standing still.
    UpdateCameraAndPlayer();
    if (charpages::BackPressed()) Close();
}

void Page_ClothesChange::Close() {
    UIUtility::CloseWindow(false);
    if (PagesWindow* stack = charpages::Stack()) stack->ClosePage();
    ResumePlayer();
}

// Gathers ids from what she owns and wears, splits them by equipped part and deals them out to the
// cells by position. It runs again after a tap, so it has to overwrite what the previous run left
// in a cell.
void Page_ClothesChange::BindData() {
    const auto player = charpages::Player();
    if (!player) return;
    std::vector<int> ids;
    for (const auto& owned : player->PropsList)
        if (owned && owned->PropID != kRetiredPiece) ids.push_back(owned->PropID);
    // What she wears is always listed, the old outfit too, so that the worn mark shows what she has on.
    if (player->EquipmentList)
        for (const auto& piece : *player->EquipmentList)
            if (piece) ids.push_back(piece->PropsID);
    // Ordering by id makes an item's place independent of which of the two lists it came from.
    std::sort(ids.begin(), ids.end());
    std::vector<ItemPtr> hair, clothes;
    for (const int id : ids) {
        const auto row = LBase::Get<EProps>(id);
        if (!row) continue;
        // Pieces for any other part match neither test and drop out here, which is why every worn
        // piece could be added above.
        if (row->EquippedPart == EquipmentType::Fashion) clothes.push_back(row);
        if (row->EquippedPart == EquipmentType::Hair) hair.push_back(row);
    }

    const auto cells = Cells(ClothesList.Get());
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        zn::SceneObject& cell = *cells[static_cast<size_t>(i)];
        SetShown(Part(cell, "clothesitem/eicon"), false);
        SetShown(Part(cell, "clothesitem/suo"), false);
        // Indexes 0 to 9 take hair, 10 to 15 colours and the rest clothes, so cell 16 shows
        // clothes[0]. Cells past the end of a list get a null item and are emptied; items past the
        // last cell of their group are not shown.
        if (i < kHairCells) {
            BindOne(cell, i < static_cast<int>(hair.size()) ? hair[static_cast<size_t>(i)] : nullptr, i);
        } else if (i < kHairCells + kHairColorCells) {
            BindHairColor(cell);
        } else {
            const int at = i - kHairCells - kHairColorCells;
            BindOne(cell, at < static_cast<int>(clothes.size()) ? clothes[static_cast<size_t>(at)] : nullptr, i);
        }
    }
    // By keys the arrows walk the cells and Enter acts as a tap.
    zn::SceneObject* content = ClothesList ? ClothesList->Content.Get() : nullptr;
    if (auto* keys = content ? content->GetComponent<Control_PressToMove>() : nullptr) {
        charpages::KeysOnly(*keys);
        const zn::Ref<Control_ListView> list(*ClothesList);
        keys->OnItemClicked = [list](zn::SceneObject& cell) {
            if (list) list->OnItemClicked(cell);
        };
    }
}

// The cell's name carries the item to OnItemClicked: item 25 gives "item_25", read back as 25 on a
// tap. An empty cell at index 20 becomes "item20", and the missing "_" makes a tap on it do
// nothing.
void Page_ClothesChange::BindOne(zn::SceneObject& cell, const ItemPtr& item, int index) {
    zn::SceneObject* picture = Part(cell, "clothesitem");
    if (!item) {
        cell.SetName("item" + std::to_string(index));
        SetShown(picture, false);
        return;
    }
    cell.SetName("item_" + std::to_string(item->ID));
    if (auto* image = picture ? picture->GetComponent<zn::Image>() : nullptr) {
        image->sprite = charpages::Sprite("PropsIcon/" + item->Icon);
        image->SetColor(zn::Color::White());
    }
    SetShown(picture, true);
    const auto player = charpages::Player();
    SetShown(Part(cell, "clothesitem/eicon"), player && Wears(*player, item->ID));
}

void Page_ClothesChange::BindHairColor(zn::SceneObject& cell) {
    Model::InstanceModel::HairColor colour{};
    const auto player = charpages::Player();
    // The result of the parse is kept because colour starts at its zero value: without it, a cell
    // that names no colour could be marked when her own colour has that value.
    const bool named = zn::ParseEnum(SecondPart(cell.Name()), colour);
    SetShown(Part(cell, "clothesitem/eicon"), named && player && player->HairColor == colour);
}

void Page_ClothesChange::OnItemClicked(zn::SceneObject& cell) {
    const std::string& name = cell.Name();
    if (name.find('_') == std::string::npos) return;
    const auto player = charpages::Player();
    if (!player) return;
    if (name.starts_with(std::string(kHairColorCell) + "_")) {
        // A cell named after no colour changes nothing, but she still turns in the mirror and the cells are
        // bound again, as after any tap.
        if (Model::InstanceModel::HairColor colour{}; zn::ParseEnum(SecondPart(name), colour)) {
            // DressUpForHairColor is given no colour, so the new one has to stand in her record
            // before the call.
            player->HairColor = colour;
            LPlayerPropsStatus::DressUpForHairColor();
        }
    } else {
        LPlayerPropsStatus::DressUp(Utility::ToInt(SecondPart(name)));
    }
    if (const auto ctr = LPlayerStatus::GetCurrentPlayerCharCtr()) ctr->PlayAnimator(ASNH::NPCStory10, 0, 0);
    // Comes last because it may rename the tapped cell, whose name is read above.
    BindData();
}

// Runs on each frame of the page, so she is turned and paused again should something else have
// changed that, and the camera follows her position. Without her or the gate camera nothing is
// done, the pause included.
void Page_ClothesChange::UpdateCameraAndPlayer() {
    const zn::Ref<zn::SceneObject> player = LPlayerStatus::GetCurrentPlayer();
    zn::SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
    if (!player || !camera) return;
    const auto ctr = LPlayerStatus::GetCurrentPlayerCharCtr();
    if (ctr && !ctr->GetForword()) ctr->SetCharForword(true, true, false, true);
    PausePlayer();
    if (ctr && ctr->body) ctr->body->AddForce(kHoldDown);
    const zn::Vec3 target = player->Position() + kCameraOffset;
    const zn::Vec3 from = camera->Position();
    const float t = std::min(1.f, glm::length(target - from) / kCameraEase);
    camera->SetPosition(zn::Lerp(from, target, t));
}

void Page_ClothesChange::PausePlayer() {
    const auto ctr = LPlayerStatus::GetCurrentPlayerCharCtr();
    // The caller runs every frame; the IsPause test keeps the stand-by animation from being
    // started again each time.
    if (!ctr || ctr->IsPause) return;
    ctr->Pause();
    ctr->IsStatic = true;
    ctr->PlayStandBy();
    if (zn::Animator* animator = ctr->ani.Get()) animator->SetInt("Moving", 0);
    // The world keeps running while the wardrobe is open.
    Model::Logic::LGame::Run();
}

void Page_ClothesChange::ResumePlayer() {
    const auto ctr = LPlayerStatus::GetCurrentPlayerCharCtr();
    if (!ctr || !ctr->IsPause) return;
    ctr->Resume();
    ctr->IsStatic = false;
    ctr->PlayStandBy();
}
