#pragma once

#include <string>
#include <string_view>

namespace cw {

class Engine;
class Table;

/// The platform's achievement service, which here lists the reported ids in achievements.log.
class Achievements {
public:
    explicit Achievements(Engine& owner) : engine(owner) {}

    /// Sets the global `achievementIds` to the table of the first platform whose flag is set.
    static void chooseIds(Table& globals);

    /// The platform's id of a trophy such as "TROPHY_1"; any other key comes back as it is.
    std::string getAchievementId(std::string_view key) const;
    /// Reporting a trophy again changes nothing.
    void report(std::string_view key);
    bool isReported(std::string_view key) const;

private:
    std::string path() const;

    Engine& engine;
};

}  // namespace cw
