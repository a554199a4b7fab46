#pragma once
// A play test that quits and goes on in a new process: its second half enters the gate from the saved archive, as
// a continued game does, and the first half runs the second as this program once more, sharing its user folder.
#include <filesystem>
#include <string>

namespace zn::test {

// Waits for the title, then enters `gate` from the archive `archive` with the default key plan; true once she
// stands in the gate with the loading page gone.
bool EnterSavedGate(const std::string& gate, const std::string& archive);

// Runs the test `test` of this program in a new process that finds `user` in the variable `userVariable`; true
// when it exited cleanly and wrote `passedFile` into the folder.
bool RunSecondProcess(const std::filesystem::path& user, const std::string& userVariable, const std::string& test,
                      const std::string& passedFile);

}  // namespace zn::test
