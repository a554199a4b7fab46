#pragma once
// A box of a gate that the heroine pushes and pulls.
#include <string>

#include "engine/scene/Component.h"

class MoveBoxObj : public zn::Component {
public:
    // Keep the box's place in the saved object states.
    bool SaveStatus = false;
    std::string FloatSound, LandingSound, MoveSound;

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("SaveStatus", &MoveBoxObj::SaveStatus)("FloatSound", &MoveBoxObj::FloatSound);
        f("LandingSound", &MoveBoxObj::LandingSound)("MoveSound", &MoveBoxObj::MoveSound);
    }

    // True when the box moves along x faster than 0.1 a second into an object beyond its centre; it then stops.
    bool CheckCollisionChar();
};
