/*
 * Fills one slot of an archive list, either as empty or with the data of a saved game. ShowArchive
 * unpacks a table entry and passes it to HaveRecord, which writes the texts and asks the virtual
 * CupPicture for the licence picture, so each kind of slot can load it its own way. ArchiveID and
 * StageName are set along with the texts and tell later code what the slot holds.
 */
#include "engine/core/Check.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/io/Assets.h"
#include "engine/scene/SceneObject.h"
#include "ui/pages/ArchiveSlots.h"
#include "utility/ZkrvResource.h"

using Model::Entity::GameModelType;
using Model::Entity::LicenseCupType;
using Model::InstanceModel::DifficultType;

namespace {
constexpr int kEmptySlotFontSize = 30;
constexpr int kArchiveFontSize = 25;

void SetShown(const zn::Ref<zn::SceneObject>& obj, bool shown) { zn::Deref(obj.Get(), "slot part").SetActive(shown); }
// For a text or image, the object that owns the component is switched.
template <class T>
void SetShown(const zn::Ref<T>& part, bool shown) {
    zn::Deref(part.Get(), "slot part").Owner().SetActive(shown);
}
}  // namespace

void ArchiveSlotItem::NoRecord(const std::string& name) {
    ArchiveID.clear();
    StageName.clear();
    RecordName->text = name;
    GameModel->text.clear();
    NanDu->text.clear();
    SetShown(HaveRecordPanel, false);
    SetShown(NewFileObj, true);
    // NewFileObj is visible in both states and HaveRecord uses a smaller font, so each of the two
    // sets the size again.
    NewFileObj->fontSize = kEmptySlotFontSize;
    NewFileObj->text = archivepages::Text("ui_1467");
}

void ArchiveSlotItem::ShowArchive(const Model::InstanceModel::IMGameTable& entry, const std::string& name) {
    HaveRecord(entry.ID, entry.MapName, name, zn::Clock::Format(entry.SaveTime, "yyyy/MM/dd HH:mm"), entry.Gold,
               static_cast<float>(entry.Upgrade), archivepages::Text(entry.Jobtitle), entry.CupType, entry.GameModel,
               entry.WeeklyNum, entry.NewDifficultyType);
}

void ArchiveSlotItem::HaveRecord(const std::string& archiveID, const std::string& stageName, const std::string& name,
                                 const std::string& time, int diamon, float upgrade, const std::string& jobtitle,
                                 LicenseCupType cupType, GameModelType gameModel, int zm,
                                 DifficultType newDifficultyType) {
    ArchiveID = archiveID;
    StageName = stageName;
    SetShown(HaveRecordPanel, true);
    SetShown(NewFileObj, true);
    NewFileObj->fontSize = kArchiveFontSize;
    // The stored number counts from zero: a zm of 0 is shown as 1.
    NewFileObj->text = archivepages::Text("ui_1590") + " " + std::to_string(zm + 1);

    RecordName->text = name;
    TimeObj->text = time;
    DiamonObj->text = std::to_string(diamon);
    // upgrade is a fraction of one, so 0.5 is shown as 50%.
    const float percent = upgrade * 100.0f;
    UpgradeObj->text = archivepages::Text("ui_30") + " " + std::to_string(zn::ToInt(percent)) + "%";
    JobtitleText->text = jobtitle;
    // The language key is built from the enumerator's name, so renaming an enumerator needs a
    // matching row, or the text comes out empty.
    GameModel->text = archivepages::Text(std::string("ui_") + zn::EnumName(gameModel));

    if (cupType != LicenseCupType::None) {
        SetShown(JobtitleImage, true);
        // For the gold cup the address is "License/GoldCup".
        JobtitleImage->sprite = CupPicture("License/" + zn::EnumName(cupType) + "Cup");
    } else {
        // Hiding the image also keeps the cup of an archive shown here earlier out of sight.
        SetShown(JobtitleImage, false);
    }
    NanDu->text = archivepages::Text("ui_1626") + " " + archivepages::Text("dn_" + zn::EnumName(newDifficultyType));
}

// The save slot's cup pictures ship with the game itself; the challenge slot loads them by address.
std::shared_ptr<zn::Sprite> Control_ArchiveItem::CupPicture(const std::string& address) const {
    return zn::Assets::Load<zn::Sprite>(address);
}

std::shared_ptr<zn::Sprite> Control_TiaoZhanArchiveItem::CupPicture(const std::string& address) const {
    return ZkrvResource::Load<zn::Sprite>(address);
}
