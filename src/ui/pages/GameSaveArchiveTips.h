#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Visual.h"
#include "ui/WindowBase.h"

// The saved-game notice: fades in, changes its text in its last second and fades out after three seconds.
class GameSaveArchiveTips : public WindowBase {
public:
    zn::Ref<zn::Text> LbMsg;
    zn::Ref<zn::CanvasGroup> _CanvasGroup;
    float _ShowLastTime = 0;
    float _MaxLastTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        WindowBase::DescribeFields(f);
        f("LbMsg", &GameSaveArchiveTips::LbMsg)("_CanvasGroup", &GameSaveArchiveTips::_CanvasGroup);
    }
    void Show();
    void Hide();
    void OnFrame() override;

    // Shows the notice once the archive's save has reached the files; a skipped or failed save shows nothing.
    // A save still being stored is waited for by the gate hub, which outlives pages, else by `waiter`; with
    // neither it is a fault.
    static void ShowWhenStored(const std::string& archiveID, zn::Component* waiter = nullptr);
};
