// A licence won in the first gate: the scripted award and the boss result's ceremony both put the licence's card
// before the gate camera, with the rank's face, the cup won, its name and line; the ceremony then hands play back.
// The boss panels' sounds and those of her light are in the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/LicenseType.h"
#include "Model/Entity/ProgressionRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/data/LLanguageInfo.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "presentation/Sound.h"
#include "support/PlayFixture.h"
#include "ui/AppUI.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Page_BattleUI.h"
#include "utility/ZkrvResource.h"

namespace zn::test {
namespace {

using Model::Entity::GameEventType;
using Model::Logic::LPlayerStatus;

class LicencePlay : public PlayFixture {
protected:
    // The card shown under the gate camera, if any (the pool numbers its copies).
    static SceneObject* Card() {
        SceneObject* camera = Model::Logic::LWeather::GateCameraObj.Get();
        if (!camera) return nullptr;
        for (SceneObject* child : camera->Children())
            if (child->Name().starts_with("license_get") && child->ActiveInHierarchy()) return child;
        return nullptr;
    }
    static std::string Label(SceneObject& card, const char* path) {
        SceneObject* part = card.FindChild(path);
        auto* label = part ? part->GetComponent<TextLabel>() : nullptr;
        return label ? label->text : "<none>";
    }
    static std::string Localised(const std::string& key) {
        return Model::Logic::LLanguageInfo::GetValue(key).value_or(key);
    }
};

TEST_F(LicencePlay, TheScriptedAwardShowsTheCardOfTheRankWithItsCup) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(10);
    RunEvent(GameEventType::ObtainALicense, {"JuniorVarnik"});
    auto& role = *LPlayerStatus::GetCurrentPlayerStatus();
    const auto license = role.GetLastLicense();
    ASSERT_TRUE(license);
    SceneObject* card = Card();
    ASSERT_TRUE(card) << "no licence card before the camera";
    const auto row = license->Entity();
    ASSERT_TRUE(row);
    EXPECT_EQ(Label(*card, "ls_lv1/New Text (1)"), Localised(row->Name));
    EXPECT_EQ(Label(*card, "ls_lv1/New Text (2)"), Localised(row->Introduction));
    EXPECT_EQ(Label(*card, "ls_lv1/New Text"), Localised("ui_104"));
    EXPECT_EQ(Label(*card, "ls_lv1/New Text (3)"), Localised("ui_104"));
    auto* cup = card->FindChild("ls_lv1/New Sprite")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(cup && cup->sprite);
    EXPECT_EQ(cup->sprite->name, "License/" + zn::EnumName(license->CupType) + "Cup");
    // In front of the camera, inside its view.
    SceneObject& camera = *Model::Logic::LWeather::GateCameraObj;
    const Vec3 inView = card->FindChild("ls_lv1")->Position() - camera.Position();
    EXPECT_GT(glm::dot(inView, camera.Forward()), 1.f);
    Shot("licence_card");
    // The card goes again by itself.
    EXPECT_TRUE(RunUntil([] { return !Card(); }, 60 * 5));
}

TEST_F(LicencePlay, TheBossResultsCeremonyPutsTheRanksFaceOnTheCardAndHandsPlayBack) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    Runtime::Frames(10);
    auto* page = AppUI::Instance->GetPage<Page_BattleUI>();
    ASSERT_TRUE(page && page->BossBattleEnd);
    Control_BossBattleEnd& end = *page->BossBattleEnd;
    auto& role = *LPlayerStatus::GetCurrentPlayerStatus();
    Model::DAL::StatusManager::Instance().GStatus->BossBattleTime = 200;
    end.RoleLicense = role.ObtainALicense(Model::Entity::LicenseType::ProfessionalVarnik);
    ASSERT_TRUE(end.RoleLicense);
    end.RoleLicenseData = end.RoleLicense->Entity();
    end.StoryID = 0;
    end.Owner().SetActive(true);
    Model::Logic::LGame::Pause(end.OwnerRef(), true, true);
    end.OnPlayedLicense();
    SceneObject* card = Card();
    ASSERT_TRUE(card);
    auto* mesh = card->FindChild("ls_lv1")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(mesh && mesh->SharedMaterial());
    const auto face = mesh->SharedMaterial()->GetTexture("_MainTex");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->Name(), "License/ls_" + end.RoleLicenseData->Face);
    // The face goes on this card alone, not on the material every card starts from.
    const auto plain = ZkrvResource::Load<Material>("Materials/Effects/LicenseCard");
    ASSERT_TRUE(plain);
    EXPECT_NE(plain->GetTexture("_MainTex"), face);
    EXPECT_EQ(Label(*card, "ls_lv1/New Text (1)"), Localised(end.RoleLicenseData->Name));
    Shot("licence_face");
    EXPECT_TRUE(Model::Logic::LGame::IsPaused);
    EXPECT_TRUE(RunUntil([] { return !Model::Logic::LGame::IsPaused; }, 120));
}

TEST_F(LicencePlay, TheBossPanelsAndTheLightAreHeard) {
    ASSERT_TRUE(Enter("Silent_Creek"));
    const struct {
        const char* folder;
        const char* name;
    } sounds[] = {{"SoundClips/UISoundClips/", "UI_BossBattleStart"},
                  {"SoundClips/UISoundClips/", "UI_BossEnd_open"},
                  {"SoundClips/UISoundClips/", "UI_Cup"},
                  {"SoundClips/", "AlphaOpenLight"},
                  {"SoundClips/", "AlphaCloseLight"}};
    for (const auto& s : sounds) EXPECT_TRUE(Sound::PlayUISoundClip(s.name, 0, s.folder, false)) << s.name;
}

}  // namespace
}  // namespace zn::test
