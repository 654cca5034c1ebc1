#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Value.h"

namespace cw::playtest {

/// One result. An absent value prints as null, and a table with only a list part as an array.
struct Line {
    std::string id;
    std::vector<std::pair<std::string, Value>> fields;
    std::vector<std::string> faults;
};

/// Prints results to the standard output, one JSON object a line.
class Report {
public:
    void print(const Line& line);
    bool hasFaults() const { return sawFault; }

private:
    bool sawFault = false;
};

}  // namespace cw::playtest
