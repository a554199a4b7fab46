// The program's loop ends on SIGTERM and on the window closing, and the quit callbacks run either way.
#include <gtest/gtest.h>

#include <csignal>

#include "RenderFixture.h"
#include "engine/render/Host.h"
#include "engine/scene/ComponentType.h"

using namespace zn;

namespace {

int gQuitCalls = 0;
int gFramesAtQuit = -1;

// On a chosen frame it either raises SIGTERM or closes the window; on quit it writes down that it ran.
struct QuitProbe : Component {
    template <class C>
    static void DescribeFields(FieldBuilder<C>&) {}
    int triggerFrame = 5;
    bool useSignal = true;
    int frames = 0;
    void OnFrame() override {
        if (++frames != triggerFrame) return;
        if (useSignal)
            std::raise(SIGTERM);
        else
            Host::PostWindowClose();
    }
    void OnQuit() override {
        ++gQuitCalls;
        gFramesAtQuit = frames;
    }
};

class HostLoop : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ComponentType::Register<QuitProbe>("QuitProbe");
        MakeCamera();
    }
};

}  // namespace

TEST_F(HostLoop, TerminateSignalEndsThePacedLoopAndRunsQuitCallbacks) {
    auto& probe = SceneObject::Create("Probe").AddComponent<QuitProbe>();
    probe.useSignal = true;
    HostOptions o;
    o.frames = 600;
    o.paced = true;
    EXPECT_EQ(Host::Run(o), 0);
    EXPECT_EQ(gQuitCalls, 1);
    // The signal is seen before the next batch of frames; the batch it arrived in finishes.
    EXPECT_GE(gFramesAtQuit, 5);
    EXPECT_LE(gFramesAtQuit, 5 + Host::kMaxCatchUpFrames);
    EXPECT_EQ(Host::FramesRun(), gFramesAtQuit);
}

TEST_F(HostLoop, ClosingTheWindowEndsTheLoopAndRunsQuitCallbacks) {
    auto& probe = SceneObject::Create("Probe").AddComponent<QuitProbe>();
    probe.useSignal = false;
    probe.triggerFrame = 3;
    HostOptions o;
    o.frames = 600;
    o.paced = false;
    EXPECT_EQ(Host::Run(o), 0);
    EXPECT_EQ(gQuitCalls, 1);
    EXPECT_EQ(gFramesAtQuit, 3);
    EXPECT_EQ(Host::FramesRun(), 3);
}
