/*
 * Rates the graphics card from 1 to 4, with 4 the strongest. GetLevel asks the device for its name
 * and memory and passes both to LevelOf, which searches a fixed table by name and falls back to
 * the memory size when no row matches. LevelOf takes its input as arguments, so a rating can be
 * worked out for any name and size without that device being present.
 */
#include "platform/GraphicsCardDistinguish.h"

#include "engine/io/Device.h"

namespace {

// A device missing from the table is judged by its memory.
constexpr int kStrongMemoryMB = 2000;

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept. Each name stands in it once, so the order of the rows does not affect the result;
// the level comments only group them.
const std::vector<GraphicsCard>& GraphicsCardDistinguish::GraphicsCardList() {
    // Names as the drivers report them: letter case and wording count, "Radeon RX 590 Series" comes without its
    // maker and "AMD Radeon(TM) RX Vega 10 Graphics" with its mark.
    static const std::vector<GraphicsCard> cards{
        // Level 4.
        {"Radeon RX 590 Series", 4},
        {"NVIDIA GeForce RTX 2080 Ti", 4},
        {"NVIDIA GeForce RTX 2080", 4},
        {"NVIDIA GeForce RTX 2070", 4},
        {"NVIDIA GeForce RTX 2060", 4},
        {"NVIDIA GeForce GTX 980M", 4},
        {"NVIDIA GeForce GTX 980 Ti", 4},
        {"NVIDIA GeForce GTX 980", 4},
        {"NVIDIA GeForce GTX 970M", 4},
        {"NVIDIA GeForce GTX 970", 4},
        {"NVIDIA GeForce GTX 965M", 4},
        {"NVIDIA GeForce GTX 960M", 4},
        {"NVIDIA GeForce GTX 960", 4},
        {"NVIDIA GeForce GTX 950M", 4},
        {"NVIDIA GeForce GTX 950", 4},
        {"NVIDIA GeForce GTX 860M", 4},
        {"NVIDIA GeForce GTX 850M", 4},
        {"NVIDIA GeForce GTX 770", 4},
        {"NVIDIA GeForce GTX 760", 4},
        {"NVIDIA GeForce GTX 750 Ti", 4},
        {"NVIDIA GeForce GTX 660", 4},
        {"NVIDIA GeForce GTX 650 Ti", 4},
        {"NVIDIA GeForce GTX 650", 4},
        {"NVIDIA GeForce GTX 1660 Ti", 4},
        {"NVIDIA GeForce GTX 1660", 4},
        {"NVIDIA GeForce GTX 1650", 4},
        {"NVIDIA GeForce GTX 1080 Ti", 4},
        {"NVIDIA GeForce GTX 1080", 4},
        {"NVIDIA GeForce GTX 1070 Ti", 4},
        {"NVIDIA GeForce GTX 1070", 4},
        {"NVIDIA GeForce GTX 1060", 4},
        {"NVIDIA GeForce GTX 1050 Ti", 4},
        {"NVIDIA GeForce GTX 1050", 4},
        {"AMD Radeon RX 580", 4},
        {"AMD Radeon RX 570", 4},
        {"AMD Radeon RX 560", 4},
        {"AMD Radeon RX 550", 4},
        {"AMD Radeon RX 480", 4},
        {"AMD Radeon RX 470", 4},
        {"AMD Radeon RX 460", 4},
        {"AMD Radeon R9 390 Series", 4},
        {"AMD Radeon R9 380 Series", 4},
        {"AMD Radeon R7 300 Series", 4},
        {"AMD Radeon HD 8800 Series", 4},
        {"AMD Radeon HD 8500 Series", 4},
        // Level 3.
        {"NVIDIA GeForce GTX 750", 3},
        {"NVIDIA GeForce GT 1030", 3},
        // Level 2.
        {"NVIDIA GeForce MX150", 2},
        {"NVIDIA GeForce MX130", 2},
        {"NVIDIA GeForce GTX 550 Ti", 2},
        {"NVIDIA GeForce GT 740M", 2},
        {"NVIDIA GeForce GT 740", 2},
        {"NVIDIA GeForce GT 730", 2},
        {"NVIDIA GeForce 940MX", 2},
        {"NVIDIA GeForce 940M", 2},
        {"NVIDIA GeForce 920MX", 2},
        {"NVIDIA GeForce 920M", 2},
        {"NVIDIA GeForce 840M", 2},
        // Level 1.
        {"NVIDIA GeForce GTS 450", 1},
        {"NVIDIA GeForce GT 720M", 1},
        {"NVIDIA GeForce GT 710", 1},
        {"NVIDIA GeForce GT 640", 1},
        {"NVIDIA GeForce GT 630", 1},
        {"NVIDIA GeForce GT 610", 1},
        {"NVIDIA GeForce 210", 1},
        {"Intel Valleyview Baytrail", 1},
        {"Intel UHD Graphics 630", 1},
        {"Intel UHD Graphics 620", 1},
        {"Intel Sandy Bridge", 1},
        {"Intel Ivy Bridge", 1},
        {"Intel HD Graphics 630", 1},
        {"Intel HD Graphics 620", 1},
        {"Intel HD Graphics 5500", 1},
        {"Intel HD Graphics 530", 1},
        {"Intel HD Graphics 520", 1},
        {"Intel HD Graphics 4600", 1},
        {"Intel HD Graphics 4400", 1},
        {"Intel HD Graphics 4000", 1},
        {"Intel HD Graphics 3000", 1},
        {"Intel HD Graphics 2000", 1},
        {"Intel HD Graphics", 1},
        {"Intel Haswell", 1},
        {"Intel Cherryview Cherrytrail", 1},
        {"ATI Radeon HD 5450", 1},
        {"AMD Radeon Vega 8 Graphics", 1},
        {"AMD Radeon RX Vega", 1},
        {"AMD Radeon R9 200 Series", 1},
        {"AMD Radeon R7 Graphics", 1},
        {"AMD Radeon R5 M330", 1},
        {"AMD Radeon R5 Graphics", 1},
        {"AMD Radeon R4 Graphics", 1},
        {"AMD Radeon HD 8470D", 1},
        {"AMD Radeon HD 7900 Series", 1},
        {"AMD Radeon HD 7800 Series", 1},
        {"AMD Radeon HD 7700 Series", 1},
        {"AMD Radeon(TM) RX Vega 10 Graphics", 1},
    };
    return cards;
}

// A matching row decides alone and the memory is then ignored: "AMD Radeon RX Vega" gets 1 even
// with 8000 MB.
int GraphicsCardDistinguish::LevelOf(std::string_view deviceName, int memoryMB) {
    for (const GraphicsCard& card : GraphicsCardList())
        if (card.Name == deviceName) return card.Level;
    // Only the two outer levels come from memory: 1999 MB gives 1 and 2000 MB gives 4, while 2 and
    // 3 need a row in the table. A reported size of 0 also gives 1.
    return memoryMB < kStrongMemoryMB ? 1 : 4;
}

// Nothing is kept between calls: each one asks the device again and repeats the search.
int GraphicsCardDistinguish::GetLevel() {
    return LevelOf(zn::Device::GraphicsDeviceName(), zn::Device::GraphicsMemoryMB());
}
