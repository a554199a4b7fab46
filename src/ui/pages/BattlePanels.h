#pragma once
// The boss and challenge panels of the battle page, the hold-to-sell bar and the tutorial box. Their behaviour
// comes with the boss and challenge pages; the gate's loading and the scripted events only open and close them.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Visual.h"
#include "ui/ObjectBase.h"
#include "ui/controls/Control_ListView.h"
#include "ui/controls/Control_ListViewItem.h"
#include "ui/controls/Control_TouchTextButton.h"

class CharCtr;
class CharInstanceModel;

namespace Model::InstanceModel {
class IMRoleLicense;
}
namespace Model::Entity {
class ELicense;
}

// The boss's long life bar: follows its life and drops a chip for every loss.
class Control_BossHP : public ObjectBase {
public:
    zn::Ref<zn::Image> HPValueImage;
    zn::Ref<CharCtr> BossCtr;
    // Template of a lost-life chip; copies go under its parent.
    zn::Ref<zn::SceneObject> LostHPTemplate;
    zn::Ref<zn::Image> LightMark;
    zn::Ref<CharInstanceModel> boosInstanceModel;
    float preHP = 0;
    float totalLength = 790;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("HPValueImage", &Control_BossHP::HPValueImage)("LostHPTemplate", &Control_BossHP::LostHPTemplate);
        f("LightMark", &Control_BossHP::LightMark)("totalLength", &Control_BossHP::totalLength);
    }
    void Show(CharCtr& boss);
    void Hide();
    void OnFrame() override;
    // changeBFB and currentBFB are shares of the whole life: the change and what is left.
    void OnHPChanged(float changeBFB, float currentBFB);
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

// The boss battle's opening banner, which then becomes the fight's running clock.
class Control_BossBattleBegin : public ObjectBase {
public:
    zn::Ref<zn::SceneObject> BeginTransform;
    zn::Ref<zn::Text> TimeMText, TimeSText;
    zn::Ref<zn::SceneObject> TimePanelRectTransform;
    bool isBeginTrunTime = false;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("BeginTransform", &Control_BossBattleBegin::BeginTransform)("TimeMText", &Control_BossBattleBegin::TimeMText);
        f("TimeSText", &Control_BossBattleBegin::TimeSText);
        f("TimePanelRectTransform", &Control_BossBattleBegin::TimePanelRectTransform);
    }
    void Play();
    void Close();
    void OnFrame() override;
    void OnPlayBattleSound();
    void OnStartBattle();
    void OnStartBattleTime();
};

// The boss battle's result: the time and cores graded against the licence's goals, the cup won, then the licence.
class Control_BossBattleEnd : public ObjectBase {
public:
    std::shared_ptr<zn::Sprite> copperSprite, sliverSprite, goldSprite;
    zn::Ref<zn::Image> CupObj;
    zn::Ref<zn::Text> TimeInfo, MagicInfo;
    zn::Ref<zn::Image> CopperInfo, SilverInfo, GoldInfo, MagicCoreInfo;
    std::shared_ptr<zn::Sprite> TrueSprite, FalseSprite;
    zn::Ref<zn::Text> SilverText, GoldText;
    zn::Ref<Control_TouchTextButton> AnyKey;
    int StoryID = 0;
    std::shared_ptr<Model::InstanceModel::IMRoleLicense> RoleLicense;
    std::shared_ptr<Model::Entity::ELicense> RoleLicenseData;
    int M = 0, S = 0;
    zn::Ref<zn::SceneObject> BoxRectTransform;
    int myMagicCoreNum = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = Control_BossBattleEnd;
        ObjectBase::DescribeFields(f);
        f("copperSprite", &T::copperSprite)("sliverSprite", &T::sliverSprite)("goldSprite", &T::goldSprite);
        f("CupObj", &T::CupObj)("TimeInfo", &T::TimeInfo)("MagicInfo", &T::MagicInfo);
        f("CopperInfo", &T::CopperInfo)("SilverInfo", &T::SilverInfo)("GoldInfo", &T::GoldInfo);
        f("MagicCoreInfo", &T::MagicCoreInfo)("TrueSprite", &T::TrueSprite)("FalseSprite", &T::FalseSprite);
        f("SilverText", &T::SilverText)("GoldText", &T::GoldText)("AnyKey", &T::AnyKey);
        f("BoxRectTransform", &T::BoxRectTransform);
    }
    void OnEnable() override;
    // The continue button also answers the enter key, so that the result can be passed without a touch screen.
    void OnFrame() override;
    void Show(const std::shared_ptr<Model::InstanceModel::IMRoleLicense>& license, int minutes, int seconds,
              int storyid);
    void Close();
    void Open();
    void OnWindowOpened();
    void OnPlayGetCup();
    void ShowAnyKey();
    void OnPlayedLicense();
    void OnBeginStory();

private:
    bool anyKeyWired_ = false;
    int64_t anyKeyShownFrame_ = -1;
};

// The challenge gate's wave banner.
class Control_TiaoZhanBoChi : public ObjectBase {
public:
    zn::Ref<zn::Image> SelfBg;
    zn::Ref<zn::Text> BoChi;
    int CurrentNum = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        ObjectBase::DescribeFields(f);
        f("BoChi", &Control_TiaoZhanBoChi::BoChi);
    }
    void OnCreate() override;
    void Open(int num);
    void Close();
};

// A choice of the challenge's end panel, named for what it does ("restart", "backmenu"); the list hands its click
// to the panel.
class Control_TiaoZhanMenuItem : public Control_ListViewItem {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        Control_ListViewItem::DescribeFields(f);
    }
};

// The challenge gate's end panel: victory or defeat, then a restart or the way back to the title.
class Control_TiaoZhanEnd : public ObjectBase {
public:
    zn::Ref<zn::SceneObject> BoxRectTransform;
    zn::Ref<zn::Text> victoryText, historyText, currentText;
    zn::Ref<Control_ListView> Menu;
    zn::Ref<zn::Image> Title;
    std::shared_ptr<zn::Sprite> VectorySprite, FaildSprite;
    zn::Ref<zn::SceneObject> reStartTiaoZhan;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        using T = Control_TiaoZhanEnd;
        ObjectBase::DescribeFields(f);
        f("BoxRectTransform", &T::BoxRectTransform)("victoryText", &T::victoryText)("historyText", &T::historyText);
        f("currentText", &T::currentText)("Menu", &T::Menu)("Title", &T::Title)("VectorySprite", &T::VectorySprite);
        f("FaildSprite", &T::FaildSprite)("reStartTiaoZhan", &T::reStartTiaoZhan);
    }
    void OnCreate() override;
    void Show(bool isVictory);
    void Close();
    void OnMenuItemClicked(zn::SceneObject& sender);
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
