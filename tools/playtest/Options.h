#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace cw::playtest {

/// A wrong id or option. It ends the program with one line and exit code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PlayerKind { Expert, Casual, Idle, Monkey };

/// What the command line asks for.
struct Options {
    bool hasFlag(const std::string& name) const { return flags.contains(name); }
    std::optional<int> number(const std::string& name) const;
    /// Whether `all` stands in place of an id.
    bool runsAll() const { return !arguments.empty() && arguments.back() == "all"; }
    /// The ids that the last argument selects from the known ones. `kind` names them in the `UsageError`.
    std::vector<std::string> selectIds(const std::vector<std::string>& known, const std::string& kind) const;

    /// The words after the command's name.
    std::vector<std::string> arguments;
    /// The command's own options, by their names with the dashes.
    std::set<std::string> flags;
    std::map<std::string, int> numbers;

    PlayerKind player = PlayerKind::Expert;
    std::uint64_t seed = 1;
    double frameMs = 16;
    std::string language = "en";
    /// In pixels.
    int width = 1280;
    int height = 720;
    /// Empty for a fresh temporary folder in each run.
    std::string saveDir;

    /// Gives the run a real renderer even when it takes no pictures.
    bool rendersPictures = false;
    /// Plays in a window on the display, as the game does; the size is the game's own.
    bool inWindow = false;
    std::string shotFile;
    /// Where absent, the shot is of the run's last frame.
    std::optional<double> shotAtMs;
    std::string filmDir;
    double filmEveryMs = 500;
    /// The stretch of the run that the film covers, in ms.
    double filmFromMs = 0;
    double filmUntilMs = std::numeric_limits<double>::infinity();
};

}  // namespace cw::playtest
