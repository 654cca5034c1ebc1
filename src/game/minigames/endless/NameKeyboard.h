#pragma once

#include <string>
#include <string_view>

#include "engine/nodes/GameNode.h"

namespace cw {

/// The on-screen keyboard for a high score's name, at the right of the screen. Each key is named "key_" and its
/// character.
class NameKeyboard : public GameNode {
public:
    static constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?&@*$#+-0123456789_. ";

    NameKeyboard(std::size_t maxNameLength, Handler<void(const std::string&)> onNameChanged)
        : maxLength(maxNameLength), onChange(std::move(onNameChanged)) {}
    void init(const Table& desc) override;

protected:
    void layout() override;

private:
    GameNode& addKey(std::size_t place, const std::string& keyName, std::string_view image, Handler<void()> edit);

    std::size_t maxLength;
    Handler<void(const std::string&)> onChange;
    std::string typed;
};

}  // namespace cw
