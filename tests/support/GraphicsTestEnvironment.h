#pragma once
// Include in exactly one file of a test program that draws: the scene is torn down before exit, the system's
// graphics driver stays loaded so that the leak checker can name (and ignore) what the driver keeps for the life of
// the process, and the software renderer draws without threads of its own, which the leak checker could meet half
// torn down at exit.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/Runtime.h"

namespace {

struct RenderTestEnvironment : ::testing::Environment {
    void SetUp() override {
        setenv("LP_NUM_THREADS", "0", 0);
        for (const char* lib :
             {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libglapi.so.0"})
            dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    void TearDown() override { zn::Runtime::Quit(); }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new RenderTestEnvironment);

}  // namespace

// The graphics driver's own allocations that outlive its context.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libglapi.so\nleak:libLLVM\n";
}
