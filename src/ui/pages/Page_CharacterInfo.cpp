/*
 * Fills the skill, licence and player card pages, and draws the rows of the first two. Each page
 * loads its data once in Init, wires its back button, and then only watches for the back input in
 * OnFrame. The list pages bind shared records to a list view; a row's LoadData draws its record,
 * and a tap or key selection takes the same record out of the row again to show its description.
 * Init also shows the first row's description, so the info box matches the initial selection.
 */
#include "ui/pages/Page_CharacterInfo.h"

#include <cmath>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/Entity/SkillRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LBase.h"
#include "Model/Logic/player/LUpgradeFunctional.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_PressToMove.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/ArchiveSlots.h"
#include "ui/pages/CharacterPagesKit.h"
#include "ui/pages/Control_Menu.h"
#include "ui/pages/Control_TouchOperating.h"
#include "ui/pages/Page_StrengthenDetail.h"

using charpages::Text;
using Model::Entity::ELicense;
using Model::Entity::ESkillEmphasis;
using Model::Entity::ESkills;
using Model::InstanceModel::IMRoleSkillCast;
using Model::Logic::LBase;

namespace {

constexpr float kInfoFadeSeconds = 0.06f;
// A combo with this prefix also shows the Space hint in the skill row.
constexpr std::string_view kAirPrefix = "Air:";

// The handler holds a Ref and tests it, so a click that arrives after the page has gone does
// nothing.
template <class Page>
void WireBack(Page& page) {
    const zn::Ref<Page> self(&page);
    if (Control_TouchTextButton* back = page.BackObj.Get())
        back->OnClicked = [self](zn::SceneObject&) {
            if (self) self->Close();
        };
}

// Arrow keys move the list's selection and show what is selected, as a tap does.
template <class Page>
void WireKeys(Page& page, Control_ListView& list) {
    // Without a key control the list still works by tapping.
    Control_PressToMove* keys = archivepages::KeysOnly(page);
    if (!keys) return;
    const zn::Ref<Page> self(&page);
    const zn::Ref<Control_ListView> listRef(list);
    keys->OnSelectedChanged = [self, listRef](zn::SceneObject&, zn::SceneObject* item) {
        // The selection may be reported without an item, and the page or the list may be gone by
        // then.
        if (!self || !item || !listRef) return;
        listRef->SetItemSelected(item->GetComponent<Control_ListViewItem>());
        self->OnItemClicked(*item);
    };
}

// The pointer form of any_cast gives null on a mismatch instead of throwing. The any must hold
// exactly shared_ptr<T>, so the element type given to BindData and the type asked for here have to
// change together.
template <class T>
std::shared_ptr<T> RecordOf(const std::any& data) {
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&data)) return *p;
    return nullptr;
}

void ShowImage(const zn::Ref<zn::Image>& image, bool shown) {
    if (zn::Image* i = image.Get()) i->Owner().SetActive(shown);
}

}  // namespace

// ---- Skills ----

void Page_Skill::Init() {
    ContentPage::Init();
    std::vector<std::shared_ptr<IMRoleSkillCast>> own;
    if (auto player = charpages::Player(); player && player->SkillCastList)
        for (const auto& cast : *player->SkillCastList)
            if (cast && cast->IsInherentSkills) {
                // The tag is taken after the push and so starts at 1. It is written to the
                // player's own record, and must be set before the list is bound because the row
                // prints it as its number.
                own.push_back(cast);
                cast->Tag = static_cast<int>(own.size());
            }
    Control_ListView& list = SkillList.Checked();
    list.BindData("SkillItem", own);
    const zn::Ref<Page_Skill> self(this);
    list.OnItemClick = [self](zn::SceneObject& sender) {
        if (self) self->OnItemClicked(sender);
    };
    if (Control_Menu* menu = Menu.Get()) menu->SetItemSelected(std::string("skills"));
    // Selecting the row and showing its text are separate calls. With no inherent skills there is
    // no first row, and the description stays as it was.
    if (Control_ListViewItem* first = list.SetItemSelectedByIndex(0)) OnItemClicked(first->Owner());
    WireKeys(*this, list);
    WireBack(*this);
}

void Page_Skill::OnFrame() {
    if (charpages::BackPressed()) Close();
}

void Page_Skill::Close() { charpages::CloseCharacterPage(); }

// Prefers the description written for the skill's current level and falls back to the general one
// in the skill table.
void Page_Skill::OnItemClicked(zn::SceneObject& sender) {
    auto* item = sender.GetComponent<Control_ListViewItem>();
    auto cast = item ? RecordOf<IMRoleSkillCast>(item->Data()) : nullptr;
    if (!cast) return;
    const int level = cast->Level();
    std::string key;
    // Kept apart from the key so that a matching row with an empty description still wins over the
    // fallback.
    bool found = false;
    for (const ESkillEmphasis& row : LBase::ListAll<ESkillEmphasis>())
        if (row.SkillID == cast->SkillID && row.Level == level) {
            key = row.Description;
            found = true;
            break;
        }
    if (!found)
        if (auto skill = LBase::Get<ESkills>(cast->SkillID)) key = skill->Description;
    ShowSkillInfo(Text(key));
}

void Page_Skill::ShowSkillInfo(const std::string& description) {
    zn::Text* info = SkillInfo.Get();
    if (!info) return;
    info->text = description;
    // The fade plays on the box around the text, and again for each selection, even of the same
    // skill.
    if (zn::SceneObject* box = info->Owner().Parent())
        if (auto* image = box->GetComponent<zn::Image>()) charpages::FadeInWhite(*image, kInfoFadeSeconds);
}

// Turns one arrow character into a sprite path: U+2199 gives "DirectionIcon/leftdown". The names
// must match the image resources. Any other character yields the bare folder prefix.
std::string Control_SkillItem::GetSprite(char32_t dir) {
    const char* name = "";
    switch (dir) {
        case U'\u2190':
            name = "left";
            break;
        case U'\u2191':
            name = "up";
            break;
        case U'\u2192':
            name = "right";
            break;
        case U'\u2193':
            name = "down";
            break;
        case U'\u2196':
            name = "leftup";
            break;
        case U'\u2197':
            name = "rightup";
            break;
        case U'\u2198':
            name = "rightdown";
            break;
        case U'\u2199':
            name = "leftdown";
            break;
        default:
            break;
    }
    return std::string("DirectionIcon/") + name;
}

// Draws one skill row. Without a skill table row the name is blank and the damage bar and cost are
// zero, but the number, level and command still appear.
void Control_SkillItem::LoadData(std::any data) {
    Control_ListViewItem::LoadData(data);
    auto cast = RecordOf<IMRoleSkillCast>(data);
    if (!cast) return;
    auto skill = LBase::Get<ESkills>(cast->SkillID);
    charpages::SetText(IndexNum, std::to_string(cast->Tag));
    charpages::SetText(Name, skill ? Text(skill->Name) : "");
    charpages::SetText(Level, std::to_string(cast->Level()));
    if (zn::Image* damage = Damage.Get()) damage->SetFillAmount(skill ? static_cast<float>(skill->DamageStrength) : 0);
    charpages::SetText(SPConsume, std::to_string(skill ? skill->EnergyValue : 0));

    const std::string& combo = cast->ComboType;
    std::string command = combo;
    // The command is the part between the first and second colon, or the whole text when there is
    // none. In "Air:J:x" the colons are at 3 and 5, so one character, "J", is taken.
    if (const size_t colon = combo.find(':'); colon != std::string::npos) {
        const size_t end = combo.find(':', colon + 1);
        command = combo.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    }
    const zn::Ref<zn::Image> slots[3] = {Command1, Command2, Command3};
    // All three arrow slots start hidden, since the loop below turns on only those that the
    // command uses.
    for (const auto& slot : slots) ShowImage(slot, false);
    // Tests the full combo, because the prefix has already been cut from the command.
    charpages::SetShown(Space, std::string_view(combo).substr(0, kAirPrefix.size()) == kAirPrefix);

    // Decoded to code points because an arrow takes three bytes in UTF-8, and the loop index must
    // equal the slot index.
    const std::u32string chars = zn::text::ToCodePoints(command);
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        // A letter goes to the key hint instead of an arrow slot, and a later letter replaces an
        // earlier one. For down, right, K the arrows take slots 0 and 1, K sets Attack2 and the
        // third slot stays hidden.
        if (c == U'K' || c == U'J') {
            using Model::Entity::InputCode;
            if (Control_KeyHints* key = Command4.Get())
                key->SetInputCode(c == U'K' ? InputCode::Attack2 : InputCode::Attack1);
            if (i <= 1) {
                ShowImage(Command2, false);
                ShowImage(Command3, false);
            } else if (i == 2) {
                ShowImage(Command3, false);
            }
        } else if (i < 3) {
            // There are slots for the first three positions only, and arrows further on are not
            // drawn.
            charpages::SetSprite(slots[i], GetSprite(c));
            ShowImage(slots[i], true);
        }
    }
}

// ---- Licences ----

void Page_License::Init() {
    ContentPage::Init();
    BindLicenseData();
    if (Control_Menu* menu = Menu.Get()) menu->SetItemSelected(std::string("license"));
    WireBack(*this);
}

void Page_License::OnFrame() {
    if (charpages::BackPressed()) Close();
}

void Page_License::Close() { charpages::CloseCharacterPage(); }

// Lists every licence in the table, held or not; the row itself looks up what the player has
// earned.
void Page_License::BindLicenseData() {
    std::vector<std::shared_ptr<ELicense>> rows;
    auto all = LBase::ListAll<ELicense>();
    for (size_t i = 0; i < all.size(); ++i) rows.push_back(all.Shared(i));
    Control_ListView& list = LicenseListView.Checked();
    list.BindData("LicenseItem", rows);
    const zn::Ref<Page_License> self(this);
    list.OnItemClick = [self](zn::SceneObject& sender) {
        if (self) self->OnItemClicked(sender);
    };
    if (Control_ListViewItem* first = list.SetItemSelectedByIndex(0)) ShowInfo(RecordOf<ELicense>(first->Data()));
    WireKeys(*this, list);
}

void Page_License::OnItemClicked(zn::SceneObject& sender) {
    if (auto* item = sender.GetComponent<Control_ListViewItem>()) ShowInfo(RecordOf<ELicense>(item->Data()));
}

// A null record leaves the former texts in place.
void Page_License::ShowInfo(const std::shared_ptr<ELicense>& data) {
    if (!data) return;
    charpages::SetText(InfoText, Text(data->Description));
    if (zn::Image* box = InfoBox.Get()) charpages::FadeInWhite(*box, kInfoFadeSeconds);
    charpages::SetText(TextCopperDescription, Text(data->CopperDescription));
    charpages::SetText(TextSilverDescription, ELicense::CupText(Text(data->SilverDescription), data->SilverSlayTime));
    std::string gold = Text(data->GoldDescription);
    // Only a gold cup with a time limit gets the time and the extra condition, joined by a comma.
    // With a limit of 0 the plain description stands.
    if (data->GoldSlayTime != 0) gold = ELicense::CupText(gold, data->GoldSlayTime) + "," + Text("findallmagic");
    charpages::SetText(TextGoldDescription, gold);
}

void Control_LicenseItem::LoadData(std::any data) {
    Control_ListViewItem::LoadData(data);
    auto row = RecordOf<ELicense>(data);
    if (!row) return;
    // The player may hold one licence several times, so the entry with the highest cup is used,
    // and the first of equals. This relies on CupType values rising with the rank of the cup.
    std::shared_ptr<Model::InstanceModel::IMRoleLicense> best;
    if (auto player = charpages::Player())
        for (const auto& held : player->LicenseList)
            if (held && held->LicenseID == row->ID && (!best || held->CupType > best->CupType)) best = held;
    // A licence not yet held shows just its name on the blank background.
    if (!best) {
        charpages::SetText(TextNameNone, Text(row->Name));
        ShowImage(NoneBG, true);
        return;
    }
    ShowImage(NoneBG, false);
    charpages::SetSprite(CardBg, "License/" + row->Face);
    // The sprite path is built from the enumerator's name, so renaming a CupType value also
    // changes which image is loaded.
    charpages::SetSprite(CupImage, "License/" + zn::EnumName(best->CupType) + "Cup");
    charpages::SetText(TextName, Text(row->Name));
    charpages::SetText(TextIntroduction, Text(row->Introduction));
}

// ---- The player card ----

void Page_PlayerInfo::Init() {
    ContentPage::Init();
    LoadInfo(charpages::Player());
    using Model::InstanceModel::DifficultType;
    const auto& game = Model::DAL::StatusManager::Instance().GStatus;
    // A missing game record and the value None both count as E, so the text key is then "dn_E".
    DifficultType d = game ? game->NewDifficultyType : DifficultType::E;
    if (d == DifficultType::None) d = DifficultType::E;
    charpages::SetText(NanDu, Text("dn_" + zn::EnumName(d)));
    // Her records beside the card are read afresh each time the card opens.
    for (Control_GradePanel* records : Owner().GetComponentsInChildren<Control_GradePanel>()) records->UpdateText();
    WireBack(*this);
}

void Page_PlayerInfo::OnFrame() {
    if (charpages::BackPressed()) Close();
}

void Page_PlayerInfo::Close() { charpages::CloseCharacterPage(); }

// Splits the seconds into hours, minutes and seconds: 3725.5 gives 1, then 125.5 left over, so 2
// and 5.5. The seconds keep their fraction, and the hours do not wrap at 24, so 90000 gives 25.
std::string Page_PlayerInfo::TimeText(double seconds) {
    const double hours = std::floor(seconds / 3600);
    const double rest = std::fmod(seconds, 3600);
    const double minutes = std::floor(rest / 60);
    const double secs = std::fmod(rest, 60);
    return zn::text::FormatInt(static_cast<int64_t>(hours)) + ":" + zn::text::FormatInt(static_cast<int64_t>(minutes)) +
           ":" + zn::text::FormatPlainDouble(secs);
}

// Without a player the card keeps the texts it already has.
void Page_PlayerInfo::LoadInfo(const std::shared_ptr<Model::InstanceModel::IMRole>& playerStatus) {
    if (!playerStatus) return;
    charpages::SetText(TextDiamon, charpages::GoldText(playerStatus->Gold));
    charpages::SetText(TextTime, TimeText(playerStatus->CurTime));
    const auto chips = playerStatus->ListMChips();
    // Null chips add no power but still count in the number shown, which is the size of the list.
    int pow = 0;
    for (const auto& chip : chips)
        if (chip) pow += chip->Pow;
    charpages::SetText(MagicChipCount, std::to_string(chips.size()));
    // The sum passes through GetCurUsePow before it is shown against the player's maximum.
    charpages::SetText(MagicChipTotalPow, std::to_string(Model::Logic::LUpgradeFunctional::GetCurUsePow(pow)) + "/" +
                                              std::to_string(playerStatus->MaxPow));
}
