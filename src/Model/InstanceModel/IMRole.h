#pragma once
// The saved record of one character. This part holds the level that item and attribute values read; the rest of
// the record comes with its own part.
namespace Model::InstanceModel {

class IMRole {
public:
    int Level = 0;
};

}  // namespace Model::InstanceModel
