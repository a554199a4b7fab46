#pragma once
// Catches the log lines a test did not expect. A test that expects an error says so with Expect.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace zn::test {

class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;

    // Lines at warning level or above that contain `part` are expected from now on.
    void Expect(std::string part);
    // Every warning and error seen, expected or not.
    const std::vector<std::string>& Lines() const { return lines_; }
    std::vector<std::string> Unexpected() const;
    bool Saw(std::string_view part) const;

private:
    int sink_;
    std::vector<std::string> lines_;
    std::vector<std::string> expected_;
};

}  // namespace zn::test
