#pragma once
// How strong the graphics device is: a table of known cards with a level from 1 (weakest) to 4 (strongest), by
// the name their driver reports, exactly as it reports it.
#include <string>
#include <string_view>
#include <vector>

class GraphicsCard {
public:
    GraphicsCard(std::string name, int level) : Name(std::move(name)), Level(level) {}
    std::string Name;
    int Level = 1;
};

class GraphicsCardDistinguish {
public:
    // The known cards with their levels, in a fixed order; made on first use.
    static const std::vector<GraphicsCard>& GraphicsCardList();
    // The level of the current graphics device.
    static int GetLevel();
    // The level of a device by its name: the first card of that exact name, else by its memory: 1 below 2000 MB,
    // 4 from there.
    static int LevelOf(std::string_view deviceName, int memoryMB);
};
