#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Counter.h"
#include "game/objects/Station.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

struct Screen {
    int width;
    int height;
};

/// Each room's lines at their longest, with patients of the types that its last story day brings in, on a narrow and
/// on a wide screen: what a player sees of those who wait in them, and of the heroine who serves them.
class QueueRoomTest : public LevelTest, public testing::WithParamInterface<Screen> {
protected:
    struct Seen {
        std::string who;
        Rect face;
        std::optional<Rect> hearts;
        std::optional<Rect> balloon;
        const Object* place;
    };

    QueueRoomTest() : LevelTest({.width = GetParam().width, .height = GetParam().height}) {}

    /// The types of patient that the shift brings in.
    std::vector<std::string> typesOf(const std::string& room, int day) {
        const std::string name = fmt::format("{}_{}", room, day);
        game.scenes().showScene<LevelScene>({{"level", Table{{"name", name}, {"room", room}, {"day", day}}}});
        run(50);
        std::vector<std::string> types = level().spawner.patientTriggerTraitsList();
        std::ranges::sort(types);
        types.erase(std::unique(types.begin(), types.end()), types.end());
        return types;
    }

    /// Opens the shift with nobody coming in by themselves.
    void open(const std::string& room, int day) {
        openQuietLevel(fmt::format("{}_{}", room, day));
        run(50);
        level().shiftStart();
    }

    /// Sends a patient of each of the types in turn to pay, until every spot of every counter that takes payment is
    /// taken, and seats one on every waiting place; gives what is seen of them once they have settled.
    std::vector<Seen> fill(const std::vector<std::string>& types) {
        std::vector<Handle<Patient>> payers;
        std::size_t spots = 0;
        for (const Counter* counter : level().objectsOf<Counter>()) {
            if (counter->takesPayment) spots += counter->spots.size();
        }
        for (std::size_t i = 0; i < spots; ++i) {
            const std::string traits = types[i % types.size()];
            payers.push_back(
                dynamic_cast<Patient&>(*level().spawner.spawnPatient(table(fmt::format("{{traits = '{}'}}", traits)))));
        }
        const bool settled = runUntil(
            [&] {
                return std::ranges::all_of(payers, [](const auto& payer) {
                    return payer && payer->state() == Patient::State::Paying && !payer->isWalking();
                });
            },
            90'000);
        EXPECT_TRUE(settled) << "everybody reaches the line";
        std::string need;
        level().treatments->forEach([&](const Value& key, const Value&) {
            if (need.empty() && key.isString()) need = key.string();
        });
        for (Station* station : level().objectsOf<Station>()) {
            if (station->queue.empty() || !station->isShown() || !station->isFree()) continue;
            auto& patient = dynamic_cast<Patient&>(*level().spawner.spawnPatient(
                table(fmt::format("{{traits = '{}', todo = {{'{}'}}}}", types[spots++ % types.size()], need))));
            tasks().cancelAllTasksFor(patient);
            station->place(patient);
        }
        // Long enough for the balloons to pop up and the badges to come to rest.
        run(600);
        std::vector<Seen> seen;
        for (const GameNode* node : level().balloonLayer().children()) {
            const auto* badge = dynamic_cast<const PatientBadge*>(node);
            if (!badge || !badge->owner()) continue;
            const Patient& patient = *badge->owner();
            if (!patient.place()) continue;
            const auto* counter = dynamic_cast<const Counter*>(patient.place());
            const std::string where = counter ? fmt::format("{} in the line", counter->name) : patient.place()->name;
            seen.push_back(
                {fmt::format("a {} at {}, {} ({})", patient.base(), patient.position.x, patient.position.y, where),
                 level().screenBoundsOf(patient.faceBounds()), badge->heartsBounds(), badge->balloonBounds(),
                 patient.place()});
        }
        return seen;
    }

    /// Where the heroine stands to serve those in a line and to ring them up.
    std::vector<Vec2> servingSpots() {
        std::vector<Vec2> spots;
        for (const Counter* counter : level().objectsOf<Counter>()) {
            spots.insert(spots.end(), counter->workSpots.begin(), counter->workSpots.end());
        }
        for (const CashRegister* till : level().objectsOf<CashRegister>()) spots.push_back(till->getWorkPosition());
        return spots;
    }
};

/// As the playtest tells it: a face a third of which, or half the other, lies under it.
bool isHidden(const Rect& over, const Rect& face) {
    return over.sharedArea(face) > std::min(face.width * face.height / 3, over.width * over.height / 2);
}

/// As the playtest tells it: hearts or a balloon that lie on a fifth of what they cover, or of themselves.
bool isOver(const Rect& cover, const Rect& box) {
    return cover.sharedArea(box) > 0.2 * std::min(cover.width * cover.height, box.width * box.height);
}

TEST_P(QueueRoomTest, ThoseWhoWaitInLineKeepTheirHeadsAndHeartsApartAndOffTheHeroine) {
    const std::vector<std::pair<std::string, int>> rooms = {{"ward", 9},   {"kitchen", 5},   {"pharmacy", 9},
                                                            {"physio", 9}, {"emergency", 9}, {"radiology", 9},
                                                            {"surgery", 9}};
    for (const auto& [room, day] : rooms) {
        SCOPED_TRACE(room);
        const std::vector<std::string> types = typesOf(room, day);
        ASSERT_FALSE(types.empty());
        // Each type beside each other one, since the heads of the tall and the short lie at different heights.
        for (std::size_t shift = 0; shift < types.size(); ++shift) {
            std::vector<std::string> order;
            for (std::size_t i = 0; i < types.size(); ++i) order.push_back(types[(i + shift) % types.size()]);
            open(room, day);
            const std::vector<Seen> seen = fill(order);
            // Heads may touch at their rims only, and rows of hearts need room enough between them to read as two; a
            // balloon may lie on the corner of a face, or on a few of the hearts, as the playtest lets it.
            for (auto one = seen.begin(); one != seen.end(); ++one) {
                for (auto other = std::next(one); other != seen.end(); ++other) {
                    EXPECT_FALSE(one->face.grown(-8).overlaps(other->face.grown(-8)))
                        << "the heads of " << one->who << " and " << other->who;
                    for (const auto& [over, under] : {std::pair(one, other), std::pair(other, one)}) {
                        EXPECT_FALSE(over->balloon && isHidden(*over->balloon, under->face))
                            << "the balloon of " << over->who << " on the face of " << under->who;
                        EXPECT_FALSE(over->balloon && under->hearts &&
                                     over->balloon->sharedArea(*under->hearts) >
                                         0.5 * under->hearts->width * under->hearts->height)
                            << "the balloon of " << over->who << " on the hearts of " << under->who;
                        EXPECT_FALSE(under->hearts && over->balloon && isOver(*under->hearts, *over->balloon))
                            << "the hearts of " << under->who << " on the balloon of " << over->who;
                    }
                    if (one->hearts && other->hearts) {
                        EXPECT_FALSE(one->hearts->grown(24).overlaps(*other->hearts))
                            << "the hearts of " << one->who << " and " << other->who;
                    }
                }
            }
            // Nor on the register or what stands on its desk, nor on a fifth of anything else that takes taps.
            const std::vector<const SpriteExt*> checkouts = findCheckoutsInSight(level());
            for (const Seen& patient : seen) {
                for (const SpriteExt* thing : findWhatLinesKeepClearOf(level())) {
                    const Rect box = thing->screenBounds();
                    const bool isCheckout = std::ranges::count(checkouts, thing) > 0;
                    for (const std::optional<Rect>& cover : {patient.hearts, patient.balloon}) {
                        const bool hides =
                            cover &&
                            (isCheckout ? isOver(*cover, box) : cover->sharedArea(box) > 0.2 * box.width * box.height);
                        EXPECT_FALSE(thing != patient.place && hides)
                            << "the " << thing->name << " under " << patient.who;
                    }
                }
            }
            // Nothing of those who wait lies on the heroine's face while she serves or rings them up.
            for (const Vec2 spot : servingSpots()) {
                hero().position = spot;
                run(50);
                const Rect face = level().screenBoundsOf(hero().faceBounds());
                for (const Seen& patient : seen) {
                    const bool isInFront = patient.face.bottom() > face.bottom();
                    for (const std::optional<Rect>& cover :
                         {isInFront ? std::optional(patient.face) : std::nullopt, patient.hearts, patient.balloon}) {
                        EXPECT_FALSE(cover && cover->grown(-8).overlaps(face.grown(-8)))
                            << "the heroine's face at " << spot.x << ", " << spot.y << " under " << patient.who;
                    }
                }
            }
        }
    }
}

class LeavingTest : public LevelTest {};

TEST_F(LeavingTest, ThoseWhoPayAtTheWardsCheckoutLeaveByTheNearestWayAndNotPastTheWaitingChairs) {
    openQuietLevel("ward_5");
    level().shiftStart();
    const Counter& checkout = object<Counter>("checkout");
    std::vector<Handle<Patient>> leavers;
    for (std::size_t i = 0; i < checkout.spots.size(); ++i)
        leavers.push_back(
            dynamic_cast<Patient&>(*level().spawner.spawnPatient(table("{traits = 'room1_curvy_male'}"))));
    ASSERT_TRUE(runUntil(
        [&] {
            return std::ranges::all_of(leavers, [](const auto& payer) {
                return payer && payer->state() == Patient::State::Paying && !payer->isWalking();
            });
        },
        60'000));
    // One who gives up waiting on the chair furthest from the desk leaves by the way in, beside it.
    auto& waiter = dynamic_cast<Patient&>(*level().spawner.spawnPatient(table("{traits = 'room1_curvy_male'}")));
    tasks().cancelAllTasksFor(waiter);
    object<Station>("waiting-chair4").place(waiter);
    run(100);
    leavers.emplace_back(waiter);
    const double chairsEnd = object<Station>("waiting-chair1").position.x + 100;
    std::vector<double> leftmost(leavers.size(), 1e9), last(leavers.size());
    for (std::size_t i = 0; i < leavers.size(); ++i) leavers[i]->leaveRoom(static_cast<int>(i));
    ASSERT_TRUE(runUntil(
        [&] {
            for (std::size_t i = 0; i < leavers.size(); ++i) {
                if (!leavers[i]) continue;
                leftmost[i] = std::min(leftmost[i], leavers[i]->position.x);
                last[i] = leavers[i]->position.x;
            }
            return std::ranges::none_of(leavers, [](const auto& leaver) { return bool(leaver); });
        },
        60'000));
    for (std::size_t i = 0; i + 1 < leavers.size(); ++i) {
        EXPECT_GT(leftmost[i], chairsEnd) << "the payer " << i;
        EXPECT_GT(last[i], game.unitSize().x / 2) << "the payer " << i;
    }
    EXPECT_LT(last.back(), 0) << "the one who waited";
}

INSTANTIATE_TEST_SUITE_P(Screens, QueueRoomTest, testing::Values(Screen{1024, 768}, Screen{1280, 720}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace cw
