#pragma once

#include <string_view>

namespace cw::playtest {

/// The level description of "fixture", a small room of its own in which the tests play and the `fixture` screen is
/// filmed. A counter stands between the heroine and the jar. On a 4:3 screen, room units are screen units.
inline constexpr std::string_view fixtureRoom = R"(
    levelDesc.section = "ward"
    levelDesc.walkable = {{0, 600, 2048, 936}}
    levelDesc.entrances = {{x = -192, y = 1400}}
    levelDesc.exits = {{x = -192, y = 1400}, {x = 2200, y = 1400}}
    levelDesc.heroPos = {x = 400, y = 1000}
    levelDesc.areas = {closeUp = {1024, 768, 1024, 768}}
    levelDesc.patientChances = {room1_normal_male = 100}
    levelDesc.objects = {
        {name = "counter", image = "instrument_trolley", x = 1000, y = 1050, floor = -65,
         footprint = {-175, -100, 350, 100}},
        {name = "jar", image = "button#pill1", x = 1600, y = 900, clickable = true, workPos = {x = 1600, y = 1000},
         workDuration = 1000, workAnimation = "work", workDirection = "up"},
        {name = "chair", class = "Station", image = "chair_sun", x = 400, y = 1350, clickable = true},
        {name = "book", image = "book", x = 700, y = 700, onDemand = true},
    }
)";

}  // namespace cw::playtest
