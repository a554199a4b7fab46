#pragma once
// Keeps a character's HP and energy full (tutorials, scripted fights); while a character has it, its boss body
// parts lose no life either.
#include "engine/scene/Component.h"

class CharInstanceModel;

class CharHPLock : public zn::Component {
public:
    zn::Ref<CharInstanceModel> m_CharData;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFirstFrame() override;
    void OnFrame() override;
};

// In a gate built with it: once the gate has loaded, the heroine gets an HP lock and ten of item 401.
class InGatePlayerHPLocked : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    void OnFrame() override;
};
