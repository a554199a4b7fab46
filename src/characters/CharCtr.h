#pragma once
// The character controller: moves a character's body, and holds the role name and jump allowance that the player
// logic reads and sets.
#include <string>

#include "characters/CharStatesParams.h"
#include "engine/scene/Component.h"

class CharCtr : public zn::Component {
public:
    // The character's role: the RoleName of its role row.
    std::string m_RoleName;
    // How many jumps after the first the character may make.
    float m_ExtraJumpingLimit = 0;
    // What the movement is doing now; a task does not finish while the character is in the air.
    CharStatesParams m_CharStatesParams;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_RoleName", &CharCtr::m_RoleName)("m_ExtraJumpingLimit", &CharCtr::m_ExtraJumpingLimit);
    }

    // Sets the facing flag from the rotation.
    void InitCharForword();
};
