// The program: flags, then the loop.
#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    CLI::App app{"Zintel"};
    app.set_version_flag("--version", std::string(ZN_VERSION));
    CLI11_PARSE(app, argc, argv);
    zn::Log::Info("Zintel {}", ZN_VERSION);
    return 0;
}
