// zintel_gatedata: looks into and adds to the gate data of a content folder's tables.
//
//   zintel_gatedata [--content DIR] gate Silent_Creek
//   zintel_gatedata [--content DIR] next-id GateGameEvent
//   zintel_gatedata [--content DIR] add Tips Name=Tips_NewSign TipsType=1 Content=ui_8675
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Model/DAL/DStorage.h"
#include "Model/DAL/RunMode.h"
#include "Model/Entity/TableRecords.h"
#include "Model/Logic/data/GateDataTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path content = "content";
    if (args.size() >= 2 && args[0] == "--content") {
        content = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    Model::DAL::RunMode::InEditor = true;
    Model::DAL::DStorage::SetContentRoot(content);
    Model::Entity::RegisterTableRecords();
    return Model::Logic::GateDataTool::Run(args, std::cout, std::cerr);
}
