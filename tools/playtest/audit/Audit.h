#pragma once

#include <set>
#include <string>
#include <vector>

#include "playtest/Options.h"
#include "playtest/Report.h"

namespace cw {
class Game;
}

namespace cw::playtest {

/// A text that stands somewhere in the data modules.
struct DataString {
    std::string text;
    /// The field that holds it, or the list that holds it; empty for none.
    std::string key;
    /// The table that has that field.
    TablePtr owner;
    /// The `section` of the nearest table round it that has one.
    std::string section;
    /// For people: the module, and the way to the text.
    std::string place;
};

/// Reads every data module but the manifests and the language packs into the game's globals. One that cannot be read
/// is a fault in the game's log.
std::vector<DataString> collectDataStrings(Game& game);

/// What a check works with.
class Audit {
public:
    Audit(const Options& runOptions, Game& auditedGame, Report& output)
        : options(runOptions), game(auditedGame), strings(collectDataStrings(game)), report(output) {}

    /// Prints a line, unless this id has had one of this kind.
    void flag(const std::string& kind, const std::string& id, const std::string& fault) {
        if (flagged.emplace(kind, id).second) report.print({id, {{"kind", kind}}, {fault}});
    }

    const Options& options;
    /// Speaks English at the start of every check.
    Game& game;
    const std::vector<DataString> strings;

private:
    Report& report;
    std::set<std::pair<std::string, std::string>> flagged;
};

void checkKeys(Audit& audit);
void checkImages(Audit& audit);
/// The looks, poses and faces, and the cut-outs they are made of.
void checkPeople(Audit& audit);
void checkSounds(Audit& audit);
void checkStyles(Audit& audit);
void checkTextKeys(Audit& audit);
/// The glyphs of every pack, and the keys and placeholders that a pack lacks.
void checkLanguagePacks(Audit& audit);
/// The labels of every screen, in every language; `--lang` narrows that to one other than English.
void checkScreens(Audit& audit);

}  // namespace cw::playtest
