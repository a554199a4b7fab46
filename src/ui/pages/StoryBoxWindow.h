#pragma once
// The narration box: one line of a story for a fixed time, without stopping play. TextStory is the line's timer:
// it shows the line when it first runs and removes its own object once the line has had its time.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

class StoryBoxWindow : public WindowBase {
public:
    zn::Ref<zn::Text> LbMsg;
    zn::Ref<zn::CanvasGroup> _CanvasGroup;
    // Seconds a line stays; set in the scene.
    float SoundLength = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("LbMsg", &StoryBoxWindow::LbMsg)("_CanvasGroup", &StoryBoxWindow::_CanvasGroup);
        f("SoundLength", &StoryBoxWindow::SoundLength);
    }
    // "name:content", or the content alone without a name; the sound is not played here.
    void Show(const std::string& name, const std::string& content, const std::string& sound);
    // Fades out, then hides.
    void Hide();
};

class TextStory : public zn::Component {
public:
    std::string SayContent;
    std::string SaySound;
    std::string SayObjName;
    float SaySoundLength = 0;
    zn::Ref<zn::SceneObject> SayObj;
    std::string OneEventID;
    float CurrentPlayTime = 0;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SayContent", &TextStory::SayContent)("SaySound", &TextStory::SaySound);
        f("SayObjName", &TextStory::SayObjName)("OneEventID", &TextStory::OneEventID);
    }
    void OnFirstFrame() override;
    void OnFrame() override;
};
