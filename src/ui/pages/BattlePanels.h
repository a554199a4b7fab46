#pragma once
// The boss and challenge panels of the battle page, the hold-to-sell bar and the tutorial box. Their behaviour
// comes with the boss and challenge pages; the gate's loading and the scripted events only open and close them.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"

class CharCtr;

namespace Model::InstanceModel {
class IMRoleLicense;
}

// The boss's life bar.
class Control_BossHP : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }
    void Show(CharCtr& boss);
    void Hide();
};

// The bar over the heroine's head that drains while the interaction input is held on a sellable item.
class Control_SplitPropsProcess : public ObjectBase {
public:
    zn::Ref<zn::Image> ProssImage;
    float lastTime = 0;
    float maxTime = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("ProssImage", &Control_SplitPropsProcess::ProssImage);
    }
    // Starts a full bar that empties in `time` seconds; nothing while one is shown.
    void Show(float time);
    void Hide();
    void OnFrame() override;
};

// Shown while a boss battle runs; pauses the characters with its own object as sender.
class Control_BossBattleBegin : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }
    void Play();
    void Close();
};

// The boss battle's result: the licence won and the time taken.
class Control_BossBattleEnd : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }
    void Show(const std::shared_ptr<Model::InstanceModel::IMRoleLicense>& license, int minutes, int seconds,
              int storyid);
    void Close();
};

// The challenge gate's wave banner.
class Control_TiaoZhanBoChi : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }
    void Open(int num);
    void Close();
};

// The challenge gate's end panel.
class Control_TiaoZhanEnd : public ObjectBase {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
    }
    void Show(bool isVictory);
};

// The tutorial overlay: a localised title and one of its content children, after a delay.
class TeachUI : public ObjectBase {
public:
    // The tutorial box of the battle page that is showing.
    static inline zn::Ref<TeachUI> Instance;
    zn::Ref<zn::Text> Title;
    // The parent of the named content panels.
    zn::Ref<zn::SceneObject> ContentGroup;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("Title", &TeachUI::Title)("ContentGroup", &TeachUI::ContentGroup);
    }
    void OnCreate() override { Instance = GetRef<TeachUI>(); }
    void Open(float lazytime, const std::string& title, const std::string& content);
    void Close();
};
