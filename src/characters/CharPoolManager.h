#pragma once
// The pool of character objects. The gate layer takes its monsters, bosses and townsfolk from here and gives them
// back instead of destroying them. Returning a character strips it to its body: the kept kinds below stay, every
// other script component goes (the gate layer adds the behaviour components again on the next take). Two
// further resets serve a dying NPC and the dying heroine.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "utility/ObjectPoolManager.h"

namespace zn {
class Component;
class SceneObject;
}  // namespace zn
class GateController;

class CharPoolManager {
public:
    static inline std::string CharPoolName = "CharPoolManager";
    static inline int CharPoolSize = 4;
    static inline ObjectPoolManager CharsPool;

    // Which reset keeps a component: the sensors (wall, landing, climb, head and the overlap sensor), spring bones
    // and body parts stay always; the controller, skill controller, status holder and animation-event receivers
    // also stay while a character dies; attack areas and the material controller stay only for a dying NPC.
    enum class Keep { DestroyChar, PreparingToDestroy2, ClearScripts };
    static bool IsKept(const zn::Component& component, Keep keep);

    // Builds the character pools of a gate from its "CharResourcePool" child.
    static void LoadGateCharToPool(GateController& gateController);
    // A character of the template, ready to run; null when there is no such pool.
    static zn::Ref<zn::SceneObject> CreateChar(std::string_view name);
    // Resets a character and parks it; nothing for one already parked.
    static void DestroyChar(const zn::Ref<zn::SceneObject>& charObj);
    // Parks every character in play.
    static void DestroyAll();
    static void PreparingToDestroy(const zn::Ref<zn::SceneObject>& charObj);
    // The reset of a non-player character that begins to die: it keeps what plays its death.
    static void PreparingToDestroy2(const zn::Ref<zn::SceneObject>& charObj);
    // The reset of the heroine when she begins to die.
    static void ClearScripts(const zn::Ref<zn::SceneObject>& charObj);
};
