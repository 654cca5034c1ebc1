#pragma once

#include "game/minigames/MinigameNode.h"

namespace cw {

class Button;

/// Pick the prescribed medicine from the shelves. The right box wins at once, and every wrong one costs time.
class SearchMeds : public MinigameNode {
public:
    static void describe(ClassInfo<SearchMeds>& info);

    /// The name of the medicine to find.
    const std::string& wanted() const { return toFind; }
    /// Everything on the shelves, the right box included.
    const std::vector<Handle<Button>>& boxes() const { return decoys; }
    /// Null in the search that cannot be won.
    const Button* rightBox() const { return correctBox.get(); }
    bool isGlowing() const { return static_cast<bool>(glow); }

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onResidentClick() override;
    void onFinish() override;

private:
    struct Props {
        std::vector<std::string> box;

        static Props fromTable(const Table& table);
    };

    std::vector<int> shuffledPlaces() const;
    std::string drawWrongMedicine() const;
    /// Places are counted from 1, row by row.
    Button& createDecoy(const std::string& medicine, int place, bool isExtra);
    void enableBoxes(bool isEnabled);
    void onButtonClick(Button& box);
    void takeRightBox();

    int numPlaces = 0;
    double penaltyTime = 0;
    bool extra = false;
    int minDecoys = 1;
    int maxDecoys = 1;
    Props props;
    bool unwinnable = false;

    std::string toFind;
    Handle<Sprite> toFindBox;
    std::vector<Handle<Button>> decoys;
    Handle<Button> correctBox;
    Handle<Sprite> glow;
};

}  // namespace cw
