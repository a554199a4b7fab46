#pragma once
// A play test that quits and goes on in a new process: its second half enters the gate from the saved archive, as
// a continued game does, and the first half runs the second as this program once more, sharing its user folder.
#include <filesystem>
#include <string>

namespace zn::test {

// Waits for the title, then enters `gate` from the archive `archive` with the default key plan; true once she
// stands in the gate with the loading page gone.
bool EnterSavedGate(const std::string& gate, const std::string& archive);

// The user folder of a play test in two halves: the first half makes a fresh folder, gone again with the test,
// and hands it to the second in the variable `userVariable`; the second half works in that one. The game's user
// paths point at it from the start.
class SharedUserFolder {
public:
    SharedUserFolder(std::string userVariable, const std::string& name);
    ~SharedUserFolder();
    SharedUserFolder(const SharedUserFolder&) = delete;
    SharedUserFolder& operator=(const SharedUserFolder&) = delete;

    const std::filesystem::path& Path() const { return dir_; }
    // This process runs the second half.
    bool IsSecond() const { return second_; }
    // The second half tells the first that it passed.
    void MarkPassed() const;
    // The first half runs the test `test` of this program as the second half; true when that one passed.
    bool RunSecond(const std::string& test) const;

private:
    std::string variable_;
    std::filesystem::path dir_;
    bool second_ = false;
};

// Runs the test `test` of this program in a new process that finds `user` in the variable `userVariable`; true
// when it exited cleanly and wrote `passedFile` into the folder.
bool RunSecondProcess(const std::filesystem::path& user, const std::string& userVariable, const std::string& test,
                      const std::string& passedFile);

}  // namespace zn::test
