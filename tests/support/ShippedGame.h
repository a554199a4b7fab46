#pragma once
// Tests that drive the shipped game: its content folder, every component registered, the scene the program
// starts in, and a new game entering a gate as the opening does.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/input/Input.h"

namespace zn {
class SceneObject;
}

namespace zn::test {

class LogWatch;

// A user folder of the test's own (saves, settings), removed when the test ends.
// Points the game's user paths (settings, archives, pictures) at `dir`.
void UseUserFolder(const std::filesystem::path& dir);

class UserFolder {
public:
    UserFolder();
    ~UserFolder();
    UserFolder(const UserFolder&) = delete;
    const std::filesystem::path& Path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Points the engine at the shipped content and registers the game's components.
void UseShippedContent();
// UseShippedContent, then the loading scene the program starts in, stepped `frames` frames.
bool LoadShippedMainScene(int frames = 2);
// From the loading scene: waits for the title, starts a new game and enters `gate`; true once the gate's scene
// is current, the heroine is in it and the cover has gone.
bool EnterGateAsNewGame(const std::string& gate);

// Steps frames until `done` holds, at most `frames` of them.
bool RunUntil(const std::function<bool()>& done, int frames);
// Presses and releases a key over one frame, then steps `framesAfter` frames.
void Tap(zn::Key key, int framesAfter);
// One finger tap in the middle of the object's screen rectangle, down and up on two frames.
void TapObject(zn::SceneObject& obj);
// Walks her right until the item box offers the item named `item`, at most `frames` frames, then takes it.
bool WalkToAndTake(const std::string& item, int frames = 600);
// The name of the page on top of the page stack, empty when none is open.
std::string TopPage();

}  // namespace zn::test
