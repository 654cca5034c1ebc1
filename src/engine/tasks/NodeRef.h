#pragma once

#include <string>

#include "core/Handle.h"

namespace cw {

class GameNode;
class Value;

/// A field that data fills with a node or with a node's name; see `Task::resolve`.
struct NodeRef {
    Handle<GameNode> node;
    std::string name;

    static NodeRef fromValue(const Value& value);
    Value toValue() const;

    bool isGiven() const { return node.identity() || !name.empty(); }
};

}  // namespace cw
