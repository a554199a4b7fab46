#pragma once
// Cascade deletions of drama lines and their choices, for the content tools: a deleted row takes its choices and
// its gate events and conditions with it.
#include <memory>

namespace Model::Entity {
class EDrama;
class EDramaItem;
}  // namespace Model::Entity

namespace Model::Logic {

class LDrama {
public:
    // Deletes the drama row, then each of its choices (with DeleteDaramsItemObj), then its gate events and
    // conditions of kind Drama.
    static void DeleteDaramsObj(const std::shared_ptr<Entity::EDrama>& drama);
    // Deletes the choice row, then its gate events and conditions of kind DramaItem.
    static void DeleteDaramsItemObj(const std::shared_ptr<Entity::EDramaItem>& item);
};

}  // namespace Model::Logic
