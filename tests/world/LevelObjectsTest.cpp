// The small level objects that run events or keep a state: a plot's choice buttons, key prompts, saved level
// animations and the object status that keeps a triggered object away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/Entity/GateRecords.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/KeyPressType.h"
#include "Model/Entity/StoryRecords.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMObjectBase.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/gate/LWeather.h"
#include "Model/Logic/input/TouchManager.h"
#include "characters/CharacterFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "world/ObjStatus.h"
#include "world/RegisterWorld.h"
#include "world/StoryObj.h"

using namespace zn;
using namespace zn::test;
using Model::Entity::InputCode;
using Model::Entity::KeyPressType;
using Model::Logic::LMapStatus;
using Model::Logic::TouchManager;

namespace {

// An event kind without a handler: each row that runs leaves one failure line that carries its first parameter.
constexpr const char* kRan = "执行游戏事件出错:ChoosableRewards ";

// Each test starts with a new game status, a gate named Creek and an empty stage state. These sit
// in process-wide statics, so SetUp must replace them, or an object status saved by one test would
// decide what the next one loads. Events are observed only through the log, which Ran and
// LinesWith read back.
class LevelObjects : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        RegisterWorldComponents();
        // Without this the line left by each event row would count as unexpected and fail the
        // check in TearDown.
        log.Expect(kRan);
        Model::DAL::StatusManager::Instance().GStatus = std::make_shared<Model::InstanceModel::IMGame>();
        auto gate = std::make_shared<Model::Entity::EGate>();
        gate->Name = "Creek";
        LMapStatus::CurrentGate = gate;
        LMapStatus::CurrentGateState = std::make_shared<Model::InstanceModel::IMStage>();
    }
    void TearDown() override {
        // Compared before Quit, so lines logged while the runtime shuts down are not part of the
        // check.
        EXPECT_EQ(log.Unexpected(), std::vector<std::string>{});
        // Touch state is static and outlives a test. Releasing the two inputs used here keeps a
        // test that stopped half way from leaving a key held for the next one.
        for (InputCode code : {InputCode::Jump, InputCode::Dodge}) TouchManager::SetTouch(code, KeyPressType::None);
        Runtime::Quit();
        CharacterFixture::TearDown();
    }
    // The first parameters of the rows run so far, in order.
    std::vector<std::string> Ran() const {
        std::vector<std::string> out;
        const std::string head = kRan;
        // The parameter runs from the end of the head to the next space. If no space follows, the
        // count stays huge and substr stops at the end of the line.
        for (const auto& line : log.Lines())
            if (line.starts_with(head))
                out.push_back(line.substr(head.size(), line.find(' ', head.size()) - head.size()));
        return out;
    }
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int LinesWith(const std::string& part) const {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.find(part) != std::string::npos;
        return n;
    }
    // Null means that nothing is saved under the name, which lets a test tell a missing status
    // from one with default values.
    static std::shared_ptr<Model::InstanceModel::IMObjectBase> Saved(const std::string& name) {
        if (!LMapStatus::IsHaveObjectStatus(name, true)) return nullptr;
        return LMapStatus::FindObjectStatus<Model::InstanceModel::IMObjectBase>(name, "");
    }
};

// ---- Plot choices ----

class PlotChoice : public LevelObjects {
protected:
    void SetUp() override {
        LevelObjects::SetUp();
        WriteTable("DramaItem", "ID\n5\n6\n");
        // The IndexID order is the reverse of the table order for item 5, so the result "first",
        // "second" shows that IndexID decides. Row 3 belongs to item 6 and must not run for a
        // button of item 5.
        WriteTable("GateGameEvent",
                   "ID,Type,OwnerID,IndexID,EventName,Paramet1\n"
                   "1,DramaItem,5,1,ChoosableRewards,second\n"
                   "2,DramaItem,5,0,ChoosableRewards,first\n"
                   "3,DramaItem,6,0,ChoosableRewards,other\n");
        // The plot root is the button's fifth ancestor.
        plot = &SceneObject::Create("PlotRoot");
        SceneObject* at = plot;
        // Counted from a button: Row 1, List 2, Frame 3, Panel 4, PlotRoot 5. Another level in
        // this list would put a different object at the fifth place.
        for (const char* name : {"Panel", "Frame", "List", "Row"}) at = &SceneObject::Create(name, at);
        row = at;
        Runtime::Frame();
    }
    EventsChoise& Button(const std::string& name) {
        return SceneObject::Create(name, row).AddComponent<EventsChoise>();
    }

    SceneObject* plot = nullptr;
    SceneObject* row = nullptr;
};

TEST_F(PlotChoice, AChosenButtonRunsItsDramaItemsEventsOnce) {
    EventsChoise& choice = Button("Choice_5_yes");
    Runtime::Frames(2);
    EXPECT_TRUE(Ran().empty()) << "not chosen yet";
    choice.textbool = true;
    // One frame would be enough for a single run; the further ones would show a repeat as extra
    // entries.
    Runtime::Frames(3);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(choice.textbool);
    // The name is split at the underscores, and the second part, "5", is the drama item's ID.
    EXPECT_EQ(choice.m_EventString, (std::vector<std::string>{"Choice", "5", "yes"}));
}

// A button whose name carries no drama item fails once, not at every frame after.
TEST_F(PlotChoice, ABadlyNamedButtonFailsOnce) {
    // The first name has no second part at all, the second has one that is not a number.
    const struct {
        const char* name;
        const char* failure;
    } cases[] = {{"Choice", "names no drama item"}, {"Choice_five", "转换为int失败"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        log.Expect(k.failure);
        EventsChoise& choice = Button(k.name);
        choice.textbool = true;
        Runtime::Frames(5);
        EXPECT_EQ(LinesWith(k.failure), 1);
        // The request is dropped on failure too, which is why five frames leave one line.
        EXPECT_FALSE(choice.textbool);
    }
    EXPECT_TRUE(Ran().empty());
}

TEST_F(PlotChoice, ClosingThePlotTakesTheBlurOffAndGivesTheScreenBackToTheInterface) {
    SceneObject& gateCamera = SceneObject::Create("GateCamera");
    gateCamera.AddComponent<Camera>().effects.blur = true;
    Model::Logic::LWeather::GateCameraObj = Ref<SceneObject>(&gateCamera);
    SceneObject& ui = SceneObject::Create("UI Root");
    Camera& uiCamera = SceneObject::Create("UICamera", &ui).AddComponent<Camera>();
    uiCamera.SetEnabled(false);
    // The button hangs below the plot root and goes with it, so its reference is not kept past
    // this call.
    Button("Choice_6").EscPlot();
    Runtime::Frame();
    EXPECT_FALSE(gateCamera.GetComponent<Camera>()->effects.blur);
    EXPECT_TRUE(uiCamera.Enabled());
    EXPECT_EQ(Scene::Find("PlotRoot"), nullptr);
    EXPECT_TRUE(Ran().empty()) << "closing runs no choice";
}

// ---- Key prompts ----

// The first key row of the prompt, in table order, whose inputs are all held runs its events; a row without
// inputs matches at every frame.
TEST_F(LevelObjects, AKeyPromptRunsTheEventsOfTheFirstHeldKeyRow) {
    // Row 10 stands before 11 and 13, which also match when both inputs are held, so only "both"
    // may run. Row 12 has no inputs and belongs to prompt 4, because under prompt 3 it would match
    // before row 13 is reached.
    WriteTable("PromptKey",
               "ID,PromptID,Name,InputCode1,InputCode2,InputCode3\n"
               "10,3,both,Jump,Dodge,None\n"
               "11,3,jump,Jump,None,None\n"
               "12,4,any,None,None,None\n"
               "13,3,other,Dodge,None,None\n");
    WriteTable("PromptKeyEvent",
               "ID,OwnerID,EventName,Paramet1\n1,10,ChoosableRewards,both\n2,11,ChoosableRewards,jump\n"
               "3,12,ChoosableRewards,any\n4,13,ChoosableRewards,dodge\n");
    SceneObject& holder = SceneObject::Create("Prompt");
    auto& prompt = holder.AddComponent<PromptObjCtr>();
    prompt.PromptEntity = std::make_shared<Model::Entity::EPrompt>();
    prompt.PromptEntity->ID = 3;
    const struct {
        std::vector<InputCode> held;
        std::vector<std::string> ran;
    } cases[] = {{{}, {}},
                 {{InputCode::Jump}, {"jump"}},
                 {{InputCode::Dodge}, {"dodge"}},
                 {{InputCode::Jump, InputCode::Dodge}, {"both"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.ran.empty() ? "nothing held" : k.ran.front());
        for (InputCode code : k.held) TouchManager::SetTouch(code, KeyPressType::Press);
        // The log grows over all cases, so only the entries after this count belong to the current
        // one. In the last case it is 2 and the rest is "both".
        const size_t before = Ran().size();
        // No frame runs inside this loop, so every event here comes from this direct call.
        prompt.KeyDown();
        const auto ran = Ran();
        EXPECT_EQ(std::vector<std::string>(ran.begin() + static_cast<long>(before), ran.end()), k.ran);
        // A Jump left held would turn the Dodge case into a match for row 10.
        for (InputCode code : k.held) TouchManager::SetTouch(code, KeyPressType::None);
    }
    prompt.PromptEntity->ID = 4;
    Runtime::Frames(3);
    EXPECT_EQ(Ran().back(), "any");
    // Three runs from the cases above and one for each of the three frames.
    EXPECT_EQ(Ran().size(), 6u) << "one run a frame";
}

// ---- Saved animations ----

TEST_F(LevelObjects, ASavedAnimationComesBackInTheEndPoseOfTheStateLastPlayed) {
    const auto controller = AnimatorController::FromText(
        R"({"defaultState": "Closed", "states": [{"name": "Closed"}, {"name": "Open"}],
            "clips": {"Closed": {"length": 1}, "Open": {"length": 1}}})",
        "test/Lid");
    // Both lids must carry the same name, since the saved state is found by it.
    auto lid = [&] {
        SceneObject& o = SceneObject::Create("Lid");
        o.AddComponent<Animator>().SetController(controller);
        o.AddComponent<AnimatorObj>();
        return &o;
    };
    SceneObject* first = lid();
    Runtime::Frame();
    EXPECT_TRUE(first->GetComponent<Animator>()->GetCurrentStateInfo().IsName("Closed")) << "nothing saved yet";
    first->GetComponent<AnimatorObj>()->Play("Open");
    Runtime::Frame();
    const auto info = first->GetComponent<Animator>()->GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Open"));
    EXPECT_LT(info.normalizedTime, 0.1f) << "played from its beginning";
    // Stops the test here on null, as the next line dereferences the result.
    ASSERT_NE(Saved("Lid"), nullptr);
    EXPECT_EQ(Saved("Lid")->Value, "Open");
    SceneObject::Destroy(*first);
    // Lets the first lid go before another of the same name is created.
    Runtime::Frame();

    SceneObject* again = lid();
    Runtime::Frames(2);
    const auto restored = again->GetComponent<Animator>()->GetCurrentStateInfo();
    EXPECT_TRUE(restored.IsName("Open"));
    // The clip is one second long and two frames cannot play it through, so the end pose was set
    // directly.
    EXPECT_GE(restored.normalizedTime, 1.f) << "at its end";
}

// ---- Object status ----

// A triggered object with a saved status stays away at the next load; one that saves nothing comes back.
TEST_F(LevelObjects, ATriggeredObjectStaysAwayOnlyWhenItsStatusIsSaved) {
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save);
        // A name for each pass, because the stage state is shared and the status of "Kept" would
        // otherwise answer for the second pass.
        const std::string name = save ? "Kept" : "Loose";
        auto make = [&] {
            SceneObject& o = SceneObject::Create(name);
            auto& status = o.AddComponent<ObjStatus>();
            status.SaveStatus = save;
            // Set in both passes, so SaveStatus is the only difference between them.
            status.SaveGlobalStatus = true;
            return &o;
        };
        SceneObject* first = make();
        Runtime::Frame();
        first->GetComponent<ObjStatus>()->Die();
        SceneObject::Destroy(*first);
        Runtime::Frame();
        const auto saved = Saved(name);
        EXPECT_EQ(saved != nullptr, save);
        if (saved) {
            EXPECT_TRUE(saved->IsTrigger);
            EXPECT_TRUE(saved->SaveGlobalStatus);
        }

        // A Ref turns false once its object is destroyed, which may happen in the next frames; a
        // plain pointer would dangle.
        const Ref<SceneObject> next(make());
        Runtime::Frames(2);
        EXPECT_EQ(!next, save) << "a saved trigger keeps the object away";
    }
}

// The gate conditions are looked up once, for the first id asked; the list is kept for every later call.
TEST_F(LevelObjects, AnObjectStatusKeepsTheConditionsOfTheFirstIdAsked) {
    // Owner 4 has two GateObj rows; row 4 has the same owner but another type and does not count.
    WriteTable("GateGameCondition", "ID,Type,OwnerID\n1,GateObj,4\n2,GateObj,4\n3,GateObj,9\n4,Gate,4\n");
    auto& status = SceneObject::Create("Gate").AddComponent<ObjStatus>();
    EXPECT_EQ(status.getConditionList(4).size(), 2u);
    // Id 9 has only one row of its own, so a size of 2 shows the list kept from id 4. One
    // ObjStatus therefore answers for a single id.
    EXPECT_EQ(status.getConditionList(9).size(), 2u);
}

}  // namespace
