/*
 * Turns script records into a Look, with its cutouts and colours found, and into the Build that it
 * stands on. Look::read takes one person's record and picks the build by name out of a second
 * table. Some colours are handed down from piece to piece, so the order of the reads matters.
 */
#include "game/characters/rig/Look.h"

#include "core/Convert.h"

namespace cw {

namespace {

/// A piece is given as "name" or as {"name", colour}; false takes it off.
Value nameOf(const Value& piece) {
    return piece.isTable() ? piece.table().at(1) : piece;
}

Color colorOf(const Value& piece, const Color& fallback) {
    return piece.isTable() && piece.table().at(2).isTrue() ? toColor(piece.table().at(2)) : fallback;
}

Look::Cloth readCloth(const Value& cloth, const Color& fallback) {
    // Here nil or false means long cloth in the fallback colour, not bare limbs; those have to be
    // asked for with "none".
    return {cloth.isTrue() ? fromValue<Cover>(nameOf(cloth)) : Cover::Long, colorOf(cloth, fallback)};
}

}  // namespace

Build Build::fromTable(const Table& record) {
    Build build;
    readField(record, "legs", build.legs);
    readField(record, "torso", build.torso);
    readField(record, "width", build.width);
    readField(record, "limbs", build.limbs);
    readField(record, "head", build.head);
    readField(record, "stoop", build.stoop);
    return build;
}

Look Look::read(const Table& record, const Table& builds, Resources& resources) {
    const auto piece = [&](std::string_view kind, const Color& fallback = {}) {
        const Value& value = record[kind];
        // An absent piece still carries the fallback colour, beside an empty cutout.
        if (!value.isTrue()) return Piece{{}, fallback};
        return Piece{{resources, kind, nameOf(value).string()}, colorOf(value, fallback)};
    };

    Look look;
    look.build = fieldOf<Build>(builds, fieldOf<std::string>(record, "build", "normal"));
    look.skin = fieldOf<Color>(record, "skin");
    look.hasLashes = fieldOf<std::string>(record, "gender") == "female";
    look.hasBushyBrows = fieldOf(record, "bushyBrows", false);
    look.head = {resources, "head", fieldOf<std::string>(record, "head", "round")};
    look.hair = piece("hair");
    // Tail and beard take the hair's colour unless they name their own, so the hair must be read
    // first.
    look.tail = piece("tail", look.hair.color);
    look.beard = piece("beard", look.hair.color);
    look.marks = piece("marks");
    look.mask = piece("mask");
    look.glasses = piece("glasses");
    look.hat = piece("hat");
    look.top = piece("top");
    look.skirt = piece("skirt", look.top.color);
    look.coat = piece("coat");
    look.neckwear = piece("neckwear");
    look.shoes = piece("shoes");
    // Needs coat and top to be read already: sleeves match the coat where there is one, otherwise
    // the top.
    look.sleeves = readCloth(record["sleeves"], look.coat.cutout ? look.coat.color : look.top.color);
    look.legs = readCloth(record["legs"], look.top.color);
    return look;
}

}  // namespace cw
