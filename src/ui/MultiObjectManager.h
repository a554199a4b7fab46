#pragma once
// The shared pool of small UI elements.
namespace zn {
class SceneObject;
}

class MultiObjectManager {
public:
    // Fills the pool from the templates under templateParent, once per run.
    static void Load(zn::SceneObject* templateParent);
};
