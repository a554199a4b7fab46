#pragma once
// Small aids that developers place on scene objects for pictures and trials. Each acts only where it has been
// placed. Pictures go to the game's user folder.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class CharStatusRes;
class SkillCoolTimeInfo;

// F9 saves the frame as "<seconds since start>_Screenshot.png".
class Screenshot : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    // The file a picture taken `seconds` after start is saved as.
    static std::string FileNameAt(double seconds);
    void OnFrame() override;
};

// "m" saves the scene at `superSize` times the screen's resolution, as `fileName`.
class SuperScreenshot : public zn::Component {
public:
    int superSize = 2;
    std::string fileName = "Screenshot.png";

    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>& f) {
        f("superSize", &SuperScreenshot::superSize)("fileName", &SuperScreenshot::fileName);
    }
    void OnFrame() override;
};

// Logs the ticks of yesterday's date on its first frame.
class Test : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    // Midnight of the day before the one `nowTicks` falls on.
    static int64_t YesterdayTicks(int64_t nowTicks);
    void OnFirstFrame() override;
};

// Bursts the breakable mesh on its own object on its first frame, the explosion at the zero point pulling with
// the force -1000.
class TestBreakItem : public zn::Component {
public:
    static constexpr float kForce = -1000;
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnFirstFrame() override;
};

// The phone-sized trial: no vertical sync, 60 frames a second, 1280 by 720 full screen.
class MobileMainTest : public zn::Component {
public:
    template <class C>
    static void DescribeFields(zn::FieldBuilder<C>&) {}
    void OnCreate() override;
};

// Records kept for the tools; nothing in the game fills or reads them.
class RoleGameData {
public:
    std::vector<std::shared_ptr<CharStatusRes>> m_CharStatusResList;
    std::map<int, float> skillInfoList;
    std::vector<std::shared_ptr<SkillCoolTimeInfo>> allNoMotionSkillCoolingTimeList;
};

class UserGraph {
public:
    std::string userID;
    int platform = 0;
    std::string nickName;
    std::string imageUrl;
};

void RegisterDevelopmentScripts();
