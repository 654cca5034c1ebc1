#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Table.h"
#include "game/characters/rig/Appearance.h"
#include "game/characters/rig/Look.h"
#include "game/characters/rig/Pose.h"

namespace cw {

class Engine;

/// The looks, faces, poses and appearances that all people share; see `Game::rig`. It reads script/people and
/// script/poses. A bad record is reported as a fault and left out.
class RigLibrary {
public:
    /// The pieces that every body has.
    struct BodyParts {
        Cutout joint, bone, neck, ear, nose;
    };
    /// A pose, and the way its name or its record makes it face.
    struct FoundPose {
        const Pose* pose = nullptr;
        std::optional<Direction> facing;
    };

    explicit RigLibrary(Engine& owner);
    RigLibrary(const RigLibrary&) = delete;

    /// These give null for an unknown name.
    FoundPose findPose(std::string_view name) const;
    const Face* findFace(std::string_view name) const;
    /// An appearance may have a form of its own for one look.
    const Appearance* findAppearance(std::string_view name, std::string_view lookId = {}) const;
    /// The one that a look never takes off, such as a sling.
    const Appearance* findLastingAppearance(std::string_view lookId) const;

    /// The left arm of somebody who carries a tray.
    const Stance::Arm& trayArm() const { return poses.at("tray").base.arms[Stance::left]; }

    bool hasLook(std::string_view id) const { return people.has(id); }
    /// A look with appearances put on in their order. An unknown or bad one is a fault, and gives the default look.
    Look dress(std::string_view id, std::span<const Appearance* const> worn = {}) const;

    std::vector<std::string> lookIds() const;
    std::vector<std::string> poseNames() const;
    std::vector<std::string> faceNames() const;
    std::vector<std::string> appearanceNames() const;

    const BodyParts body;

private:
    Table readRecords(const std::vector<std::string>& modules) const;
    const Pose& readPose(const std::string& name, const Table& records, int depth = 0);
    Appearance readAppearance(const Table& record) const;

    Engine& engine;
    Table builds;
    Table people;
    Faces faces;
    std::map<std::string, Pose, std::less<>> poses;
    std::map<std::string, Appearance, std::less<>> appearances;
};

}  // namespace cw
