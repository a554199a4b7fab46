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

    const auto problems = TextKeyProblems(root, sources);
    const std::string all = Joined(problems);
    for (const char* fault : {"Prefabs/Props/Sign Control_TextLanguage.Tag names the text ui_9, which the language",
                              "Scenes/Gate Control_TextLanguage.Tag names the text ui_2, which has no ja",
                              "b.cpp names the text ui_7, which the language table lacks"})
        EXPECT_TRUE(Has(problems, fault)) << fault << "\nin:\n" << all;
    EXPECT_EQ(problems.size(), 3u) << all;

    const auto copies = UntranslatedTexts(root, {});
    EXPECT_EQ(copies.size(), 4u) << Joined(copies);
    EXPECT_TRUE(Has(copies, "text ui_3 in ja is the English \"Hello\""));
    EXPECT_TRUE(UntranslatedTexts(root, {"ui_3"}).empty());
}
