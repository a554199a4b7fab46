#pragma once
// The credits page, and the credits roll that a scene control may play on it.
#include <functional>

#include "engine/animation/Animator.h"
#include "ui/PageBase.h"

class Page_Producer : public ContentPage {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ContentPage::DescribeFields(f);
    }
    // Closes on the cancel input.
    void OnFrame() override;
    // For the back button of the touch screen.
    void Close();
};

// Plays one of two credits rolls, the Chinese one for simplified Chinese and the other for every other language,
// until its animation has run once or the cancel input goes down.
class AboutMeCtr : public zn::Component {
public:
    static constexpr const char* kRollState = "ending 0";
    // The roll's length is not read before this, while its state may not have started yet.
    static constexpr float kSettleSeconds = 0.5f;

    zn::Ref<zn::Animator> AboutMeAnimatorCH;
    zn::Ref<zn::Animator> AboutMeAnimatorEN;
    bool IsPlaying = false;
    float StartPlayingTime = 0;
    std::function<void()> OnPlayComplated;
    zn::Ref<zn::Animator> CurrentAnimator;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("AboutMeAnimatorCH", &AboutMeCtr::AboutMeAnimatorCH)("AboutMeAnimatorEN", &AboutMeCtr::AboutMeAnimatorEN);
    }

    void Play(std::function<void()> onPlayComplated);
    // For binding in the scene: plays without a callback.
    void PlayRoll() { Play(nullptr); }
    void Stop();
    void OnFrame() override;
};
