// A player who presses anything: seeded random keys (the bound game keys and any others), typed text, and touches
// that mostly land on the buttons on the screen, over the shipped game from the title and from each of its gates.
// Every thousand frames a watch lets go of everything and checks that the player can still leave whatever is open:
// the back key (and, where a page wants a choice, its buttons) leads to play or to the title within half a minute
// of game time, and in play the heroine walks. Twenty seeds of ten thousand frames each; a failure prints the seed,
// the frame and the last inputs, and the seed replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Model/DAL/OtherStatusManager.h"
#include "Model/Entity/InputCode.h"
#include "Model/InstanceModel/IMOtherStatus.h"
#include "Model/Logic/gate/LGame.h"
#include "Model/Logic/gate/LMapStatus.h"
#include "Model/Logic/player/LPlayerStatus.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Events.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "support/LogWatch.h"
#include "support/ShippedGame.h"
#include "ui/AppUI.h"
#include "ui/PagesWindow.h"
#include "ui/Windows/DialogBoxWindow.h"
#include "world/GateController.h"

namespace zn::test {
namespace {

using Model::Logic::LGame;
using Model::Logic::LPlayerStatus;

constexpr int kSeeds = 20;
constexpr int kFramesPerSeed = 10000;
constexpr int kWatchEvery = 1000;
// Half a minute of game time to get back to play or the title.
constexpr int kWayBackFrames = 1800;

// Where a seed starts: the title, or a new game in one of the gates.
const char* const kStarts[] = {"", "Silent_Creek", "StarRiver town", "Zintel_01", "Zintel_Hollow"};
const char* const kGates[] = {"Silent_Creek", "StarRiver town", "Teach01",
                              "Zintel_01",    "Zintel_Hollow",  "Conference Room"};

// The keys the default plan binds: moves, blows, skills, the menu, the map, interaction, the pages' keys.
const Key kBoundKeys[] = {Key::W,          Key::A,       Key::S,       Key::D,       Key::L,         Key::J,
                          Key::K,          Key::H,       Key::Space,   Key::U,       Key::I,         Key::Home,
                          Key::R,          Key::Tab,     Key::Escape,  Key::Return,  Key::Q,         Key::E,
                          Key::O,          Key::P,       Key::Delete,  Key::UpArrow, Key::DownArrow, Key::LeftArrow,
                          Key::RightArrow, Key::Keypad1, Key::Keypad3, Key::Keypad5, Key::Keypad6,   Key::KeypadEnter};

// Every key but the mouse buttons, which the pointer injection owns.
std::vector<Key> AnyKeys() {
    std::vector<Key> keys;
    for (const auto& member : InfoOf<Key>().Members()) {
        const Key k = static_cast<Key>(member.value);
        if (k != Key::None && k != Key::Mouse0 && k != Key::Mouse1 && k != Key::Mouse2) keys.push_back(k);
    }
    return keys;
}

bool InGate() {
    const std::string scene = Scene::CurrentName();
    return std::find(std::begin(kGates), std::end(kGates), scene) != std::end(kGates);
}
// Play that is paused (a result card, a speech box) is not yet play: the way back looks for its button.
bool InPlay() {
    return InGate() && LPlayerStatus::GetCurrentPlayer() && !LGame::IsUIOpen && !LGame::IsPaused &&
           !DialogBoxWindow::IsShow;
}
bool AtTitle() { return TopPage() == "Page_Main" && !DialogBoxWindow::IsShow; }

// Every element on the screen that answers a press: buttons, toggles, sliders, fields, list items, the touch pad.
std::vector<SceneObject*> PressableOnScreen() {
    std::set<SceneObject*> seen;
    std::vector<std::pair<int64_t, SceneObject*>> found;
    const IVec2 size = Window::Size();
    auto take = [&](Component* c) {
        if (!c || !c->IsActiveAndEnabled()) return;
        SceneObject& o = c->Owner();
        if (auto* s = dynamic_cast<Selectable*>(c); s && !s->IsInteractable()) return;
        const UiRect* rect = UiRect::Find(o);
        if (!rect || seen.count(&o)) return;
        const Rect r = rect->ScreenRect();
        if (r.width < 1 || r.height < 1 || r.x + r.width < 0 || r.y + r.height < 0 || r.x > size.x || r.y > size.y)
            return;
        seen.insert(&o);
        found.emplace_back(static_cast<int64_t>(c->InstanceId()), &o);
    };
    // The handlers are interfaces, not components: the lists of the component kinds that have one.
    detail::ForEachComponentList([&](const std::vector<Component*>& list) {
        if (list.empty() ||
            (!dynamic_cast<PointerClickHandler*>(list.front()) && !dynamic_cast<PointerDownHandler*>(list.front())))
            return;
        for (Component* c : list)
            if (detail::IsFindable(*c)) take(c);
    });
    // In the order they were made, so that a seed picks the same element on every run.
    std::sort(found.begin(), found.end());
    std::vector<SceneObject*> out;
    for (const auto& [id, o] : found) out.push_back(o);
    return out;
}

class Monkey {
public:
    explicit Monkey(uint32_t seed) : random_(seed), anyKeys_(AnyKeys()) {}

    // One frame of input: keys held for a while, taps, drags and typed text, then the frame.
    void Step() {
        ++frame_;
        ReleaseDue();
        if (--quiet_ <= 0) {
            Act();
            quiet_ = Pick(1, 12);
        }
        Runtime::Frame();
    }

    // Lets go of every key and finger.
    void LetGo() {
        wayBackPresses_ = 0;
        for (auto& [key, until] : held_) Input::InjectKey(key, false);
        held_.clear();
        if (finger_) {
            Input::InjectTouchUp(1, fingerAt_);
            finger_ = false;
        }
    }

    // Presses one button of those on the screen, as a player trying to get out would.
    void PressSomeButton() {
        auto targets = PressableOnScreen();
        if (targets.empty()) return;
        SceneObject* o = targets[static_cast<size_t>(Pick(0, static_cast<int>(targets.size()) - 1))];
        if (++wayBackPresses_ <= 8) Note("way back: press " + o->Name());
        TapObject(*o);
    }

    int Frame() const { return frame_; }
    std::string Recent() const {
        std::ostringstream out;
        for (const auto& line : recent_) out << "  " << line << "\n";
        return out.str();
    }
    void Note(std::string what) {
        recent_.push_back(std::to_string(frame_) + ": " + std::move(what));
        if (recent_.size() > 40) recent_.pop_front();
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void Hold(Key key, int frames) {
        if (held_.count(key)) return;
        Input::InjectKey(key, true);
        held_[key] = frame_ + frames;
        Note("key " + EnumName(key) + " for " + std::to_string(frames));
    }

    void ReleaseDue() {
        for (auto it = held_.begin(); it != held_.end();) {
            if (it->second <= frame_) {
                Input::InjectKey(it->first, false);
                it = held_.erase(it);
            } else {
                ++it;
            }
        }
        if (finger_) {
            if (fingerUntil_ <= frame_) {
                Input::InjectTouchUp(1, fingerAt_);
                finger_ = false;
            } else if (fingerDrags_) {
                fingerAt_ += Vec2{static_cast<float>(Pick(-30, 30)), static_cast<float>(Pick(-30, 30))};
                Input::InjectTouchMove(1, fingerAt_);
            }
        }
    }

    void Touch(Vec2 at, int frames, bool drag, const std::string& what) {
        if (finger_) return;
        finger_ = true;
        fingerAt_ = at;
        fingerUntil_ = frame_ + frames;
        fingerDrags_ = drag;
        Input::InjectTouchDown(1, at);
        Note("touch " + what + " at " + std::to_string(static_cast<int>(at.x)) + "," +
             std::to_string(static_cast<int>(at.y)) + (drag ? " dragging" : "") + " for " + std::to_string(frames));
    }

    void Act() {
        const int roll = Pick(0, 99);
        if (roll < 40) {
            // A press on something that answers, somewhere inside it.
            auto targets = PressableOnScreen();
            if (targets.empty()) return;
            SceneObject* o = targets[static_cast<size_t>(Pick(0, static_cast<int>(targets.size()) - 1))];
            const Rect r = UiRect::Of(*o).ScreenRect();
            const Vec2 at{r.x + r.width * (0.1f + 0.8f * static_cast<float>(Pick(0, 100)) / 100.0f),
                          r.y + r.height * (0.1f + 0.8f * static_cast<float>(Pick(0, 100)) / 100.0f)};
            Touch(at, Pick(1, 3), Pick(0, 9) == 0, o->Name());
        } else if (roll < 50) {
            // Anywhere on the screen, often a drag (the touch pad, scrolled lists).
            const IVec2 size = Window::Size();
            Touch({static_cast<float>(Pick(0, size.x)), static_cast<float>(Pick(0, size.y))}, Pick(1, 40),
                  Pick(0, 1) == 0, "the screen");
        } else if (roll < 88) {
            Hold(kBoundKeys[Pick(0, static_cast<int>(std::size(kBoundKeys)) - 1)], Pick(1, 45));
        } else if (roll < 97) {
            Hold(anyKeys_[static_cast<size_t>(Pick(0, static_cast<int>(anyKeys_.size()) - 1))], Pick(1, 10));
        } else {
            // Typed text, for whatever field has the focus: plain, long, and bytes that are not text.
            static const char* const kTexts[] = {
                "Kessra",   "0",      "-1",      "99999999999", "\xe4\xbd\xa0\xe5\xa5\xbd",
                "\xff\xfe", "a b\tc", "../../x", "%s%n"};
            const std::string text = kTexts[Pick(0, static_cast<int>(std::size(kTexts)) - 1)];
            Input::InjectText(text);
            Note("text " + std::to_string(text.size()) + " bytes");
        }
    }

    std::mt19937 random_;
    std::vector<Key> anyKeys_;
    std::map<Key, int> held_;
    bool finger_ = false, fingerDrags_ = false;
    Vec2 fingerAt_{0};
    int fingerUntil_ = 0;
    int frame_ = 0, quiet_ = 0, wayBackPresses_ = 0;
    std::deque<std::string> recent_;
};

// Where the game stands, for a failure's message.
std::string Where() {
    std::ostringstream out;
    out << "scene " << Scene::CurrentName() << ", pages [";
    if (auto* stack = AppUI::Instance ? AppUI::Instance->GetWindow<PagesWindow>() : nullptr)
        for (const auto& page : stack->_PageList)
            if (page) out << " " << page->Owner().Name() << (page->Owner().ActiveInHierarchy() ? "" : "(hidden)");
    out << " ], ui open " << LGame::IsUIOpen << ", dialog " << DialogBoxWindow::IsShow << ", gate controller "
        << static_cast<bool>(Model::Logic::LMapStatus::GateObjController.Get()) << ", changing gate "
        << Model::Logic::LMapStatus::InGateChange << ", stop " << LGame::IsStop << ", paused " << LGame::IsPaused
        << (LGame::PauseSender ? " by " + LGame::PauseSender->Name() : std::string()) << ", drama " << LGame::InDrama
        << ", story " << LGame::InStory << " " << LGame::StoryID << ", time scale " << Time::Scale();
    if (auto player = LPlayerStatus::GetCurrentPlayer()) {
        const Vec3 p = player->Position();
        out << ", heroine at " << p.x << "," << p.y;
    }
    return out.str();
}

// The key the player's plan binds to a move now (the monkey may have bound it anew), or the default one.
Key BoundKey(Model::Entity::InputCode code, Key fallback) {
    const auto& status = Model::DAL::OtherStatusManager::Instance().OtherStatus;
    const std::string* name = status ? status->Plan0Mapping.Find(code) : nullptr;
    Key key = fallback;
    if (name && !ParseEnumName(*name, key)) key = fallback;
    return key;
}

// In play she walks: holding right or left, as they are bound, moves her.
bool SheWalks() {
    for (Key key :
         {BoundKey(Model::Entity::InputCode::Right, Key::D), BoundKey(Model::Entity::InputCode::Left, Key::A)}) {
        auto player = LPlayerStatus::GetCurrentPlayer();
        if (!player) return false;
        const Vec3 from = player->Position();
        Input::InjectKey(key, true);
        Runtime::Frames(40);
        Input::InjectKey(key, false);
        Runtime::Frames(2);
        player = LPlayerStatus::GetCurrentPlayer();
        if (player && std::abs(player->Position().x - from.x) > 0.05f) return true;
    }
    return false;
}

// The way back from wherever the monkey left the game: the back key first, then the buttons a page offers, as a
// player would try them. True once she walks in play or the title is up, within the frames given.
bool FindTheWayBack(Monkey& monkey, int& used) {
    used = 0;
    while (used < kWayBackFrames) {
        if (AtTitle()) return true;
        if (InPlay()) {
            if (SheWalks()) return true;
            used += 84;
        }
        // Half the time the back key, then (from the second try on) a button as well.
        Tap(Key::Escape, 30);
        used += 31;
        if (used > 300 && !InPlay() && !AtTitle()) {
            monkey.PressSomeButton();
            Runtime::Frames(30);
            used += 32;
        }
        // The game may be loading or showing a scene that ends by itself.
        Runtime::Frames(20);
        used += 20;
    }
    return AtTitle() || (InPlay() && SheWalks());
}

class MonkeyPlay : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { log.Expect("Materials/"); }
    void TearDown() override { Runtime::Quit(); }
    UserFolder user;
    LogWatch log;
};

TEST_P(MonkeyPlay, TheGameOutlastsRandomTouchesAndKeys) {
    const int seed = GetParam();
    const std::string start = kStarts[seed % static_cast<int>(std::size(kStarts))];
    ASSERT_TRUE(LoadShippedMainScene());
    if (start.empty()) {
        ASSERT_TRUE(RunUntil(AtTitle, 900)) << Where();
    } else {
        ASSERT_TRUE(EnterGateAsNewGame(start)) << Where();
    }
    Monkey monkey(static_cast<uint32_t>(20261230 + seed));
    int quits = 0, longestWayBack = 0;
    std::set<std::string> pagesSeen;
    while (monkey.Frame() < kFramesPerSeed) {
        monkey.Step();
        pagesSeen.insert(TopPage());
        if (Runtime::QuitRequested()) {
            // The player left the game from a menu: start it again, as she would.
            ++quits;
            monkey.Note("the game quit; started again");
            monkey.LetGo();
            Runtime::Quit();
            // The host would end here; this driver withdraws the request and opens the game again.
            SceneRuntime::Get().quitRequested = false;
            ASSERT_TRUE(LoadShippedMainScene()) << "seed " << seed;
            ASSERT_TRUE(RunUntil(AtTitle, 900)) << "seed " << seed << ": " << Where();
        }
        if (monkey.Frame() % kWatchEvery == 0) {
            monkey.LetGo();
            int used = 0;
            ASSERT_TRUE(FindTheWayBack(monkey, used))
                << "seed " << seed << " frame " << monkey.Frame() << ": no way back to play or the title from "
                << Where() << "\nlast inputs:\n"
                << monkey.Recent();
            longestWayBack = std::max(longestWayBack, used);
        }
    }
    EXPECT_EQ(Runtime::CaughtErrors(), 0) << "seed " << seed << "\nlast inputs:\n" << monkey.Recent();
    RecordProperty("quits", quits);
    RecordProperty("longest_way_back", longestWayBack);
    std::string pages;
    for (const auto& page : pagesSeen) pages += (pages.empty() ? "" : " ") + page;
    RecordProperty("pages", pages);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, ::testing::Range(0, kSeeds));

}  // namespace
}  // namespace zn::test
