#pragma once

#include <string>
#include <vector>

namespace cw::pack {

struct PackedImage;

/// The text of script/CompiledResources.
std::string compiledManifest(const std::vector<PackedImage>& images);
/// The text of a language's script/LocalizedCompiledResources, which also names the font and the text modules.
std::string localizedManifest(const std::vector<PackedImage>& images);
/// The text of a language's script/LocalizedExtraResources: the lettered images of our own, which the main manifest
/// leaves out so that its set of images stays the same from pack to pack.
std::string extraLocalizedManifest(const std::vector<PackedImage>& images);

}  // namespace cw::pack
