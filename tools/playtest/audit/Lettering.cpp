/*
 * Checks whether every text can be shown in every language, in two passes. The first switches the
 * audited game from pack to pack, looks for characters without a glyph and compares each pack with
 * the English texts. The second starts separate runs on a narrow screen, lets each screen settle
 * and measures its labels, then does the same for the dialogs and cards that change from day to
 * day. What they find goes through `Audit::flag`, which drops a repeated pair of kind and id, so
 * the choice of id decides which faults are merged.
 */
#include <fmt/core.h>

#include "core/Utf8.h"
#include "engine/Modules.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/challenges/ChallengeManager.h"
#include "game/level/GameLevel.h"
#include "game/screens/GameplayUnlockedDialog.h"
#include "game/screens/LevelScene.h"
#include "game/screens/LevelStartDialog.h"
#include "playtest/PlayRun.h"
#include "playtest/audit/Audit.h"
#include "playtest/commands/LevelCommand.h"
#include "playtest/screens/Screens.h"

namespace cw::playtest {
namespace {

constexpr double settleMs = 1500;
constexpr double coarseFrameMs = 100;

// The id is the character alone, so one that many texts use is printed once, with the place that
// met it first. It has at least four hex digits: "é" gives U+00E9.
void flagGlyphs(Audit& audit, const std::u32string& missing, const std::string& place) {
    for (const char32_t character : missing) {
        audit.flag("glyph", fmt::format("U+{:04X}", std::uint32_t{character}),
                   fmt::format("No font has \"{}\" ({})", encodeUtf8({&character, 1}), place));
    }
}

// Counts only "%s": "%s of %s" gives 2, while a "%d" adds nothing.
int placeholdersIn(std::string_view text) {
    int count = 0;
    for (std::size_t at = text.find("%s"); at != text.npos; at = text.find("%s", at + 1)) ++count;
    return count;
}

// Leaves the game in the pack's language, so the caller has to switch it back.
void checkPack(Audit& audit, const std::string& language, const Table& english) {
    Game& game = audit.game;
    game.texts().setLanguage(language);
    for (const auto& [key, text] : game.globals["texts"].table().fields()) {
        flagGlyphs(audit, game.fonts().missingGlyphs(text.toString()), language + ": " + key.toString());
    }
    // Goes by the English keys, so a key that only the pack has is no fault here, though the loop
    // above has checked its glyphs.
    for (const auto& entry : english.fields()) {
        const std::string key = entry.first.toString();
        const std::string id = language + "/" + key;
        if (!game.texts().hasText(key)) {
            audit.flag("text", id, fmt::format("The pack \"{}\" lacks \"{}\"", language, key));
        } else if (placeholdersIn(game.globals["texts"][key].toString()) != placeholdersIn(entry.second.toString())) {
            audit.flag("placeholder", id, "Its placeholders are not those of the English text");
        }
    }
}

/// The narrowest screen leaves texts the least room.
Options narrowScreenIn(const std::string& language) {
    return {.frameMs = coarseFrameMs, .language = language, .width = 1024, .height = 768};
}

// A label fails if it overflows its own place or is wider than the whole screen. The fault's id
// prefers the text id and falls back on the text itself, for labels that code fills in directly.
void checkLabels(Audit& audit, GameNode& root, const std::string& place) {
    root.forEachDescendant<Label>([&](const Label& label) {
        flagGlyphs(audit, label.missingGlyphs(), place);
        if (!label.overflows() && label.screenBounds().width <= root.engine().getUnitWidth()) return;
        audit.flag("overflow", place + "/" + (label.textId().empty() ? label.text() : label.textId()),
                   fmt::format("\"{}\" does not fit its place", label.text()));
    });
}

// Labels are measured only after the run has gone on for `settleMs`. With no current scene there
// is nothing to measure, but the faults in the log are still passed on. Their id is the fault's
// own text, so one that turns up on several screens is printed for the first only.
void checkScreen(Audit& audit, const std::string& screen, const std::string& language) {
    PlayRun playRun(narrowScreenIn(language), screen);
    Game& game = playRun.game;
    openScreen(game, screen);
    playRun.run(settleMs);

    const std::string place = language + "/" + screen;
    if (Scene* scene = game.scenes().current()) checkLabels(audit, *scene, place);
    for (const std::string& fault : game.log.faults()) audit.flag("screen", fault, place + ": " + fault);
}

/// The places that show another text on every day: the start dialog, the challenge's card and the unlock dialog.
void checkDays(Audit& audit, const std::string& language) {
    // A single shift serves for all the days, since the dialogs take the day or the feature as an
    // argument.
    PlayRun playRun(narrowScreenIn(language), "days");
    Game& game = playRun.game;
    GameLevel& level = startShift(playRun, "ward_1");
    Scene& scene = level.levelScene();
    // Each dialog is removed once measured, so that they do not pile up over the scene.
    const auto checkDialog = [&](Dialog& dialog) {
        checkLabels(audit, dialog, language + "/" + dialog.name);
        dialog.remove();
    };
    for (const LevelId& day : LevelId::all(game.globals)) {
        checkDialog(LevelStartDialog::open(level, day));
        const auto challenge = ChallengeManager::challengeOf(game, day);
        if (!challenge) continue;
        Label& task = scene.child<Label>("challengeTask");
        task.setText(challenge->description(game.texts()));
        // Starts from the parent of the task's label, so the labels beside it are measured with
        // the new text in place.
        checkLabels(audit, *task.parent(), language + "/challenge");
    }
    level.introductions.forEach([&](const Value& feature, const Value&) {
        checkDialog(GameplayUnlockedDialog::open(scene, Introduction::of(level.introductions, feature.string())));
    });
    for (const std::string& fault : game.log.faults()) audit.flag("screen", fault, language + ": " + fault);
}

}  // namespace

void checkLanguagePacks(Audit& audit) {
    // Taken before the loop, because `checkPack` changes the language and then reads the pack's
    // texts from this same global.
    const Table english = audit.game.globals["texts"].table();
    for (const std::string_view language : Modules::languages()) checkPack(audit, std::string(language), english);
    // Later checks count on English.
    audit.game.texts().setLanguage("en");
}

void checkScreens(Audit& audit) {
    if (audit.options.hasFlag("--no-screens")) return;
    for (const std::string_view code : Modules::languages()) {
        const std::string language(code);
        if (audit.options.language != "en" && audit.options.language != language) continue;
        for (const std::string& screen : screenNames(audit.game)) checkScreen(audit, screen, language);
        checkDays(audit, language);
    }
}

}  // namespace cw::playtest
