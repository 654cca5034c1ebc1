#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cw {

class Engine;

/// The studio's web links. A link is named by the global that holds its address, such as "facebookLikeURL", so only
/// configured addresses ever reach the browser.
class Links {
public:
    explicit Links(Engine& owner) : engine(owner) {}

    /// The address with its query. `action` is "like", "up", "cross_sell" or "fbpost", and `id` its subject. Nothing
    /// when the global holds no web address.
    std::optional<std::string> build(std::string_view linkName, std::string_view action, std::string_view id) const;
    /// Returns whether the browser was started.
    bool openInBrowser(std::string_view linkName, std::string_view action, std::string_view id = "");

private:
    std::string languageNumber() const;

    Engine& engine;
};

}  // namespace cw
