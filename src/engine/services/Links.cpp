#include "engine/services/Links.h"

#include <fmt/core.h>

#include "core/Convert.h"
#include "engine/Engine.h"
#include "engine/text/Texts.h"
#include "platform/Platform.h"

namespace cw {
namespace {

/// The web site knows no other desktop that fits better.
constexpr std::string_view platformName = "win";

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string encoded;
    for (const unsigned char c : text) {
        encoded += plain.find(c) != plain.npos ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace

std::optional<std::string> Links::build(std::string_view linkName, std::string_view action, std::string_view id) const {
    const std::string address = engine.globals[linkName].toString();
    if (!linkName.ends_with("URL") || !address.starts_with("https://")) return {};
    const auto setting = [&](std::string_view name) { return percentEncoded(engine.globals[name].toString()); };
    // The game keeps no identifier of the device, so `udid` stays empty.
    return fmt::format("{}{}ac={}&g={}&game={}&id={}&partner={}&pf={}&udid=&mobredir=0", address,
                       address.find('?') == address.npos ? '?' : '&', percentEncoded(action), languageNumber(),
                       setting("onlineGameName"), percentEncoded(id), setting("onlinePartnerName"), platformName);
}

bool Links::openInBrowser(std::string_view linkName, std::string_view action, std::string_view id) {
    const auto url = build(linkName, action, id);
    if (!url) engine.log.fault(fmt::format("'{}' is not a configured link", linkName));
    return url && engine.platform.openUrl(*url);
}

std::string Links::languageNumber() const {
    const Table& numbers = engine.globals["languageId"].table();
    const std::string& code = engine.texts().language();
    // The web site knows Indonesian by its older code, and Japanese and Korean not at all.
    return fieldOf(numbers, code == "id" ? "in" : code, numbers["en"].toString());
}

}  // namespace cw
