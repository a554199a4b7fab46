/*
 * Runs a named measurement in a child copy of the running program and hands its figures back to
 * the parent. Run puts the run's name and a figures path into the child's environment and spawns
 * the same executable with a filter for that one benchmark. In the child, Define finds its own
 * name there and registers the body, which fills the figures and writes them to the path. The
 * parent waits for a clean exit before it reads the file, so the two sides share only the
 * environment, the files and the line format.
 */
#include "OwnProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace own_process {

namespace {

constexpr const char* kRunVariable = "ZN_BENCH_RUN";
constexpr const char* kFiguresVariable = "ZN_BENCH_FIGURES";

std::string RunName(const std::string& name) { return "own/" + name; }

void WriteFigures(const Figures& figures) {
    const char* path = std::getenv(kFiguresVariable);
    if (!path) return;
    std::ofstream out(path);
    // The reader splits on white space, so a figure's name must be a single word: "peak_mb 140"
    // reads back, a name with a space would end the reading.
    for (const auto& [key, value] : figures) out << key << ' ' << value << '\n';
}

Figures ReadFigures(const std::filesystem::path& path) {
    Figures figures;
    std::ifstream in(path);
    std::string key;
    double value = 0;
    while (in >> key >> value) figures[key] = value;
    return figures;
}

// A "Vm..." line of the process's status, in MB.
double StatusMB(const char* field) {
    // Linux gives these values in kB after padding; strtod skips the blanks and stops at the unit,
    // so "VmRSS:  153600 kB" gives 150. A field that is not found gives -1.
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.starts_with(prefix)) return std::strtod(line.c_str() + prefix.size(), nullptr) / 1024.0;
    return -1;
}

}  // namespace

bool Define(const std::string& name, std::function<void(Figures&)> body) {
    const char* wanted = std::getenv(kRunVariable);
    // In a process not started for this run nothing is registered, so the body stays out of the
    // ordinary benchmark list.
    if (!wanted || name != wanted) return true;
    benchmark::RegisterBenchmark(RunName(name).c_str(),
                                 [body](benchmark::State& state) {
                                     Figures figures;
                                     for (auto _ : state) body(figures);
                                     WriteFigures(figures);
                                     Count(state, figures);
                                 })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return true;
}

Figures Run(const std::string& name, const std::vector<std::string>& extraEnv, std::string& log) {
    const auto dir = std::filesystem::temp_directory_path() / ("zn-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto figuresPath = dir / (name + ".figures");
    const auto logPath = dir / (name + ".log");
    // A file left by an earlier run of the same name must not pass for this run's result.
    std::filesystem::remove(figuresPath);
    log = logPath.string();

    std::vector<std::string> env = extraEnv;
    env.push_back(std::string(kRunVariable) + "=" + name);
    env.push_back(std::string(kFiguresVariable) + "=" + figuresPath.string());
    for (char** e = environ; *e; ++e) {
        const std::string_view line(*e);
        // The key keeps its "=", so "PATH=" cannot match "PATHS=". Variables already in the list
        // win over inherited ones. A line without "=" gives an empty key, which matches at once,
        // and is dropped.
        const auto key = line.substr(0, line.find('=') + 1);
        bool replaced = false;
        for (const auto& extra : env) replaced = replaced || extra.starts_with(key);
        if (!replaced) env.emplace_back(line);
    }
    // The library appends "/iterations:1" to a benchmark with a fixed iteration count, which is
    // why the filter ends in a slash.
    std::vector<std::string> args = {"/proc/self/exe", "--benchmark_filter=^" + RunName(name) + "/"};
    std::vector<char*> argv, envp;
    // These pointers lead into the strings of args and env, so neither vector may change before
    // the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error is joined to standard output after that has been opened on the log, so both
    // land in one file.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (started != 0) return {};
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return ReadFigures(figuresPath);
}

void Count(benchmark::State& state, const Figures& figures) {
    for (const auto& [key, value] : figures) state.counters[key] = value;
}

double ResidentMB() { return StatusMB("VmRSS"); }
double PeakResidentMB() { return StatusMB("VmHWM"); }

}  // namespace own_process
