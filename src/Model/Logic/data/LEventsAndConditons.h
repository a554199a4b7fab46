#pragma once
// Authoring helpers that delete the condition and event rows of one owner. They rest on the secondary indexes
// by owner kind and owner ID.
namespace Model::Logic {

enum class ModelType : int;
enum class GateModelType : int;

class LEventsAndConditons {
public:
    static void DeleteConditons(ModelType modeType, int ownerID);
    static void DeleteEvents(ModelType modeType, int ownerID);
};

class LGateEventsAndConditons {
public:
    static void DeleteConditons(GateModelType modeType, int ownerID);
    static void DeleteEvents(GateModelType modeType, int ownerID);
};

}  // namespace Model::Logic
