#pragma once
// Questions about the machine the game runs on, and opening a web page in the system's browser.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zn {

class Device {
public:
    // Opens an http or https address in the browser, without a shell. Anything else is refused: false and one
    // log line. The browser is started and not waited for.
    static bool OpenLink(std::string_view url);
    // The program that opens links ("xdg-open" by default, found on the search path).
    static void SetLinkOpener(std::string program);

    // The graphics device as its driver names it; "software" while no window with a context exists.
    static std::string GraphicsDeviceName();
    // Graphics memory in MB when the driver tells it, else 0.
    static int GraphicsMemoryMB();
    // Shader capability in the usual tens: 50 is shader model 5.0; 0 without a window.
    static int GraphicsShaderLevel();
    // Shader level from a driver's version text ("OpenGL ES 3.2 Mesa ..." -> 50).
    static int ShaderLevelOf(std::string_view glVersion);

    static int SystemMemoryMB();

    // The graphics device that the three questions above describe instead of the real one, for trying the game's
    // choices on another machine's card; none gives the real device back.
    struct GraphicsInfo {
        std::string name;
        int memoryMB = 0;
        int shaderLevel = 0;
    };
    static void PretendGraphics(std::optional<GraphicsInfo> device);

    // The rendering quality the game asked for: 0 the fastest up to 5 the finest; 0 until the game sets one.
    static int QualityLevel();
    static void SetQualityLevel(int level);

    // Names of the connected gamepads, when the joystick part of the input layer is running; else none.
    static std::vector<std::string> GamepadNames();

    // The system's language as the game's code: "en", "ja", "zh_CN", "zh_TW", ... ("en" when unset or "C").
    static std::string SystemLanguage();
    // The same for one locale text: "ja_JP.UTF-8" -> "ja".
    static std::string LanguageOf(std::string_view locale);
};

}  // namespace zn
