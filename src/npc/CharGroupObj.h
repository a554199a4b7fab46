#pragma once
// A group of characters that plays a story's time line once the player comes within its distance.
#include "engine/scene/Component.h"

class CharGroupObj : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("m_StoryID", &CharGroupObj::m_StoryID)("m_EnableDistance", &CharGroupObj::m_EnableDistance);
    }
    void SetCharGroup(int storyID, float enableDistance);

    // ---- The looping script ----
    // The group row's id.
    int m_StoryID = 0;
    // The script's length in seconds; 0 without a group row.
    float MaxLiftTime = 0;
    // The player must be within it for the script to run.
    float m_EnableDistance = 10;
    int LastFrameExcuted = 0;
    float CurrentLifeTime = 0;

    // Starts the script again.
    void ClearState();
    // Runs the group's rows of that frame with the group's object as sender.
    void ExcuteEvent(int frame);
    // Runs the frames passed while the player is near; restarts whenever she is not, or the game stops.
    void OnFrame() override;

private:
    bool PlayerIsNear() const;
};
