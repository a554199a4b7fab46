#pragma once
// A content folder of its own for each test, with the tables the test writes, and a record of the log lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Model/DAL/DStorage.h"
#include "engine/core/Log.h"
#include "support/LogWatch.h"

namespace zn::test {

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("zn_tables_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "csv");
        Model::DAL::DStorage::SetContentRoot(root);
        // The cache reads the configuration first of all; the game always ships one.
        WriteTable("Config", "ID,Key,Value\n");
        sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Info) info.emplace_back(text);
        });
    }
    void TearDown() override {
        Log::RemoveSink(sink);
        std::filesystem::remove_all(root);
    }
    void WriteTable(const std::string& name, const std::string& text) {
        std::ofstream(root / "csv" / (name + ".csv"), std::ios::binary) << text;
    }
    std::string ReadTable(const std::string& name) {
        std::ifstream in(root / "csv" / (name + ".csv"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    int InfoLinesWith(std::string_view part) const {
        int n = 0;
        for (auto& l : info) n += l.find(part) != std::string::npos;
        return n;
    }

    std::filesystem::path root;
    std::vector<std::string> info;
    int sink = 0;
    LogWatch log;
};

}  // namespace zn::test
