#pragma once

#include <ogg/ogg.h>

#include <string>
#include <vector>

namespace cw::pack {

/// A page of one stream of an Ogg file, with its place among the pages of the others.
struct OggPage {
    /// All streams open before any goes on with its headers, and all headers come before the data.
    enum class Role { Opening, Header, Data };

    OggPage(const ogg_page& page, double endSeconds);

    std::string bytes;
    Role role;
    /// The time at which its contents end; 0 for headers.
    double seconds;
};

/// The pages of an Ogg Vorbis file.
std::vector<OggPage> vorbisPages(std::string_view file);
/// One file that plays all the streams side by side.
std::string interleave(std::vector<OggPage> pages);

}  // namespace cw::pack
