/*
 * Picks entries at random by weight. Both functions collect the weights in the order of the
 * choices, so the drawn index fits either.
 */
#include "core/Weighted.h"

#include <numeric>

#include "core/Fault.h"
#include "core/Random.h"

namespace cw {

Value randomFromWeightedTable(Random& random, const Table& table, std::string_view weightKey) {
    std::vector<Value> choices;
    std::vector<double> weights;
    std::size_t tableCount = 0;
    table.forEach([&](const Value& key, const Value& entry) {
        tableCount += entry.isTable();
        // Numbers make the key the choice, as in {sword = 3, shield = 1}; tables are choices
        // themselves and carry their weight inside.
        choices.push_back(entry.isTable() ? entry : key);
        weights.push_back((entry.isTable() ? entry[weightKey] : entry).number());
    });
    require(tableCount == 0 || tableCount == choices.size(), "A weighted table holds either numbers or tables");
    return choices[random.weightedIndex(weights)];
}

Value math::getRandomItemFromWeightedList(Random& random, const Table& items, bool redistribute) {
    std::vector<double> weights;
    for (const Value& item : items.list()) weights.push_back(item["weight"].number());
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (total < 1) {
        throw Fault("selectedWeight = " + Value(random(total)).toString() +
                    " totalWeight = " + Value(total).toString());
    }

    const std::size_t chosen = random.weightedIndex(weights);
    for (std::size_t i = 0; redistribute && i < weights.size(); ++i) {
        // Shares the chosen weight among the others, keeping the total: 6, 3, 1 with the first
        // chosen becomes 0, 6, 4. A single item just gets 0, without the division by zero.
        items.list()[i].table().set("weight", i == chosen ? 0 : weights[i] + weights[chosen] / (weights.size() - 1));
    }
    return items.list()[chosen];
}

}  // namespace cw
