// The shipped world beyond its tables: every scene and template builds, every address it, the tables and the code
// name is a file, and every text key they name has its texts in the five languages. Then the checks themselves,
// each on a small content folder with one fault of each kind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Model/Content/WorldCheck.h"
#include "Model/DAL/DStorage.h"
#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMGameTable.h"
#include "Quarn/Security/CryptoHelper.h"
#include "engine/core/Paths.h"
#include "engine/io/Assets.h"
#include "support/ShippedGame.h"

using namespace zn::test::content;

namespace {

const std::filesystem::path kSource(ZN_SOURCE_DIR);
const std::filesystem::path kContent = kSource / "content";

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// A content folder and a source folder of the test's own.
class WorldChecks : public ::testing::Test {
protected:
    void SetUp() override {
        base = std::filesystem::temp_directory_path() / ("zn_world_" + std::to_string(::getpid()));
        std::filesystem::remove_all(base);
        root = base / "content";
        sources = base / "src";
        for (const char* dir : {"csv", "Scenes", "Prefabs/Props", "PropsIcon", "SoundClips", "src"})
            std::filesystem::create_directories(root / dir);
        std::filesystem::create_directories(sources);
        zn::test::UseShippedContent();
        zn::Paths::SetContent(root.string());
        zn::Assets::ClearCache();
    }
    void TearDown() override {
        zn::Paths::SetContent(kContent.string());
        zn::Assets::ClearCache();
        std::filesystem::remove_all(base);
    }
    void Write(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path base, root, sources;
};

bool Has(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

// Each scene and template builds as written: no unknown component or field, no reference to nothing, no
// template or picture missing, and nothing logged on the way.
TEST(ContentWorld, EveryShippedSceneAndTemplateBuilds) {
    zn::test::UseShippedContent();
    Model::DAL::DStorage::SetContentRoot(kContent);
    const auto files = WorldFiles(kContent);
    size_t scenes = 0;
    for (const auto& f : files) scenes += f.scene ? 1 : 0;
    EXPECT_GE(scenes, 10u);
    EXPECT_GE(files.size() - scenes, 100u);
    const auto problems = BuildProblems(kContent);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Four templates and materials are named only by operations that no row, scene or animation of the world reaches:
// the mission banner of an animation event none sends, with its camera material; the attribute labels of a
// component no scene places; the plot box of an error tip nothing shows; and the illusion's material, of a skill
// event no skill holds.
TEST(ContentWorld, EveryAddressTheTablesScenesAndCodeNameIsAFile) {
    const std::set<std::string> unused = {"Prefabs/UI/MissionSuccess", "Materials/Mat", "Prefabs/UI/UIStatusLable",
                                          "Prefabs/UI/PlotRoot", "DynamicArtRes/testmm"};
    const auto problems = AddressProblems(kContent, kSource / "src", unused);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Two are named only by operations that nothing in the world reaches: the time-stop overlay, of a status no
// status row holds, and the book's closing sound, of a book that nothing opens.
TEST(ContentWorld, EverySoundAndEffectTheCodePlaysByNameShips) {
    const auto problems = NamedSoundAndEffectProblems(kContent, kSource / "src", {"Zirireve_JXSW", "OpenCloseBook"});
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(ContentWorld, EveryTextKeyTheScenesAndCodeNameHasItsFiveLanguages) {
    const auto problems = TextKeyProblems(kContent, kSource / "src");
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// No text copies the English into another language, except names and marks that every language writes alike:
// the title, the grades, the names of the languages in their own script, and a few short marks.
TEST(ContentWorld, EveryShippedTextIsWrittenInEachLanguage) {
    const std::set<std::string> kept = {"ui_3001", "ui_3019", "ui_3036", "ui_1676", "dn_E",  "dn_D", "dn_C", "dn_B",
                                        "dn_A",    "dn_S",    "dn_SS",   "zh_CN",   "zh_TW", "en",   "ja",   "ko"};
    const auto problems = UntranslatedTexts(kContent, kept);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The sample archives a debug build copies: the list and each archive read as the game reads them, the list names
// every archive shipped, and what they hold (gates, characters, items) stands in the tables.
TEST(ContentWorld, TheSampleArchivesReadAndHoldOnlyWhatTheTablesHave) {
    using namespace Model::InstanceModel;
    using Model::DAL::StoredRecord;
    const auto folder = kContent / "PlayerPrefs";
    const auto read = [&](const std::string& file) {
        return Quarn::Security::CryptoHelper::HttpBase64Decode(ReadFile(folder / file));
    };
    const auto list = StoredRecord::FromText<IMGameTableList>(read("GameStatusTable.prefs"), "GameStatusTable");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->List.size(), 7u);
    Tables tables(kContent);
    const auto gates = tables.Keys("Gate", "Name");
    const auto roles = tables.Keys("Role", "ID");
    const auto items = tables.Keys("Props", "ID");
    std::set<std::string> lowerGates, named = {"GameStatusTable.prefs"};
    for (const auto& g : gates) lowerGates.insert(zn::text::ToLower(g));
    for (const auto& entry : list->List) {
        SCOPED_TRACE(entry->ID);
        const std::string file = entry->ID + "_GStatus.prefs";
        named.insert(file);
        ASSERT_TRUE(std::filesystem::exists(folder / file));
        const auto game = StoredRecord::FromText<IMGame>(read(file), entry->ID);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->ID, entry->ID);
        EXPECT_EQ(game->WeeklyNum, entry->WeeklyNum);
        EXPECT_TRUE(entry->MapName.empty() || gates.contains(entry->MapName)) << entry->MapName;
        for (const auto& stage : game->MapStatusList) EXPECT_TRUE(lowerGates.contains(stage->Name)) << stage->Name;
        ASSERT_FALSE(game->RoleStatusList.empty());
        for (const auto& role : game->RoleStatusList) {
            EXPECT_TRUE(roles.contains(std::to_string(role->RoleID))) << role->RoleID;
            for (const auto& p : role->PropsList) EXPECT_TRUE(items.contains(std::to_string(p->PropID))) << p->PropID;
            for (const auto& e : *role->EquipmentList)
                EXPECT_TRUE(items.contains(std::to_string(e->PropsID))) << e->PropsID;
            for (const auto& w : role->OtherWeaponList)
                EXPECT_TRUE(w->PropsID == 0 || items.contains(std::to_string(w->PropsID))) << w->PropsID;
        }
    }
    for (const auto& f : std::filesystem::directory_iterator(folder))
        EXPECT_TRUE(named.contains(f.path().filename().string())) << f.path().filename() << " is in no list";
}

TEST_F(WorldChecks, ASceneOrTemplateThatCannotBuildIsReportedByItsFile) {
    Write(root / "Prefabs/Props/Good.object", R"({"components": [{"component": "BoxCollider"}]})");
    Write(root / "Prefabs/Props/Unknown.object", R"({"components": [{"component": "NoSuchThing"}]})");
    Write(root / "Scenes/Gate A.scene", R"({"objects": [
        {"name": "Level", "children": [{"name": "Floor"}]},
        // A reference from one root into another resolves as in the scene.
        {"name": "Watch", "components": [{"component": "BoxCollider"}]},
        {"template": "Prefabs/Props/Good", "name": "Crate"},
    ]})");
    Write(root / "Scenes/Gate B.scene", R"({"objects": [{"template": "Prefabs/Props/Missing"}]})");
    Write(root / "Scenes/Gate C.scene", R"({"objects": [], "extra": 1})");

    const auto problems = BuildProblems(root);
    const std::string all = Joined(problems);
    EXPECT_TRUE(Has(problems, "Prefabs/Props/Unknown: ")) << all;
    EXPECT_TRUE(Has(problems, "Scenes/Gate B: ")) << all;
    EXPECT_TRUE(Has(problems, "Prefabs/Props/Missing")) << all;
    EXPECT_TRUE(Has(problems, "Scenes/Gate C: unknown key \"extra\"")) << all;
    EXPECT_FALSE(Has(problems, "Scenes/Gate A")) << all;
    EXPECT_FALSE(Has(problems, "Prefabs/Props/Good")) << all;
}

TEST_F(WorldChecks, AnAddressThatLeadsNowhereIsReportedWhereItIsNamed) {
    Write(root / "PropsIcon/Ore.svg", "<svg/>");
    Write(root / "Prefabs/Props/Ore.object", "{}");
    Write(root / "SoundClips/Knock.wav", "");
    Write(root / "csv/Props.csv", "ID,Icon,Model\n1,Ore,Ore\n2,Gem,\n3,,Gem\n");
    Write(root / "csv/ModelEvents.csv",
          "ID,FunctionName,Paramet1,Paramet2\n1,SkillEvent,PlaySoundEffect,Swing\n2,SkillEvent,ScreenShake,Swing\n");
    Write(root / "Scenes/Gate.scene", R"({"objects": [{"name": "Box", "components": [
        {"component": "SoundCtr", "name": "SoundClips/Knock"}, {"component": "SoundCtr", "name": "SoundClips/Gone"},
        {"component": "SoundCtr", "name": "Not/An address"}]}]})");
    Write(sources / "a.cpp",
          "// \"PropsIcon/InAComment\"\n"
          "auto a = Load(\"PropsIcon/Ore\"), b = Load(\"PropsIcon/\" + name), c = '\"';\n"
          "auto d = Load(\"PropsIcon/Lost\"); auto e = \"PropsIcon/Ore,PropsIcon/Far\";\n"
          "auto f = Load(\"PropsIcon/ls_\"\n    + face), g = Load(\"PropsIcon/Unused\");\n");

    Write(root / "Prefabs/Effects/Spark.object", "{}");
    Write(
        root / "Prefabs/Effects/EffectResourcePool.object",
        R"({"children": [{"template": "Prefabs/Effects/Spark"}, {"name": "Glint", "template": "Prefabs/Effects/Spark"}]})");
    Write(root / "SoundClips/UISoundClips/UI_ok.wav", "");
    Write(sources / "c.cpp",
          "UiSound::Play(\"UI_ok\"); UiSound::Play(\"UI_gone\");\n"
          "Sound::PlayUISoundClip(\"Knock\", 0, \"SoundClips/\", false);\n"
          "Sound::PlayUISoundClip(\"Knock\", 0, kFolder, false); Sound::PlaySoundEffect(\"@Step\", o);\n"
          "Effect::PlayEffectByBindObj(\"Glint\", o); Effect::PlayEffectByWorldPos(\"Spark\", p);\n"
          "Effect::PlayEffectByViewPos(\"Smoke\", p); Effect::PlayEffectByViewPos(\"Old\", p);\n");
    const auto named = NamedSoundAndEffectProblems(root, sources, {"Old"});
    for (const char* fault : {"c.cpp plays the sound SoundClips/UISoundClips/UI_gone, which is no file",
                              "c.cpp plays the sound SoundClips/UISoundClips/Knock, which is no file",
                              "c.cpp plays the effect Smoke, which the effect pool lacks"})
        EXPECT_TRUE(Has(named, fault)) << fault << "\nin:\n" << Joined(named);
    EXPECT_EQ(named.size(), 3u) << Joined(named);

    const auto problems = AddressProblems(root, sources, {"PropsIcon/Unused"});
    const std::string all = Joined(problems);
    for (const char* fault :
         {"Props 2 Icon names PropsIcon/Gem, which is no file",
          "Props 3 Model names Prefabs/Props/Gem, which is no file",
          "ModelEvents 1 Paramet2 names SoundClips/Motion/Swing, which is no file",
          "Scenes/Gate name names SoundClips/Gone, which is no file", "a.cpp names PropsIcon/Lost, which is no file",
          "a.cpp names PropsIcon/Far, which is no file"})
        EXPECT_TRUE(Has(problems, fault)) << fault << "\nin:\n" << all;
    EXPECT_EQ(problems.size(), 6u) << all;
}

TEST_F(WorldChecks, ATextKeyWithoutItsTextsIsReportedWhereItIsNamed) {
    Write(root / "csv/LanguageInfo.csv",
          "ID,Tag,en,zh_CN,zh_TW,ja,ko\n1,ui_1,Back,返回,返回,戻る,뒤로\n2,ui_2,Map,地图,地圖,,지도\n"
          "3,ui_3,Hello,Hello,Hello,Hello,Hello\n4,ui_4,Gold,金币,金幣,ゴールド,골드\n");
    Write(root / "Prefabs/Props/Sign.object", R"({"components": [
        {"component": "Control_TextLanguage", "Tag": "ui_1"}, {"component": "Control_TextLanguage", "Tag": "ui_9"},
        {"component": "TrapTrigger", "Tag": "Player"}],
        "children": [{"name": "ui_8"}]})");
    Write(root / "Scenes/Gate.scene", R"({"objects": [{"template": "Prefabs/Props/Sign",
        "overrides": {"": {"Control_TextLanguage": {"Tag": "ui_2"}}}}]})");
    Write(sources / "b.cpp", "Text(\"ui_4\"); Text(\"ui_\" + n); Text(\"ui_7\"); Effect(\"license_get\");\n");
    Write(root / "csv/StoryEvent.csv",
          "ID,EventName,Paramet1,Paramet3\n1,StorySay,ui_4,ui_1\n2,StorySay,ui_6,\n3,ScreenShake,0.3,ui_5\n");

    const auto problems = TextKeyProblems(root, sources);
    const std::string all = Joined(problems);
    for (const char* fault : {"Prefabs/Props/Sign Control_TextLanguage.Tag names the text ui_9, which the language",
                              "Scenes/Gate Control_TextLanguage.Tag names the text ui_2, which has no ja",
                              "b.cpp names the text ui_7, which the language table lacks",
                              "StoryEvent 2 Paramet1 names the text ui_6, which the language table lacks"})
        EXPECT_TRUE(Has(problems, fault)) << fault << "\nin:\n" << all;
    EXPECT_EQ(problems.size(), 4u) << all;

    const auto copies = UntranslatedTexts(root, {});
    EXPECT_EQ(copies.size(), 4u) << Joined(copies);
    EXPECT_TRUE(Has(copies, "text ui_3 in ja is the English \"Hello\""));
    EXPECT_TRUE(UntranslatedTexts(root, {"ui_3"}).empty());
}
