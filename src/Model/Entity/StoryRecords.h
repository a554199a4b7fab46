#pragma once
// The tables of dialogue and prompts: drama lines and their choices, stories and their frame events, tips at scene
// points, greetings, the key combinations of prompts, and four tables that only the content tools read. Text
// fields hold language tags, looked up unchanged by their users.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Model/Entity/EBase.h"
#include "Model/Entity/EventRecords.h"
#include "Model/Entity/HelpType.h"
#include "Model/Entity/InputCode.h"
#include "Model/Entity/TipsShowType.h"
#include "Model/Entity/TipsType.h"

namespace Model::Entity {

class EDramaItem;

// One line of a conversation. NextID chains the lines (0 ends the conversation); a line with choices offers its
// DramaItems instead of going on.
class EDrama : public EBase {
public:
    MODEL_RECORD(EDrama)
    int TipsID = 0;
    std::string Name;
    std::string TalkMan;   // portrait at "CharFace/" + TalkMan
    std::string TalkName;  // the speaking scene object, by name
    std::string TalkTarget;
    std::string TalkNickName;  // display name: the text of "say_" + TalkNickName
    std::string Content;
    std::string Sound;
    int NextID = 0;
    bool CanEsc = false;
    bool NotEndDrama = false;  // closing leaves the game paused and only clears the drama flag

    // Looked up on first access and kept in the row. DramaItems are in table order and never null.
    const std::vector<std::shared_ptr<EDramaItem>>& DramaItems() const;
    const std::vector<std::shared_ptr<EGateGameCondition>>& Conditions() const;
    const std::vector<std::shared_ptr<EGateGameEvent>>& Events() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("TipsID", &EDrama::TipsID)("Name", &EDrama::Name)("TalkMan", &EDrama::TalkMan);
        f("TalkName", &EDrama::TalkName)("TalkTarget", &EDrama::TalkTarget)("TalkNickName", &EDrama::TalkNickName);
        f("Content", &EDrama::Content)("Sound", &EDrama::Sound)("NextID", &EDrama::NextID);
        f("CanEsc", &EDrama::CanEsc)("NotEndDrama", &EDrama::NotEndDrama);
    }

private:
    mutable std::optional<std::vector<std::shared_ptr<EDramaItem>>> dramaItems_;
    mutable std::optional<std::vector<std::shared_ptr<EGateGameCondition>>> conditions_;
    mutable std::optional<std::vector<std::shared_ptr<EGateGameEvent>>> events_;
};

// One choice offered under a drama line; choosing it runs its events.
class EDramaItem : public EBase {
public:
    MODEL_RECORD(EDramaItem)
    int DramaID = 0;
    std::string Icon;  // sprite at "PropsIcon/" + Icon
    std::string Sound;
    std::string Content;
    std::string Brackets;
    float ColorR = 0, ColorG = 0, ColorB = 0;
    int IndexID = 0;  // choices appear in table order whatever this says
    bool ShowSelectedState = false;

    const std::vector<std::shared_ptr<EGateGameCondition>>& Conditions() const;
    const std::vector<std::shared_ptr<EGateGameEvent>>& Events() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("DramaID", &EDramaItem::DramaID)("Icon", &EDramaItem::Icon)("Sound", &EDramaItem::Sound);
        f("Content", &EDramaItem::Content)("Brackets", &EDramaItem::Brackets);
        f("ColorR", &EDramaItem::ColorR)("ColorG", &EDramaItem::ColorG)("ColorB", &EDramaItem::ColorB);
        f("IndexID", &EDramaItem::IndexID)("ShowSelectedState", &EDramaItem::ShowSelectedState);
    }

private:
    mutable std::optional<std::vector<std::shared_ptr<EGateGameCondition>>> conditions_;
    mutable std::optional<std::vector<std::shared_ptr<EGateGameEvent>>> events_;
};

// A scripted sequence; its object lives MaxLiftFrame standard frames of 1/60 s.
class EStory : public EBase {
public:
    MODEL_RECORD(EStory)
    std::string Name;
    int MaxLiftFrame = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Name", &EStory::Name)("MaxLiftFrame", &EStory::MaxLiftFrame);
    }
};

// An event of a story, run at its standard frame counted from 1; frame 0 runs when the story ends. The owner is
// the story.
class EStoryEvent : public EGameEvent {
public:
    MODEL_RECORD(EStoryEvent)
    int Frame = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EGameEvent::DescribeFields(f);
        f("Frame", &EStoryEvent::Frame);
    }
};

// The prompt shown at a scene point while the player is near.
class ETips : public EBase {
public:
    MODEL_RECORD(ETips)
    std::string Name;
    Model::Entity::TipsType TipsType{};
    std::string Sound;
    std::string Content;
    TipsShowType ShowType{};
    int Keypress = 0;
    std::string SpriteName;  // scene objects that pulse while the tip shows, "|" between names
    float LastTime = 0;      // seconds an open tip stays; 0 counts as 0.2
    bool IsRepeat = false;   // false: the point goes after one interaction
    bool ScopeIsRepeat = false;
    float IntervalTime = 0;

    // Seconds an open tip stays while the player is near: LastTime, with 0 counting as 0.2.
    float GetShowTime() const { return LastTime == 0 ? 0.2f : LastTime; }
    // Whether an open tip closes by time at all: a repeatable tip without an interval does not.
    bool ClosesByTime() const { return !(ScopeIsRepeat && IntervalTime == 0); }
    // The names in SpriteName, in order; empty text gives none.
    std::vector<std::string> GetSpriteNames() const;

    const std::vector<std::shared_ptr<EGateGameCondition>>& Conditions() const;
    const std::vector<std::shared_ptr<EGateGameEvent>>& Events() const;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Name", &ETips::Name)("TipsType", &ETips::TipsType)("Sound", &ETips::Sound)("Content", &ETips::Content);
        f("ShowType", &ETips::ShowType)("Keypress", &ETips::Keypress)("SpriteName", &ETips::SpriteName);
        f("LastTime", &ETips::LastTime)("IsRepeat", &ETips::IsRepeat)("ScopeIsRepeat", &ETips::ScopeIsRepeat);
        f("IntervalTime", &ETips::IntervalTime);
    }

private:
    mutable std::optional<std::vector<std::shared_ptr<EGateGameCondition>>> conditions_;
    mutable std::optional<std::vector<std::shared_ptr<EGateGameEvent>>> events_;
};

// One voiced line of a greeting group; a greeting point picks one line of its group at random.
class EGreeting : public EBase {
public:
    MODEL_RECORD(EGreeting)
    int OwnerID = 0;
    std::string CharName;
    float GreetTime = 0;
    std::string Context;
    std::string Sound;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("OwnerID", &EGreeting::OwnerID)("CharName", &EGreeting::CharName)("GreetTime", &EGreeting::GreetTime);
        f("Context", &EGreeting::Context)("Sound", &EGreeting::Sound);
    }
};

// A key combination of a prompt: up to three inputs held at once; None asks for nothing.
class EPromptKey : public EBase {
public:
    MODEL_RECORD(EPromptKey)
    int PromptID = 0;
    std::string Name;
    InputCode InputCode1{}, InputCode2{}, InputCode3{};

    // Whether every input code other than None is held; a row of three None codes always matches.
    bool IsHeld(const std::function<bool(InputCode)>& held) const;
    // The first of `keys` (a prompt's rows in table order) that is held; none when no row is.
    static std::shared_ptr<EPromptKey> FirstHeld(const std::vector<std::shared_ptr<EPromptKey>>& keys,
                                                 const std::function<bool(InputCode)>& held);

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("PromptID", &EPromptKey::PromptID)("Name", &EPromptKey::Name);
        f("InputCode1", &EPromptKey::InputCode1)("InputCode2", &EPromptKey::InputCode2);
        f("InputCode3", &EPromptKey::InputCode3);
    }
};

// The events of a prompt key row, which owns them.
class EPromptKeyEvent : public EGameEvent {
public:
    MODEL_RECORD(EPromptKeyEvent)
};

// A help page; only the content tools read these.
class EHelp : public EBase {
public:
    MODEL_RECORD(EHelp)
    std::string Title;
    HelpType Type = HelpType::Image;
    std::string AtlasName;
    std::string SpriteName;
    int FrameCount = 0;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Title", &EHelp::Title)("Type", &EHelp::Type)("AtlasName", &EHelp::AtlasName);
        f("SpriteName", &EHelp::SpriteName)("FrameCount", &EHelp::FrameCount);
    }
};

// A prompt; its key rows and their events are what the game reads.
class EPrompt : public EBase {
public:
    MODEL_RECORD(EPrompt)
    std::string Tag;
    std::string Content;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Tag", &EPrompt::Tag)("Content", &EPrompt::Content);
    }
};

// A line of the dialogue log; not read while playing.
class ETelnetDialog : public EBase {
public:
    MODEL_RECORD(ETelnetDialog)
    std::string Group;
    std::string CharName;
    std::string Tag;
    std::string Icon;
    std::string Sound;
    std::string Text;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Group", &ETelnetDialog::Group)("CharName", &ETelnetDialog::CharName)("Tag", &ETelnetDialog::Tag);
        f("Icon", &ETelnetDialog::Icon)("Sound", &ETelnetDialog::Sound)("Text", &ETelnetDialog::Text);
    }
};

// NPC chatter and its groups; not read while playing.
class ENPCSayContent : public EBase {
public:
    MODEL_RECORD(ENPCSayContent)
    int GroupID = 0;
    int Weight = 0;
    std::string Context;
    std::string Sound;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("GroupID", &ENPCSayContent::GroupID)("Weight", &ENPCSayContent::Weight);
        f("Context", &ENPCSayContent::Context)("Sound", &ENPCSayContent::Sound);
    }
};

class ENPCSayGroup : public EBase {
public:
    MODEL_RECORD(ENPCSayGroup)
    std::string Tag;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        EBase::DescribeFields(f);
        f("Tag", &ENPCSayGroup::Tag);
    }
};

}  // namespace Model::Entity
