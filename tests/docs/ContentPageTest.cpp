// The content page's walk, followed word for word: every "Append to", "Create" and "Add to the children of" step
// of docs/content.md is applied to a copy of the shipped content, and the game then runs on that copy. Kessra
// walks from her start on the creek through the new arch into the new gate, meets the new monster, takes a blow of
// its new skill and walks back. When the page and the game drift apart, this fails where a reader would be stuck.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "Model/Logic/skills/LCharSkillExecutor.h"
#include "app/RegisterGame.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/io/Assets.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "skills/SkillEventAnalysisInfo.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "world/GateController.h"

namespace {

namespace fs = std::filesystem;
using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One step of the page: what to do, the file it names (and the object, for an addition to a scene), and the
// block that follows it.
struct Step {
    enum class Kind { Append, Create, AddChild } kind;
    std::string file;
    std::string object;
    std::string block;
};

// The text between the first two backticks after `from`, or empty.
std::string Quoted(const std::string& line, size_t from) {
    const size_t open = line.find('`', from);
    const size_t close = open == std::string::npos ? open : line.find('`', open + 1);
    return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

std::vector<Step> ReadSteps(const std::string& page) {
    std::vector<Step> steps;
    std::istringstream lines(page);
    std::string line;
    std::optional<Step> pending;
    bool inBlock = false;
    std::string block;
    while (std::getline(lines, line)) {
        if (line.starts_with("```")) {
            if (inBlock) {
                if (pending) {
                    pending->block = block;
                    steps.push_back(*pending);
                    pending.reset();
                }
                inBlock = false;
            } else {
                inBlock = true;
                block.clear();
            }
            continue;
        }
        if (inBlock) {
            block += line + "\n";
            continue;
        }
        if (line.starts_with("Append to `") && line.ends_with("`:")) {
            pending = Step{Step::Kind::Append, Quoted(line, 0), "", ""};
        } else if (line.starts_with("Create `") && line.ends_with("`:")) {
            pending = Step{Step::Kind::Create, Quoted(line, 0), "", ""};
        } else if (line.starts_with("Add to the children of `") && line.ends_with("`:")) {
            const std::string object = Quoted(line, 0);
            const size_t in = line.find(" in `");
            pending = Step{Step::Kind::AddChild, Quoted(line, in), object, ""};
        }
    }
    return steps;
}

const zn::JsonParseOptions kSceneSyntax{true, true};

// The object at `path` ("Root/Child/..."), among `objects` and their children.
zn::Json* FindObject(zn::Json& objects, const std::string& path) {
    zn::Json* list = &objects;
    zn::Json* found = nullptr;
    std::istringstream parts(path);
    std::string name;
    while (std::getline(parts, name, '/')) {
        found = nullptr;
        if (!list || !list->IsArray()) return nullptr;
        for (size_t i = 0; i < list->Size(); ++i) {
            zn::Json& o = (*list)[i];
            if (const zn::Json* n = o.Find("name"); n && n->IsString() && n->AsString() == name) found = &o;
        }
        if (!found) return nullptr;
        list = found->Find("children");
    }
    return found;
}

// Applies one step to the content folder `root`; a step the game's files do not allow fails the test.
void Apply(const Step& step, const fs::path& root) {
    SCOPED_TRACE(step.file);
    const fs::path file = root / step.file;
    switch (step.kind) {
        case Step::Kind::Append: {
            ASSERT_TRUE(fs::is_regular_file(file)) << "the page appends to a table the content does not have";
            const std::string old = ReadFile(file);
            ASSERT_TRUE(old.empty() || old.back() == '\n') << "the table does not end its last row";
            std::ofstream(file, std::ios::app | std::ios::binary) << step.block;
            break;
        }
        case Step::Kind::Create:
            ASSERT_FALSE(fs::exists(file)) << "the page creates a file the content already has";
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << step.block;
            break;
        case Step::Kind::AddChild: {
            ASSERT_TRUE(fs::is_regular_file(file));
            zn::Json scene = zn::Json::Parse(ReadFile(file), kSceneSyntax);
            zn::Json* parent = FindObject(scene["objects"], step.object);
            ASSERT_NE(parent, nullptr) << "the scene has no object " << step.object;
            (*parent)["children"].Push(zn::Json::Parse(step.block, kSceneSyntax));
            std::ofstream(file, std::ios::binary | std::ios::trunc) << scene.Dump(1);
            break;
        }
    }
}

// The state the character's animator plays.
std::string StateName(const CharCtr& c) {
    const zn::Animator* ani = c.ani.Get();
    if (!ani || !ani->Controller) return {};
    const int index = ani->Controller->FindState(ani->GetCurrentStateInfo().nameHash);
    return index >= 0 ? ani->Controller->States()[static_cast<size_t>(index)].name : std::string();
}

zn::SceneObject* Heroine() { return LPlayerStatus::GetCurrentPlayer().Get(); }

bool In(const std::string& gate) {
    return zn::Scene::CurrentName() == gate && Heroine() && !LGame::IsUIOpen &&
           Model::Logic::LMapStatus::GateObjController && !Model::Logic::LMapStatus::InGateChange;
}

// Holds `key` until the gate changes, jumping whenever she has been stuck for a while (a crate in the way).
bool WalkOut(zn::Key key, int frames) {
    zn::Input::InjectKey(key, true);
    float lastX = Heroine() ? Heroine()->Position().x : 0;
    int still = 0;
    bool left = false;
    for (int i = 0; i < frames && !left; ++i) {
        zn::Runtime::Frame();
        left = Model::Logic::LMapStatus::InGateChange;
        if (left || !Heroine()) continue;
        const float x = Heroine()->Position().x;
        still = std::fabs(x - lastX) < 0.01f ? still + 1 : 0;
        lastX = x;
        if (still == 20) {
            zn::Input::InjectKey(zn::Key::Space, true);
            zn::Runtime::Frame();
            zn::Input::InjectKey(zn::Key::Space, false);
            still = 0;
        }
    }
    zn::Input::InjectKey(key, false);
    return left;
}

class ContentPage : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("zn-content-page-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(fs::path(ZN_SOURCE_DIR) / "content", root, fs::copy_options::recursive);
        log.Expect("Materials/");
    }
    void TearDown() override {
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        zn::Runtime::Quit();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // The game on the changed copy, from its loading scene, as the program starts it.
    bool StartOnCopy() {
        zn::Paths::SetContent(root);
        zn::Assets::ClearCache();
        RegisterGameComponents();
        if (!zn::Scene::LoadNow("GateLoading")) return false;
        zn::Runtime::Frames(2);
        return true;
    }

    fs::path root;
    zn::test::UserFolder user;
    zn::test::LogWatch log;
};

TEST_F(ContentPage, ItsWalkAddsAGateAMonsterAndASkillThatPlay) {
    const std::vector<Step> steps = ReadSteps(ReadFile(fs::path(ZN_SOURCE_DIR) / "docs/content.md"));
    // The gate, its text, scene, objects, events and way in; the monster's template, material, rows, text, pool
    // entry, place and row; the skill's events, row, texts and cast.
    ASSERT_GE(steps.size(), 20u) << "the page lost some of its steps";
    for (const Step& step : steps) {
        Apply(step, root);
        if (HasFatalFailure()) return;
    }

    ASSERT_TRUE(StartOnCopy());
    ASSERT_TRUE(zn::test::EnterGateAsNewGame("Silent_Creek"));
    zn::Runtime::Frames(240);  // the new game's notices come and go

    // West from her start, over the crate, through the new arch.
    ASSERT_TRUE(WalkOut(zn::Key::A, 1200))
        << "she never reached the arch; she stands at x " << (Heroine() ? Heroine()->Position().x : 0);
    ASSERT_TRUE(zn::test::RunUntil([] { return In("Fern_Glade"); }, 1200)) << "the new gate never opened";
    zn::Runtime::Frames(30);
    EXPECT_NEAR(Heroine()->Position().x, 0, 1.5f) << "she arrives where the way in puts her";

    // The bogcap stands in its placeholder's place, a size larger than a spore, under its own role and levels.
    zn::SceneObject* bogcap = zn::Scene::Find("Bogcap_1");
    ASSERT_NE(bogcap, nullptr);
    CharCtr* bogcapCtr = bogcap->GetComponent<CharCtr>();
    ASSERT_NE(bogcapCtr, nullptr);
    EXPECT_EQ(bogcapCtr->m_RoleName, "Monster_Bogcap");
    EXPECT_NEAR(bogcap->LocalScale().x, 1.4f, 1e-4f);
    EXPECT_NEAR(bogcap->Position().x, 14, 1.5f);
    const auto* holder = bogcap->GetComponent<CharInstanceModel>();
    ASSERT_TRUE(holder && holder->RoleStatus);
    EXPECT_EQ(holder->RoleStatus->CurHP, 120) << "the first level's life of the bogcap's rows";

    // Its slam: the spore's clip, run with the bogcap's own event on its frame.
    const auto* events = Model::Logic::LCharSkillExecutor::GetEvent("Monster_Bogcap", "CS_SporeBite_2001", 0, 24);
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ(events->front()->SkillID, 2750);
    EXPECT_EQ(events->front()->EventID % 100000, 2750) << "the row of the page's ModelEvents";

    // She walks up to it; it comes for her and slams her. Her life comes back by itself, so the lowest counts.
    CharCtr* her = Heroine()->GetComponent<CharCtr>();
    const auto* herHolder = Heroine()->GetComponent<CharInstanceModel>();
    ASSERT_TRUE(her && herHolder && herHolder->RoleStatus);
    const int lifeBefore = herHolder->RoleStatus->CurHP;
    zn::Input::InjectKey(zn::Key::D, true);
    zn::test::RunUntil([&] { return bogcap->Position().x - Heroine()->Position().x < 2.5f; }, 600);
    zn::Input::InjectKey(zn::Key::D, false);
    bool slammed = false;
    int lowest = lifeBefore;
    zn::test::RunUntil(
        [&] {
            slammed = slammed || StateName(*bogcapCtr) == "CS_SporeBite_2001";
            lowest = std::min(lowest, herHolder->RoleStatus->CurHP);
            return slammed && lowest < lifeBefore;
        },
        900);
    EXPECT_TRUE(slammed) << "the bogcap never cast its slam";
    EXPECT_LT(lowest, lifeBefore) << "the slam took none of her life";

    // And back through the glade's arch to the creek, just east of the way in.
    zn::Runtime::Frames(120);
    ASSERT_TRUE(WalkOut(zn::Key::A, 1200)) << "she never reached the arch back";
    ASSERT_TRUE(zn::test::RunUntil([] { return In("Silent_Creek"); }, 1200));
    zn::Runtime::Frames(30);
    EXPECT_NEAR(Heroine()->Position().x, -11, 1.5f);
}

}  // namespace
