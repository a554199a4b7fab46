#pragma once
// The scripts of the start-up scenes. Each logo or notice scene's own sequence calls OnComplated when it ends, and
// that loads the next scene: "Logo_qv", then "Logo_jt", then the main scene "GateLoading". The China edition's
// notice scene leads to "GateLoading" as well.
#include "engine/scene/Component.h"

class Control_TouchTextButton;

class LogoScene : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    // Loads "Logo_jt".
    void OnComplated();
};

class LogoJTScene : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    // Loads "GateLoading".
    void OnComplated();
};

class AntiAddictionSence : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    // Loads "GateLoading".
    void OnComplated();
};

// Starts the China edition's publisher bridge on its first frame.
class GameStart : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFirstFrame() override;
};

// The opening of a new game or play-through: the UI and the weather are hidden while it plays, and after 30 s, or
// on skip, the first gate is entered. The film and its lines stand under the script's own object, so that the end
// of the opening takes them off the screen. The cancel and enter inputs press the skip button, so that the opening
// can be skipped without a touch screen.
class StartOPScene : public zn::Component {
public:
    zn::Ref<Control_TouchTextButton> SkipTips;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SkipTips", &StartOPScene::SkipTips);
    }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnSkipClicked(zn::SceneObject& sender);
    // Shows the UI and the weather again and enters the first gate: the town for a new play-through of an
    // archive, "Silent_Creek" for a new game.
    void OnComplated();

    static constexpr float kOpeningSeconds = 30;

private:
    // The key that began the game is still down in the opening's first frame; it must not skip the opening.
    bool listening_ = false;
};

// The opening's film holder; it has no behaviour.
class OpeningScene : public zn::Component {
public:
    bool IsAnimatorComplated = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("IsAnimatorComplated", &OpeningScene::IsAnimatorComplated);
    }
};

// Makes the start-up scripts known to scene files by name.
void RegisterAppComponents();
