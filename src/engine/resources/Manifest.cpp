/*
 * Cuts a manifest's text into records by plain search, files them by section and parses a section
 * when it is first asked for. `find` goes through `section`, so a lookup may parse and may throw.
 * Records lie in map nodes, so a pointer to one holds until its manifest is replaced or destroyed.
 */
#include "engine/resources/Manifest.h"

#include <cstring>
#include <utility>

#include "core/Convert.h"
#include "core/TableReader.h"

namespace cw {
namespace {

constexpr std::string_view recordStart = "\t{\n";
// The single tab matters: the closing brace of a more deeply indented table does not match.
constexpr std::string_view recordEnd = "\n\t},\n";
constexpr std::string_view sectionField = "sections = \"";

/// The text from the first `mark` on; empty when there is none.
std::string_view from(std::string_view text, std::string_view mark) {
    if (text.empty()) return text;
    const auto* found = static_cast<const char*>(memmem(text.data(), text.size(), mark.data(), mark.size()));
    return text.substr(found ? found - text.data() : text.size());
}

}  // namespace

ImageRecord::Frame ImageRecord::Frame::fromTable(const Table& entry) {
    const auto number = [&](std::string_view key) { return fieldOf<double>(entry, key); };
    return {.texels = {number("x"), number("y"), number("w"), number("h")},
            .area = {fieldOf(entry, "rx", 0.0), fieldOf(entry, "ry", 0.0), number("sw"), number("sh")}};
}

ImageRecord ImageRecord::fromTable(const Table& record) {
    ImageRecord image{.id = fieldOf<std::string>(record, "id"),
                      .section = fieldOf<std::string>(record, "sections"),
                      .file = fieldOf<std::string>(record, "file"),
                      .page = fieldOf(record, "page", 0),
                      .frames = fieldOf<std::vector<Frame>>(record, "f")};
    // Must come before `front()`, and it keeps the count that `Image::frame` divides by above
    // zero.
    require(!image.frames.empty(), "Image '" + image.resourceId() + "' has no frames");
    const Rect& first = image.frames.front().area;
    // A record without `w` or `h` takes that side from its first frame.
    image.size = {fieldOf(record, "w", first.width), fieldOf(record, "h", first.height)};
    return image;
}

Manifest::Manifest(std::string_view text, std::string fileName) : file(std::move(fileName)) {
    for (text = from(text, recordStart); !text.empty(); text = from(text, recordStart)) {
        const std::string_view field = from(text, sectionField), rest = from(field, recordEnd);
        require(!rest.empty(), file + " ends within a record");
        const std::string_view name = field.substr(sectionField.size());
        // `rest` is the tail of `text`, so the difference in size is where the end mark begins:
        // with 100 characters left and a `rest` of 30, the record is 70 + 5 long.
        const std::size_t length = text.size() - rest.size() + recordEnd.size();
        sections[std::string(name.substr(0, name.find('"')))].unparsed += text.substr(0, length);
        text.remove_prefix(length);
    }
}

std::vector<std::string> Manifest::sectionNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : sections) names.push_back(name);
    return names;
}

const Manifest::Section& Manifest::section(std::string_view name) {
    static const Section none;
    const auto found = sections.find(name);
    if (found == sections.end()) return none;
    Entry& entry = found->second;
    if (entry.unparsed.empty()) return entry.records;

    Table scope;
    // Each piece ends in a comma, so the joined pieces form one list. The text is taken out before
    // it is parsed, so a section is parsed once at most, even when that throws.
    const Value list = readTableText("return {" + std::exchange(entry.unparsed, {}) + "}", file, scope);
    for (const Value& item : list.table().list()) {
        ImageRecord record = ImageRecord::fromTable(item.table());
        // Of two records with the same id, the first stays.
        entry.records.emplace(std::string(record.id), std::move(record));
    }
    return entry.records;
}

const ImageRecord* Manifest::find(std::string_view id, std::string_view sectionName) {
    const Section& records = section(sectionName);
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

}  // namespace cw
