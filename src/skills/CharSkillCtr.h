#pragma once
// The skill controller: plays a character's skills.
#include <optional>
#include <string>

#include "engine/scene/Component.h"

class CharSkillCtr : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}

    // Ends the running skill; with clearCommand the queued skill commands are dropped.
    void OnSkillEnds(const std::optional<std::string>& ClipName, bool isDestory, bool isRealSkillEnd,
                     bool clearCommand);
};
