#pragma once
// Panels of the battle page and the floating HP bar of an NPC.
#include "engine/scene/Component.h"

// The NPC's floating HP bar.
class Control_MonstersBloodStrip : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Detaches the bar from its monster, returns it to its pool and clears the controller's link to it.
    void DestorySelf();
};

// The banner that opens a boss battle.
class Control_BossBattleBegin : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void Close();
};

// The banner that closes a boss battle.
class Control_BossBattleEnd : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void Close();
};

// The end panel of a challenge gate: best and current wave.
class Control_TiaoZhanEnd : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    // Shows the panel and pauses the game.
    void Show(bool isVictory);
};
