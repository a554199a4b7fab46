#pragma once
// Include in exactly one file of a test program that draws: the scene and then the window are torn down before exit,
// the system's graphics driver stays loaded so that the leak checker can name (and ignore) what the driver keeps for
// the life of the process, and the software renderer draws on the calling thread, so that no driver thread is left
// for the leak checker to meet at exit.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"

namespace {

struct RenderTestEnvironment : ::testing::Environment {
    void SetUp() override {
        setenv("LP_NUM_THREADS", "0", 0);
        for (const char* lib :
             {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libglapi.so.0"})
            dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    // As the game does on its way out: the scene lets go of its pictures while the context is there, then the
    // context and display go, which joins whatever threads the driver started. A test that stopped early on a failed
    // assertion leaves its window open; it is closed here all the same.
    void TearDown() override {
        zn::Runtime::Quit();
        zn::Window::Close();
    }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new RenderTestEnvironment);

}  // namespace

// The graphics driver's own allocations that outlive its context.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libglapi.so\nleak:libLLVM\n";
}

// The shader compiler the driver loads keeps thread-local variables in a block that the C library allocates on the
// first use of each thread, from the heap. The sanitizer's runtime, watching those first uses, guesses the block's
// bounds from the 16 bytes before it whenever the block starts 16 bytes into a page, as an old C library laid it out;
// from the address sanitizer's heap those bytes are its own chunk header, the guessed range is nonsense, and the leak
// checker dies reading it at exit, in some runs and not others, depending on where the heap put the block. Without
// the watch the block is still scanned: it is an ordinary heap block, reached from the thread's table of blocks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
