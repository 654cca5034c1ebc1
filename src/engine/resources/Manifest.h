#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"

namespace cw {

class Table;

/// What a manifest says of an image.
struct ImageRecord {
    struct Frame {
        static Frame fromTable(const Table& entry);

        /// Within the texture.
        Rect texels;
        /// The stored part, in units.
        Rect area;
    };

    static ImageRecord fromTable(const Table& record);
    std::string resourceId() const { return id + ":" + section; }

    std::string id;
    std::string section;
    std::string file;
    /// Which of the section's textures holds the frames.
    int page = 0;
    Vec2 size;
    std::vector<Frame> frames;
};

/// The image records of a manifest as the packer writes it. The compiled one lists thousands, so its text is only
/// sorted by section at first, and a section is parsed when it is asked for.
class Manifest {
public:
    /// By id, without the section.
    using Section = std::map<std::string, ImageRecord, std::less<>>;

    Manifest() = default;
    /// `fileName` is for messages.
    Manifest(std::string_view text, std::string fileName);

    std::vector<std::string> sectionNames() const;
    /// Empty for an unknown name. Malformed records throw a `Fault`.
    const Section& section(std::string_view name);
    const ImageRecord* find(std::string_view id, std::string_view sectionName);

private:
    struct Entry {
        std::string unparsed;
        Section records;
    };

    std::string file;
    std::map<std::string, Entry, std::less<>> sections;
};

}  // namespace cw
