/*
 * Loads the records that all figures share, once, in the constructor, and then answers lookups by
 * name. The order of loading matters: poses use the faces, and appearances use both. Poses are
 * finished when loaded, while looks and builds stay raw tables, because dress lays the fields of
 * worn appearances over a look before it is read.
 */
#include "game/characters/rig/RigLibrary.h"

#include "core/Convert.h"
#include "engine/Engine.h"
#include "engine/Modules.h"

namespace cw {

namespace {

// Bounds the recursion in readPose, so that a circle of "from" fields ends in a fault.
constexpr int maxInheritanceDepth = 16;

template <class Map>
auto* findIn(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
std::vector<std::string> namesIn(const Map& map) {
    std::vector<std::string> names;
    // Going through Value lets this serve maps with string keys as well as the fields of a Table.
    for (const auto& entry : map) names.push_back(Value(entry.first).string());
    return names;
}

/// Calls `read(name, record)` for each record; a fault is reported under the record's name.
template <class Read>
void readEach(Log& log, const std::string& kind, const Table& records, Read read) {
    for (const auto& [name, record] : records.fields()) {
        // The try stands inside the loop so that one bad record does not keep the rest from
        // loading. Only a Fault is caught.
        try {
            read(name.string(), record.table());
        } catch (const Fault& fault) {
            log.fault(kind + " '" + name.toString() + "': " + fault.what());
        }
    }
}

// Replaces whole values: a table in `fields` takes the place of the old one and is not merged with
// it.
void layOver(Table& target, const Table& fields) {
    for (const auto& [key, value] : fields.fields()) target.set(key, value);
}

RigLibrary::BodyParts findBodyParts(Resources& resources) {
    const auto part = [&](std::string_view name) { return Cutout(resources, "body", name); };
    return {part("joint"), part("bone"), part("neck"), part("ear"), part("nose")};
}

}  // namespace

// The body parts come from `owner` because `body` is declared before `engine` and so is
// initialised first.
RigLibrary::RigLibrary(Engine& owner) : body(findBodyParts(owner.resources())), engine(owner) {
    builds = readRecords({"script/people/builds"});
    people = readRecords(engine.modules().list("script/people/looks"));
    readEach(engine.log, "Face", readRecords({"script/people/faces"}),
             [&](const std::string& name, const Table& record) {
                 faces.emplace(name, Face::read(record, engine.resources()));
             });
    const Table poseRecords = readRecords(engine.modules().list("script/poses"));
    readEach(engine.log, "Pose", poseRecords,
             [&](const std::string& name, const Table&) { readPose(name, poseRecords); });
    // This waits until all poses are in, since a partner's pose may be read later than the pose
    // that names it. A pose with an unknown partner is reported but stays in the library.
    for (const auto& [name, pose] : poses) {
        if (pose.partner && !(hasLook(pose.partner->look) && poses.contains(pose.partner->pose))) {
            engine.log.fault("Pose '" + name + "': its partner's look or pose is unknown");
        }
    }
    // Comes before the appearances because readAppearance fetches "stand" with at(), as trayArm
    // does with "tray".
    require(poses.contains("stand") && poses.contains("tray"), "People need the poses 'stand' and 'tray'");
    readEach(engine.log, "Appearance", readRecords({"script/people/appearances"}),
             [&](const std::string& name, const Table& record) { appearances.emplace(name, readAppearance(record)); });
}

Table RigLibrary::readRecords(const std::vector<std::string>& modules) const {
    Table palette;
    // The modules are all run with this one palette table, so they can name its colours.
    engine.modules().dofile("script/people/Palette", palette);
    Table records;
    for (const std::string& path : modules) {
        const Value module = engine.modules().dofile(path, palette);
        for (const auto& [name, record] : module.table().fields()) {
            // The later definition wins, after the fault is logged.
            if (records.has(name.string())) engine.log.fault(path + " defines '" + name.string() + "' again");
            records.set(name, record);
        }
    }
    return records;
}

// Reads a pose after the one it comes from, whatever their order in the records. Known poses are
// returned at once, so a parent that was read for its child is not read again when its own turn
// comes. The reference stays good while others are added, since a std::map does not move its
// entries.
const Pose& RigLibrary::readPose(const std::string& name, const Table& records, int depth) {
    if (const Pose* known = findIn(poses, name)) return *known;
    require(records.has(name), "Unknown pose: " + name);
    // The pose asked for has depth 0, so it may have up to 15 unread ancestors; a longer chain is
    // refused even if it is no circle.
    require(depth < maxInheritanceDepth, "The pose comes from itself");

    const Table& record = records[name].table();
    Pose pose;
    // "stand" is the root of all poses. Without this test it would fall back on itself as its own
    // parent.
    if (name != "stand") pose = readPose(fieldOf<std::string>(record, "from", "stand"), records, depth + 1);
    pose.read(record, engine.resources(), faces);
    return poses.emplace(name, std::move(pose)).first->second;
}

Appearance RigLibrary::readAppearance(const Table& record) const {
    // Starts from the standing pose, so an arm that the record describes in part has the rest
    // filled in. The face is cleared first; otherwise an appearance that names none would pass on
    // the face of "stand".
    Stance held = poses.at("stand").base;
    held.face = nullptr;
    held.read(record, engine.resources(), faces);

    Appearance appearance{.wear = fieldOf<TablePtr>(record, "wear"), .face = held.face};
    // Only arms that the record mentions are taken over; the values that `held` has from "stand"
    // must not count as part of the appearance.
    if (record.has("hands") || record.has("left")) appearance.arms[Stance::left] = held.arms[Stance::left];
    if (record.has("hands") || record.has("right")) appearance.arms[Stance::right] = held.arms[Stance::right];
    readField(record, "loose", appearance.isLoose);
    readField(record, "poses", appearance.poses);
    // Checked through findPose, so the pose to show may carry a direction at its end.
    for (const auto& [usual, shown] : appearance.poses) require(findPose(shown).pose, "Unknown pose: " + shown);
    return appearance;
}

RigLibrary::FoundPose RigLibrary::findPose(std::string_view name) const {
    // The full name is tried first, so a pose whose own name ends like a direction is still found.
    if (const Pose* pose = findIn(poses, name)) return {pose, pose->facing};
    // Splits at the last underscore: for a direction called d, "a_b_d" finds the pose "a_b" facing
    // d, whatever facing its record gives.
    const std::size_t split = name.rfind('_');
    if (split == std::string_view::npos) return {};
    const auto facings = enumNames(Direction());
    for (std::size_t i = 0; i < facings.size(); ++i) {
        // The index serves as the Direction, so enumNames must list the names in the order of the
        // enumerators. If the first part is unknown, the result has a facing but a null pose, so
        // callers must test the pose.
        if (name.substr(split + 1) == facings[i]) return {findIn(poses, name.substr(0, split)), Direction(i)};
    }
    return {};
}

const Face* RigLibrary::findFace(std::string_view name) const {
    return findIn(faces, name);
}

const Appearance* RigLibrary::findAppearance(std::string_view name, std::string_view lookId) const {
    // The form for one look is stored under "look.name" and goes before the general one.
    const Appearance* own = findIn(appearances, std::string(lookId) + "." + std::string(name));
    return own ? own : findIn(appearances, name);
}

const Appearance* RigLibrary::findLastingAppearance(std::string_view lookId) const {
    return hasLook(lookId) ? findAppearance(fieldOf<std::string>(people[lookId].table(), "appearance")) : nullptr;
}

Look RigLibrary::dress(std::string_view id, std::span<const Appearance* const> worn) const {
    try {
        require(hasLook(id), "There is no such look");
        Table record = people[id].table();
        // Later appearances win over earlier ones where both set a field. The pointers in `worn`
        // must not be null.
        for (const Appearance* appearance : worn) {
            if (appearance->wear) layOver(record, *appearance->wear);
        }
        return Look::read(record, builds, engine.resources());
    } catch (const Fault& fault) {
        engine.log.fault("Look '" + std::string(id) + "': " + fault.what());
        // This stands outside the try, so a fault in the default look itself goes on to the
        // caller.
        return Look::read(people["default"].table(), builds, engine.resources());
    }
}

std::vector<std::string> RigLibrary::lookIds() const {
    return namesIn(people.fields());
}

std::vector<std::string> RigLibrary::poseNames() const {
    return namesIn(poses);
}

std::vector<std::string> RigLibrary::faceNames() const {
    return namesIn(faces);
}

std::vector<std::string> RigLibrary::appearanceNames() const {
    return namesIn(appearances);
}

}  // namespace cw
