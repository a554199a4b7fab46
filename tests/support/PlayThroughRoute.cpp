#include "support/PlayThroughRoute.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Model/DAL/StatusManager.h"
#include "Model/InstanceModel/IMGame.h"
#include "Model/InstanceModel/IMRole.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "characters/CharCtr.h"
#include "characters/CharInstanceModel.h"
#include "characters/CharStatesParams.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "ui/controls/Control_TouchImageButton.h"
#include "ui/controls/Control_TouchTextButton.h"
#include "ui/pages/ArchiveSlots.h"
#include "ui/pages/BattlePanels.h"
#include "ui/pages/Page_BattleUI.h"
#include "ui/pages/Page_GameOver.h"
#include "ui/pages/Page_Resurrection.h"
#include "ui/pages/SpeakBoxWindow.h"
#include "world/GateController.h"

namespace zn::test::playthrough {
namespace {

using Model::Logic::LGame;
using Model::Logic::LMapStatus;
using Model::Logic::LPlayerStatus;

long played = 0;
const bool trace = std::getenv("ZN_ROUTE_TRACE") != nullptr;

// ---- Time and what the screen shows ----

void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
        Runtime::Frame();
        ++played;
    }
}

bool Until(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

SceneObject* Heroine() { return LPlayerStatus::GetCurrentPlayer().Get(); }

std::string Top() {
    AppUI* ui = AppUI::Instance.Get();
    const PagesWindow* stack = ui ? ui->GetWindow<PagesWindow>() : nullptr;
    return !stack || stack->_PageList.empty() || !stack->_PageList.back() ? ""
                                                                          : stack->_PageList.back()->Owner().Name();
}

void Note(const std::string& what) {
    if (!trace) return;
    const SceneObject* she = Heroine();
    std::fprintf(stderr, "[route %ld] %s | scene %s, page %s", played, what.c_str(), Scene::CurrentName().c_str(),
                 Top().c_str());
    if (she) std::fprintf(stderr, ", she at %.2f %.2f", she->Position().x, she->Position().y);
    std::fprintf(stderr, "\n");
}

std::function<void(const std::string&)> milestoneHook;

// A place on the way worth a picture.
void Milestone(const std::string& name) {
    Note(name);
    if (milestoneHook) milestoneHook(name);
}

// The first active object of that name at or under `root`.
SceneObject* Under(SceneObject& root, const std::string& name) {
    if (root.Name() == name && root.ActiveInHierarchy()) return &root;
    for (SceneObject* child : root.Children())
        if (SceneObject* found = Under(*child, name)) return found;
    return nullptr;
}

SceneObject* OnTop(const std::string& name) {
    SceneObject* page = Scene::Find(Top());
    return page ? Under(*page, name) : nullptr;
}

// Whether the save of the archive under way reached the files. The files are written beside the game; it waits
// for them without stepping the game, so that a busy disk does not change what happens in play.
bool Stored(const std::string& archive) {
    const auto given = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::optional<bool> stored;
    while (!(stored = LMapStatus::ArchiveSaveStored(archive)) && std::chrono::steady_clock::now() < given)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return stored.value_or(false);
}

// ---- Touches and keys ----

void Press(Key key, int hold = 1) {
    Input::InjectKey(key, true);
    Step(hold);
    Input::InjectKey(key, false);
    Step();
}

// A finger on the middle of the object's screen rectangle, lifted on the next frame.
void Touch(SceneObject& obj) {
    const Rect box = UiRect::Of(obj).ScreenRect();
    const Vec2 middle{box.x + box.width / 2, box.y + box.height / 2};
    Input::InjectTouchDown(1, middle);
    Step();
    Input::InjectTouchUp(1, middle);
    Step();
}

// Waits for `name` to show on the top page, then touches it.
bool TouchOnTop(const std::string& name, int most = 600) {
    SceneObject* target = nullptr;
    if (!Until([&] { return (target = OnTop(name)) != nullptr; }, most)) return false;
    // A page lays itself out over its first frames.
    Step(10);
    if (!(target = OnTop(name))) return false;
    Touch(*target);
    return true;
}

bool InGate(const std::string& gate) {
    return Scene::CurrentName() == gate && Heroine() && !LGame::IsUIOpen && LMapStatus::GateObjController &&
           !LMapStatus::InGateChange;
}

// A speech box over play takes a touch on the box to go on, and two on its first choice to take that.
bool AnswerTalk() {
    AppUI* ui = AppUI::Instance.Get();
    SpeakBoxWindow* box = ui ? ui->GetWindow<SpeakBoxWindow>() : nullptr;
    if (!box || !box->Owner().ActiveInHierarchy()) return false;
    Step(20);
    if (!box->Owner().ActiveInHierarchy()) return true;
    zn::VerticalLayoutGroup* choices = box->SelectItems.Get();
    if (choices && choices->Owner().ActiveInHierarchy() && choices->Owner().ChildCount() > 0) {
        Touch(choices->Owner().Child(0));
        Step(10);
        Touch(choices->Owner().Child(0));
    } else if (SceneObject* bubble = box->BoxObj.Get()) {
        Touch(*bubble);
    }
    Step(10);
    Note("answered a speech box");
    return true;
}

// ---- Walking ----

constexpr int kFloors = (1 << 0) | (1 << 15);

bool FloorUnder(Vec3 at, float depth) {
    return Physics::Raycast(at + Vec3(0, 0.3f, 0), Vec3(0, -1, 0), depth + 0.3f, kFloors, false);
}

bool WallAhead(Vec3 at, float dir) {
    return Physics::Raycast(at + Vec3(0, 0.4f, 0), Vec3(dir, 0, 0), 0.7f, kFloors, false);
}

int LifeOf(const CharCtr& c) { return c.model && c.model->RoleStatus ? c.model->RoleStatus->CurHP : 0; }

// The nearest living monster within `reach` of her, ahead or just behind, at about her height; those in `ignored`
// (struck for long without harm) are passed by.
CharCtr* FoeNear(Vec3 at, float dir, float reach, const std::vector<CharCtr*>& ignored) {
    CharCtr* best = nullptr;
    float bestDistance = reach;
    for (const auto& c : CharCtr::GameAllChar) {
        if (!c || !c->Owner().ActiveInHierarchy() || !c->model || !c->model->RoleStatus) continue;
        const auto& role = *c->model->RoleStatus;
        if (role.SideNum != Model::Entity::CampType::Monster || role.CurHP <= 0 || role.IsDead) continue;
        if (std::find(ignored.begin(), ignored.end(), c.Get()) != ignored.end()) continue;
        const Vec3 p = c->Owner().Position();
        const float ahead = (p.x - at.x) * dir;
        const float distance = std::abs(p.x - at.x);
        if (ahead > -1.2f && distance < bestDistance && std::abs(p.y - at.y) < 2.5f) {
            best = c.Get();
            bestDistance = distance;
        }
    }
    return best;
}

void Jump(bool twice) {
    Press(Key::Space, 6);
    if (!twice) return;
    Step(8);
    Press(Key::Space, 6);
}

// Walks her towards `x`, over gaps and up steps, striking the monsters that stand in her way, until `done` holds
// or she stands at `x`; false when `most` frames were not enough.
bool WalkTo(float x, int most, const std::function<bool()>& done = {}) {
    Key held = Key::None;
    auto hold = [&](Key k) {
        if (held == k) return;
        if (held != Key::None) Input::InjectKey(held, false);
        held = k;
        if (k != Key::None) Input::InjectKey(k, true);
    };
    float lastX = 0;
    int still = 0, sinceStrike = 0, strikesWithoutHarm = 0, strikes = 0, targetLife = 0, stuckJumps = 0;
    CharCtr* target = nullptr;
    std::vector<CharCtr*> ignored;
    bool arrived = false;
    const long until = played + most;
    for (int i = 0; played < until; ++i) {
        if (done && done()) {
            arrived = true;
            break;
        }
        if (AnswerTalk()) continue;
        SceneObject* she = Heroine();
        if (!she || LMapStatus::InGateChange || LGame::IsUIOpen) {
            hold(Key::None);
            Step();
            continue;
        }
        const Vec3 at = she->Position();
        if (trace && i % 120 == 0) {
            const auto me = LPlayerStatus::GetCurrentPlayerStatus();
            Note("walking, life " + std::to_string(me ? me->CurHP : -1));
        }
        if (!done && std::abs(x - at.x) < 0.4f) {
            arrived = true;
            break;
        }
        const float dir = x > at.x ? 1.f : -1.f;
        ++sinceStrike;
        if (CharCtr* foe = FoeNear(at, dir, 1.8f, ignored)) {
            // Face it and strike; one that high is struck in the air.
            const Vec3 p = foe->Owner().Position();
            const bool behind = (p.x - at.x) * dir < 0;
            hold(behind == (dir > 0) ? Key::A : Key::D);
            if (foe != target) {
                target = foe;
                targetLife = LifeOf(*foe);
                strikesWithoutHarm = 0;
                strikes = 0;
            }
            if (sinceStrike > 14) {
                if (p.y - at.y > 0.9f) Jump(false);
                Press(Key::J);
                sinceStrike = 0;
                const int life = LifeOf(*foe);
                strikesWithoutHarm = life < targetLife ? 0 : strikesWithoutHarm + 1;
                targetLife = life;
                // A foe that takes no harm, or keeps mending (a straw dummy), is left standing.
                if (strikesWithoutHarm > 8 || ++strikes > 24) ignored.push_back(foe);
            } else {
                Step();
            }
            still = 0;
            continue;
        }
        // A ladder she walks into holds her beside it; she passes it striking, as no ladder holds her in a blow
        // and the chain carries her on.
        const CharCtr* me = she->GetComponent<CharCtr>();
        if (me && me->GetCharStateParams() && me->GetCharStateParams()->m_ClimbingPara != 0) {
            Note("past a ladder");
            hold(dir > 0 ? Key::D : Key::A);
            if (at.y > 0.3f) {
                hold(Key::S);
                Until([&] { return she->Position().y < 0.05f; }, 240);
                hold(dir > 0 ? Key::D : Key::A);
            }
            for (int blow = 0; blow < 3; ++blow) {
                Press(Key::J);
                Step(12);
            }
            continue;
        }
        hold(dir > 0 ? Key::D : Key::A);
        const bool grounded = FloorUnder(at, 0.15f);
        if (grounded && (!FloorUnder(at + Vec3(dir * 0.9f, 0, 0), 2.5f) || WallAhead(at, dir))) {
            Jump(true);
            continue;
        }
        still = std::abs(at.x - lastX) < 0.02f ? still + 1 : 0;
        lastX = at.x;
        if (still > 30) {
            // Stopped by something low: a hop first, a double jump the next time.
            Jump(++stuckJumps % 2 == 0);
            still = 0;
            continue;
        }
        Step();
    }
    hold(Key::None);
    Step();
    return arrived;
}

// ---- The legs ----

std::string ToTheTitle() {
    if (!Scene::LoadNow("Logo_qv")) return "the first logo's scene did not load";
    Note("first logo");
    if (!Until([] { return Scene::CurrentName() == "GateLoading" && Top() == "Page_Main"; }, 1200))
        return "the logos never gave way to the title";
    Milestone("title");
    return "";
}

std::string LogIn() {
    // The title's opening ends in the login step; Enter presses the login button.
    SceneObject* login = nullptr;
    if (!Until([&] { return (login = OnTop("LoginBtn")) != nullptr; }, 600)) return "the login button never showed";
    Press(Key::Return);
    if (!Until([] { return OnTop("start") != nullptr; }, 600)) return "the main menu never opened after the login";
    Milestone("logged in");
    return "";
}

std::string NewGame() {
    if (!TouchOnTop("start")) return "no start entry on the main menu";
    if (!Until([] { return Top() == "Page_Archive"; }, 120)) return "the save slots did not open";
    if (!TouchOnTop("item_new")) return "no empty save slot";
    if (!Until([] { return Top() == "Page_SelectModel"; }, 120)) return "the modes did not open";
    if (!TouchOnTop("story")) return "no story mode";
    if (!Until([] { return Scene::CurrentName() == "startop"; }, 600)) return "the opening film did not begin";
    Milestone("opening");
    Step(90);
    Press(Key::Escape);
    if (!Until([] { return InGate("Silent_Creek"); }, 1200)) return "the opening did not lead to the creek";
    Milestone("creek");
    return "";
}

std::string TrainingYard() {
    Step(30);
    if (!WalkTo(3, 300)) return "she did not reach the leafy arch";
    Step(20);
    Press(Key::R);
    if (!Until([] { return InGate("Teach01"); }, 900)) return "the arch did not take her to the yard";
    Milestone("yard");
    if (!WalkTo(100, 3000, [] { return InGate("Silent_Creek"); })) return "she did not get through the yard";
    Milestone("back at the creek");
    return "";
}

std::string CreekToTown() {
    if (!WalkTo(200, 9000, [] { return InGate("StarRiver town"); })) return "she did not get through the creek";
    Milestone("town");
    return "";
}

// At the quay's fire bowl she rests, saves and closes the rest menu.
std::string SaveAtTheQuay() {
    if (!WalkTo(-44.6f, 600)) return "she did not reach the quay's fire bowl";
    Step(30);
    Press(Key::R);
    if (!Until([] { return Top() == "Page_Rest"; }, 120)) return "the rest menu did not open";
    const std::string archive = Model::DAL::StatusManager::Instance().GStatus->ID;
    // The list may take the first touch for choosing the entry; the second then saves.
    bool begun = false;
    for (int touch = 0; touch < 3 && !begun; ++touch) {
        if (!TouchOnTop("archive")) return "no save entry on the rest menu";
        begun = Until([&] { return LMapStatus::ArchiveSaveStored(archive) != false; }, 60);
    }
    if (!begun || !Stored(archive)) return "the save was not stored";
    if (!TouchOnTop("exit")) return "no way out of the rest menu";
    if (!Until([] { return Top() == "Page_BattleUI"; }, 120)) return "the rest menu did not close";
    Note("saved " + archive);
    return "";
}

bool TouchDialogYes() {
    DialogBoxWindow* box = nullptr;
    if (!Until(
            [&] {
                box = AppUI::Instance->GetWindow<DialogBoxWindow>();
                return box && DialogBoxWindow::IsShow && box->BtnSubmit && box->BtnSubmit->Owner().ActiveInHierarchy();
            },
            120))
        return false;
    Step(5);
    Touch(box->BtnSubmit->Owner());
    return true;
}

// Her card's leave tab asks, and takes her back to the title, whose exit ends the program.
std::string LeaveAndQuit() {
    Press(Key::Home);
    if (!TouchOnTop("exit")) return "her card has no leave tab";
    if (!TouchDialogYes()) return "leaving was not asked";
    if (!Until([] { return Top() == "Page_Main" && (OnTop("exit") || OnTop("LoginBtn")); }, 900))
        return "the title did not come back";
    if (OnTop("LoginBtn")) Press(Key::Return);
    if (!TouchOnTop("exit")) return "the title has no exit";
    if (!Until([] { return Runtime::QuitRequested(); }, 60)) return "the exit did not end the program";
    Note("quit");
    return "";
}

// A new process: the logos, the title and the save slot of the game saved before.
std::string ContinueTheSavedGame() {
    if (std::string why = ToTheTitle(); !why.empty()) return why;
    if (std::string why = LogIn(); !why.empty()) return why;
    if (!TouchOnTop("start")) return "no start entry on the main menu";
    if (!Until([] { return Top() == "Page_Archive"; }, 120)) return "the save slots did not open";
    Step(10);
    Control_ArchiveItem* saved = nullptr;
    for (Control_ArchiveItem* slot : Scene::FindComponents<Control_ArchiveItem>())
        if (slot->Owner().ActiveInHierarchy() && !slot->ArchiveID.empty()) saved = slot;
    if (!saved) return "the saved game has no slot";
    Touch(saved->Owner());
    if (!Until([] { return InGate("StarRiver town"); }, 1200)) return "the saved game did not continue in the town";
    Milestone("continued");
    return "";
}

std::string FerryToTheRoad() {
    if (!WalkTo(-80, 3000, [] { return InGate("Zintel_01"); })) return "the ferry did not take her to the road";
    Milestone("road");
    return "";
}

std::string RoadToTheHollow() {
    if (!WalkTo(500, 20000, [] { return InGate("Zintel_Hollow"); })) return "she did not get through the road";
    Milestone("hollow");
    return "";
}

CharCtr* Queen() {
    for (const auto& c : CharCtr::GameAllChar)
        if (c && c->Owner().ActiveInHierarchy() && c->Owner().Name() == "SporeQueen" && LifeOf(*c) > 0) return c.Get();
    return nullptr;
}

Page_BattleUI* Battle() { return AppUI::Instance ? AppUI::Instance->GetPage<Page_BattleUI>() : nullptr; }

// Her waking plays first; then they fight until the queen falls and the result shows its way on, which leads to
// the licence, the hollow's last words and the end card.
std::string FightTheQueen() {
    const auto wayOn = [] {
        Page_BattleUI* battle = Battle();
        Control_BossBattleEnd* end = battle ? battle->BossBattleEnd.Get() : nullptr;
        return end && end->AnyKey && end->AnyKey->Owner().ActiveInHierarchy();
    };
    for (int round = 0; round < 300 && Queen(); ++round) {
        CharCtr* queen = Queen();
        if (trace && round % 10 == 0) Note("the queen's life " + std::to_string(LifeOf(*queen)));
        WalkTo(queen->Owner().Position().x, 120, [] { return !Queen(); });
    }
    if (Queen()) return "the queen did not fall";
    Milestone("the queen has fallen");
    if (!Until(wayOn, 1200)) return "the result did not offer the way on";
    Step(10);
    Touch(Battle()->BossBattleEnd->AnyKey->Owner());
    if (!Until([] { return Top() == "Page_GameEndSelect"; }, 3600)) return "the end card did not come";
    const std::string archive = Model::DAL::StatusManager::Instance().GStatus->ID;
    if (!Stored(archive)) return "the finished play-through was not stored";
    Milestone("the end");
    return "";
}

// She walks on to the first monster of the road and lets it beat her; the summary then continues the saved game
// at the town's quay. A revival offered for a coin is refused.
std::string FallOnTheRoad() {
    WalkTo(500, 6000, [] {
        const SceneObject* she = Heroine();
        return she && FoeNear(she->Position(), 1, 2.5f, {});
    });
    Note("she stands still before a monster");
    if (!Until([] { return Top() == "Page_Resurrection" || Top() == "Page_GameOver"; }, 20000))
        return "she did not fall";
    if (Top() == "Page_Resurrection") {
        Milestone("a revival is offered");
        Step(30);
        Touch(AppUI::Instance->GetPage<Page_Resurrection>("Page_Resurrection")->BackObj->Owner());
        if (!Until([] { return Top() == "Page_GameOver"; }, 900)) return "the summary did not follow";
    }
    Milestone("the summary");
    Step(60);
    Touch(AppUI::Instance->GetPage<Page_GameOver>("Page_GameOver")->BtnContinue->Owner());
    if (!Until([] { return InGate("StarRiver town"); }, 1800)) return "the game did not go on in the town";
    Milestone("back at the quay");
    return "";
}

std::string Run(const std::vector<std::pair<const char*, Leg>>& legs) {
    for (const auto& [name, leg] : legs) {
        std::string why = leg();
        if (!why.empty()) {
            Note(std::string("stuck in ") + name + ": " + why);
            return std::string(name) + ": " + why;
        }
    }
    return "";
}

}  // namespace

std::string PlayToTheQuit(uint32_t seed) {
    Random::Seed(seed);
    return Run({{"logos", ToTheTitle},
                {"login", LogIn},
                {"new game", NewGame},
                {"training yard", TrainingYard},
                {"creek", CreekToTown},
                {"save", SaveAtTheQuay},
                {"quit", LeaveAndQuit}});
}

std::string PlayFromTheSaveToTheEnd(uint32_t seed) {
    Random::Seed(seed);
    return Run({{"continue", ContinueTheSavedGame},
                {"ferry", FerryToTheRoad},
                {"fall", FallOnTheRoad},
                {"ferry again", FerryToTheRoad},
                {"road", RoadToTheHollow},
                {"queen", FightTheQueen}});
}

long FramesPlayed() { return played; }

void OnMilestone(std::function<void(const std::string&)> hook) { milestoneHook = std::move(hook); }

}  // namespace zn::test::playthrough
