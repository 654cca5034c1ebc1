#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/level/LevelId.h"
#include "game/objects/Station.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

struct Screen {
    int width;
    int height;
};

/// Every place of every shift taken at once, as in a busy minute, on a narrow and on a wide screen.
class BadgeRoomTest : public LevelTest, public testing::WithParamInterface<Screen> {
protected:
    struct Badge {
        std::optional<Rect> balloon;
        std::optional<Rect> hearts;
        /// With the pictures on its side.
        std::optional<Rect> wholeBalloon;
    };

    BadgeRoomTest() : LevelTest({.width = GetParam().width, .height = GetParam().height}) {}

    void open(const LevelId& id) {
        game.scenes().showScene<LevelScene>({{"level", Table{{"name", id.name}, {"room", id.room}, {"day", id.day}}}});
        run(50);
    }

    /// Opens the level afresh and seats a patient of the type, who waits for the room's first treatment, at each place
    /// that is shown; gives where their badges settle, by the places. `inShift`, with the score bar and the challenge
    /// shown over the room.
    std::map<std::string, Badge> seatEverywhere(const LevelId& id, const std::string& traits, bool inShift = false) {
        open(id);
        if (inShift) level().shiftStart();
        std::string need;
        level().treatments->forEach([&](const Value& key, const Value&) {
            if (need.empty() && key.isString()) need = key.string();
        });
        if (need.empty()) return {};
        std::vector<std::pair<std::string, Patient*>> seated;
        for (Station* station : level().objectsOf<Station>()) {
            if (!station->isShown() || station->ancestor<BaseLevel>() != game.level()) continue;
            auto& patient = dynamic_cast<Patient&>(
                *level().spawner.spawnPatient(table(fmt::format("{{traits = '{}', todo = {{'{}'}}}}", traits, need))));
            tasks().cancelAllTasksFor(patient);
            station->place(patient);
            seated.emplace_back(station->name, &patient);
        }
        // Long enough for the balloons to pop up and the badges to come to rest; a balloon turns from under the bar
        // only once its owner is at rest.
        run(inShift ? 600 : 300);
        std::map<std::string, Badge> badges;
        for (const GameNode* node : level().balloonLayer().children()) {
            const auto* badge = dynamic_cast<const PatientBadge*>(node);
            const auto place =
                std::ranges::find(seated, badge ? badge->owner() : nullptr, &decltype(seated)::value_type::second);
            if (place != seated.end())
                badges[place->first] = {badge->balloonBounds(), badge->heartsBounds(), badge->wholeBalloonBounds()};
        }
        return badges;
    }
};

TEST_P(BadgeRoomTest, NoPatientsBalloonLiesOnMostOfTheHeartsOfAnotherAtTheirPlaces) {
    int looked = 0;
    for (const LevelId& id : LevelId::all(game.globals)) {
        SCOPED_TRACE(id.name);
        // Those of each type that the shift brings in, whose heads, and so the balloons below them and the hearts above
        // them, lie higher or lower.
        open(id);
        const std::vector<std::string>& dealt = level().spawner.patientTriggerTraitsList();
        const std::set<std::string> types(dealt.begin(), dealt.end());
        std::vector<std::pair<std::string, std::map<std::string, Badge>>> fills;
        for (const std::string& type : types) fills.emplace_back(type, seatEverywhere(id, type));
        for (const auto& [type, over] : fills) {
            for (const auto& [place, badge] : over) {
                if (!badge.balloon) continue;
                ++looked;
                for (const auto& [otherType, under] : fills) {
                    for (const auto& [otherPlace, other] : under) {
                        if (otherPlace == place || !other.hearts) continue;
                        // As the playtest tells it: a balloon on more than half of a row hides how long they will wait.
                        const Rect& hearts = *other.hearts;
                        EXPECT_LE(badge.balloon->sharedArea(hearts), 0.5 * hearts.width * hearts.height)
                            << "the balloon of a " << type << " at the " << place << " on the hearts of a " << otherType
                            << " at the " << otherPlace;
                    }
                }
            }
        }
    }
    EXPECT_GT(looked, 90 * 4 * 2) << "every shift has its waiting places and its stations";
}

TEST_P(BadgeRoomTest, EveryBalloonAtEveryPlaceStaysWholeAndClearOfTheScreensEdgesAndTheScoreBar) {
    // A rim that runs along the edge of the screen, or under the score bar or the challenge, reads as cut.
    constexpr double rim = 16;
    for (const LevelId& id : LevelId::all(game.globals)) {
        SCOPED_TRACE(id.name);
        open(id);
        const std::vector<std::string> dealt = level().spawner.patientTriggerTraitsList();
        for (const std::string& type : std::set<std::string>(dealt.begin(), dealt.end())) {
            const std::map<std::string, Badge> badges = seatEverywhere(id, type, true);
            const Rect screen = level().screenBoundsOf(level().camera.visibleRect()).grown(-rim);
            const std::vector<Rect> bars = level().levelScene().scoreBarOnScreen();
            ASSERT_FALSE(bars.empty());
            for (const auto& [place, badge] : badges) {
                if (!badge.wholeBalloon) continue;
                const Rect& shown = *badge.wholeBalloon;
                EXPECT_TRUE(screen.contains(shown.topLeft()) && screen.contains({shown.right(), shown.bottom()}))
                    << "the balloon of a " << type << " at the " << place;
                for (const Rect& bar : bars) {
                    EXPECT_FALSE(bar.grown(-rim).overlaps(shown))
                        << "the balloon of a " << type << " at the " << place << " under the bar";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BadgeRoomTest, testing::Values(Screen{1024, 768}, Screen{1280, 720}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace cw
