#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace cw {

/// The best runs of the endless mode, as "secretscores.dat" keeps them.
class HighScores {
public:
    struct Entry {
        std::string name;
        /// Absent only in a file that was written by hand.
        std::optional<int> score;
        std::optional<int> games;
    };

    /// Reads the file in that folder. It is the player's to edit, so it is only parsed, and whatever makes no sense in
    /// it is passed over; the first line that cannot be read is logged, and a file with such lines is set aside.
    HighScores(const std::string& saveDir, std::size_t maxEntries, std::size_t maxNameLength, Log& log);

    /// Gives the entry's place in the table, or nothing when it is not good enough. An equal score stays ahead of it.
    std::optional<std::size_t> add(Entry entry);
    void rename(std::size_t place, std::string name) { list[place].name = std::move(name); }
    /// Logs a failure.
    WriteError save(Log& log) const;

    /// Best first.
    const std::vector<Entry>& entries() const { return list; }

private:
    std::string path;
    std::size_t capacity;
    std::vector<Entry> list;
};

}  // namespace cw
