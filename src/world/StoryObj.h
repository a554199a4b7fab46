#pragma once
// The timed players of a story row and the small scripted objects around them: a story player that holds the
// game like a cut scene, an event player that runs the same clock in the background, the choice buttons of a
// plot, key prompts, and level animations whose last state survives reloads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class EffectInfo;

namespace Model::Entity {
class EPrompt;
}

// Runs a story's frame events, one story frame per 1/60 s, while the game is held; its frame-0 events close it.
class StoryObj : public zn::Component {
public:
    int m_StoryID = 0;
    float MaxLiftTime = 0;
    int LastFrameExcuted = 0;
    float CurrentLifeTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_StoryID", &StoryObj::m_StoryID);
    }
    void SetStory(int storyid);
    void ExcuteEvent(int frame);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<EffectInfo>> hiddenEffects_;
};

// The same clock as the story player, without holding the game, and running even while it is stopped.
class EventsObj : public zn::Component {
public:
    int m_StoryID = 0;
    float MaxLiftTime = 0;
    int LastFrameExcuted = 0;
    float CurrentLifeTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_StoryID", &EventsObj::m_StoryID);
    }
    void SetStory(int storyid);
    void ExcuteEvent(int frame);

    void OnFrame() override;
    void OnDestroy() override;
};

// A choice button of a plot window; its object name carries the drama item id as its second "_" part.
class EventsChoise : public zn::Component {
public:
    std::vector<std::string> m_EventString;
    std::vector<std::string> m_Params;
    // Run the choice at the next frame; the plot's controls set it.
    bool textbool = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("textbool", &EventsChoise::textbool);
    }
    void Executeevent();
    // Closes the plot: the gate camera loses its blur and the interface camera comes back.
    void EscPlot();
    std::vector<std::string> EventParamsAnalysis(const std::string& text);
    std::vector<std::string> ParamsAnalysis(const std::string& text);
    void CreatPlotRoot() {}
    void TipsEventSay() {}

    void OnFrame() override;

private:
    // The button's fifth ancestor.
    zn::SceneObject* PlotRoot() const;
};

// Runs a prompt's key events while the player holds one of its key combinations. A scene names its prompt row by
// `PromptID`; the row is fetched when the prompt first runs, unless someone has given it one already.
class PromptObjCtr : public zn::Component {
public:
    std::shared_ptr<Model::Entity::EPrompt> PromptEntity;
    int PromptID = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("PromptID", &PromptObjCtr::PromptID);
    }
    void KeyDown();
    void Show(int) {}
    void Hide() {}

    void OnFirstFrame() override;
    void OnFrame() override { KeyDown(); }
};

// A level animation whose last played state is shown, at its end, on every later load.
class AnimatorObj : public zn::Component {
public:
    bool SaveStatus = true;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SaveStatus", &AnimatorObj::SaveStatus);
    }
    void Play(const std::string& name);

    void OnFirstFrame() override;
};
