#pragma once

#include "core/Value.h"

namespace cw {

class BaseLevel;

/// Which steps the resolution of an actor may take beyond looking a name up.
struct ResolveOptions {
    /// Keywords that stand for other actors.
    const Table* params = nullptr;
    bool allowParse = true;
    bool allowCreate = false;
};

/// Turns a name, a description or an expression text into a node of a level.
///
/// A text is tried as a parameter, as the name of a sprite, as an object of the layout, as a character type, as an
/// expression, and last as the look of a new character. What cannot be resolved comes back as a value.
class ActorResolver {
public:
    ActorResolver(BaseLevel& room, const ResolveOptions& allowed) : level(room), options(allowed) {}

    Value resolve(const Value& actor) const;

private:
    Value resolveText(const std::string& text) const;
    Value resolveRecord(const Value& record) const;
    Value newCharacter(const std::string& traits) const;

    BaseLevel& level;
    ResolveOptions options;
};

}  // namespace cw
