#pragma once
// The gate hub, made once per run on the object "SharedBattleCtr" and kept across gates. It owns the game's time
// scale (changes for a while, some of them exclusive), the radial blur of the gate camera, the play time of the
// Zintel's gates, the automatic save and the record of the farthest block; it also opens the debug console and
// the player page on their inputs, and starts stories.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class EffectMgr;

namespace zn {
class Animator;
}

class SharedBattleCtr : public zn::Component {
public:
    // The hub's object, set when the hub is created.
    static inline zn::Ref<zn::SceneObject> SharedSingleton;
    // Seconds left after a change of the physics step during which the per-step work of characters, NPCs,
    // missiles, effects, sounds and push boxes waits; pooled sounds neither time out nor are given back meanwhile.
    static inline float FixWaitTime = 0;
    // The story that BeginStory starts.
    int BeginStoryID = 0;

    float CurTimeScale = 1;
    // Unscaled seconds left of the current time-scale change; counts down to -1 at the lowest.
    float CurTimeChangeLastTime = 0;
    // The current change may not be replaced while it has time left.
    bool IsCurTimeScaleExclusive = false;
    // The physics step before the first scaled step; 0 while not taken.
    float OldFixTime = 0;
    // Animation controllers running outside the time scale until the current change ends.
    std::vector<zn::Ref<zn::Animator>> m_IgloreTimeScaleAnimators;
    // 0 none, 1 rising, 2 holding, 3 falling.
    int m_RadialBlurChangePhase = 0;
    float m_RadialBlurMaxStrench = 1;
    // Seconds of rising and of falling; 0 or less jumps at once.
    float m_RadialBlurChangeTime = 0.1f;
    float m_CurRadialBlurLastTime = 0;
    float m_CurRadialBlurStrench = 0;
    float m_CurRadialBlurSpread = 1.5f;
    zn::Vec2 m_CenterOffset{0};

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("BeginStoryID", &SharedBattleCtr::BeginStoryID);
    }

    void OnCreate() override;
    void OnFrame() override;

    // The hub's object, or none before the hub exists.
    static zn::SceneObject* GetSharedGameObject();
    // The hub of the shared object, or none.
    static SharedBattleCtr* GetSharedBattleCtr();
    static EffectMgr* GetSharedEffectMgr();
    // Refused while an exclusive change has time left. IgloreSelf is not used.
    void TimeScaleChange(float scale, float lasttime, bool IgloreSelf, bool exclusive);
    void AddAnimatorToIgloreTimeList(const zn::Ref<zn::Animator>& ani);
    void RadialBlur(float maxBlurStrenth, float spread, float lasttime, float changetime, float centerOffsetX,
                    float centerOffsetY);
    // Waits for the player to land, retrying every 0.1 s, then starts the story BeginStoryID.
    void BeginStory();

    // The steps of a frame.
    void ToggleConsole();
    void OpenPlayerPage();
    void CountZintelTime();
    void AutoSave();
    void RecordFarthestBlock();
    void ApplyTimeScale();
    void CountDownTimeChange();
    void CountDownFixWait();
    void StepRadialBlur();
    void ApplyRadialBlur();

private:
    void NoteMenuKeyPress();
    // The last frame on which a menu stood open, and whether the menu key's current press began then or while
    // one was open: such a press belongs to the menu, so its release opens no page.
    int64_t menuOpenFrame_ = -2;
    bool menuKeyPressedInMenu_ = false;
};
