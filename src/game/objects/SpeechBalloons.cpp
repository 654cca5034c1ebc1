/*
 * Builds balloons from description tables and sends the clicks on them to whoever wants the
 * answer. The question variants only prepare a row of buttons; they meet in `showQuestion`, which
 * opens the balloon through `showMessageDialog` and then narrows what may be clicked. Opening ends
 * in `wire`, which files the balloon under its id and puts click handlers on its parts. A click
 * then runs through `routeAnswer`, which stops at the first taker. The map holds handles, so an
 * entry may outlive its balloon and lookups can give null.
 */
#include "game/objects/SpeechBalloons.h"

#include "core/Convert.h"
#include "engine/nodes/Button.h"
#include "engine/scenes/Scene.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/level/BaseLevel.h"
#include "game/level/LevelEvent.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/Object.h"

namespace cw {
namespace {

constexpr double phoneWidthFactor = 1.5;
constexpr double phoneSizeFactor = 1.2;
constexpr double highestRandomId = 999999;
constexpr double answersY = 60;

bool isPhone(const GameNode& node) {
    return node.engine().getGlobal("isPhone").isTrue();
}

/// In a room that is its balloon layer; elsewhere the dialog or scene that the speaker is in.
GameNode& balloonParent(const Object& speaker) {
    if (BaseLevel* level = speaker.ancestor<BaseLevel>()) return level->balloonLayer();
    if (Dialog* dialog = speaker.ancestor<Dialog>()) return *dialog;
    return *speaker.scene();
}

Table messageLabel(const Table& desc, const Object& speaker) {
    const bool isLarge = isPhone(speaker);
    // A `labelWidth` in the description replaces this global width, and the phone factor applies
    // to either: 400 becomes 600 on a phone, while text of size 40 becomes 48.
    const double usualWidth = fieldOf<double>(speaker.engine().globals, "defaultMessageBalloonWidth");
    Table label{{"class", "Label"},
                {"name", "message"},
                {"font", fieldOf<std::string>(desc, "font", "main:fonts@40")},
                {"textSize", fieldOf(desc, "textSize", 40.0) * (isLarge ? phoneSizeFactor : 1)},
                {"maxWidth", fieldOf(desc, "labelWidth", usualWidth) * (isLarge ? phoneWidthFactor : 1)},
                {"maxLineCount", fieldOf(desc, "maxLineCount", 5)},
                {"wrapStyle", "word"},
                {"anchor", desc.has("anchor") ? desc["anchor"] : Value("top")},
                {"color0", 0},
                {"alpha1", 0},
                {"alpha2", 0},
                {"alpha3", 0}};
    const char* source = desc.has("text") ? "text" : "textId";
    if (desc[source] != Value("")) label.set(source, desc[source]);
    return label;
}

/// The caption is only defaulted along with the image: a button with a picture of its own needs none.
Table answerButton(const Object& speaker, std::string_view name, const Value& image, const Value& textId,
                   std::string_view usualTextId) {
    Table button{{"class", "Button"}, {"name", name}, {"setup", "txt_choice_btn"}, {"anchor", "top"}};
    button.set("image", image.isAbsent() ? Value("button_balloon:default") : image);
    button.set("textId", textId.isAbsent() && image.isAbsent() ? Value(usualTextId) : textId);
    if (image.isAbsent()) {
        // The small green button has lettering of its own.
        const Value& style = speaker.engine().globals["setups"]["txt_balloon_btn"];
        for (const char* key : {"label", "labelOffset"}) button.set(key, style[key]);
    }
    return button;
}

Table yesButton(const Object& speaker, const Table& desc) {
    return answerButton(speaker, "yes", desc["yesImage"], desc["yesId"], "BUTTON_YES");
}

Table noButton(const Object& speaker, const Table& desc) {
    return answerButton(speaker, "no", desc["noImage"], desc["noId"], "BUTTON_NO");
}

// On a shared key the second table wins. This serves both ways round: defaults first lets a
// description override them, as with the `y` of the content, and a base first lets fixed values be
// laid over it.
Table with(Table desc, const Table& more) {
    more.forEach([&](const Value& key, const Value& value) { desc.set(key, value); });
    return desc;
}

}  // namespace

BalloonDialog& SpeechBalloons::showMessageDialog(const Table& given) {
    Table desc = given;
    if (!desc.has("text")) desc.setDefault("textId", "");
    const Value& id = desc.has("dialogId") ? desc["dialogId"] : desc["textId"];
    // A balloon with plain `text` and no id gets a random number as its id, so that it hardly ever
    // replaces another such balloon.
    desc.set("dialogId", (id.isAbsent() ? Value(owner.engine().random(highestRandomId)) : id).toString());

    Table node{{"owner", owner},
               {"layer", Scene::hudLayer},
               {"topPadding", 18},
               {"sidePadding", 20},
               {"bottomPadding", 22},
               {"restrictScreenPosition", desc["restrict"]},
               {"children", Table::listOf({messageLabel(desc, owner)})}};
    // Only the keys named here reach the balloon. Text settings such as `font` or `labelWidth` go
    // to the label alone.
    for (const char* key : {"dialogId", "textId", "choiceId", "tipType", "customTip", "tipSide", "offset", "hangsBelow",
                            "doPopIn", "doPopOut", "contentWidth", "labelX"}) {
        node.set(key, desc[key]);
    }
    if (desc["content"].isTable()) node.set("content", with({{"y", 10}}, desc["content"].table()));

    BalloonDialog& balloon = balloonParent(owner).add<BalloonDialog>(node);
    if (const Value onSkip = desc["onTaskSkip"]; onSkip.isCallable()) {
        balloon.onTaskSkip = [onSkip, &balloon] {
            const Value arguments[] = {balloon};
            // Only a false result is passed on as false; any other result counts as true.
            return !onSkip.call(arguments).isFalse();
        };
    }
    // The handler replaces `wire` as a whole. One that still wants the balloon filed, clickable
    // and popped in has to call `wire` itself.
    setupBalloonDialog ? setupBalloonDialog(balloon, desc) : wire(balloon, desc);
    return balloon;
}

BalloonDialog& SpeechBalloons::showOkMessage(const Table& desc) {
    // The button's caption comes from `txtId`; the balloon's own message comes from `textId`.
    const Table ok = answerButton(owner, "ok", desc["image"], desc["txtId"], "BUTTON_OK");
    return showQuestion(desc, Table::listOf({with(ok, {{"scale", isPhone(owner) ? phoneSizeFactor : 1}})}), "ok");
}

BalloonDialog& SpeechBalloons::showYesNoMessage(const Table& desc) {
    // The buttons are anchored at their inner corners, so captions of any length grow outwards and
    // keep the gap. The usual spacing of 20 puts those corners at -10 and 10.
    const double halfGap = fieldOf(desc, "spacing", 20.0) / 2;
    const double scale = isPhone(owner) ? phoneSizeFactor : 1;
    const Table yes = with(yesButton(owner, desc), {{"x", -halfGap}, {"anchor", "topRight"}, {"scale", scale}});
    const Table no = with(noButton(owner, desc), {{"x", halfGap}, {"anchor", "topLeft"}, {"scale", scale}});
    return showQuestion(desc, Table::listOf({yes, no}), "no");
}

BalloonDialog& SpeechBalloons::showChoiceMessage(const Table& given) {
    const Table desc = with({{"contentWidth", 1000}}, given);
    // Measured from the middle of the content: at the usual width of 1000 the arrows stand at 10 -
    // 500 = -490. Arrows and answers both step down by 75, which keeps each arrow beside its
    // answer, so the two offsets must change together.
    const Table arrow{
        {"image", "choice-arrow:game"}, {"anchor", "left"}, {"x", 10 - desc["contentWidth"].number() / 2}};
    const Table row{{"x", 40}, {"scale", 0.9}};
    const Table rows = Table::listOf({
        with(arrow, {{"name", "yes-arrow"}, {"y", 26}}),
        with(yesButton(owner, desc), row),
        with(arrow, {{"name", "no-arrow"}, {"y", 101}}),
        with(with(noButton(owner, desc), row), {{"y", 75}}),
    });
    return showQuestion(desc, rows, "no");
}

BalloonDialog& SpeechBalloons::showInputMessage(const Table& desc) {
    owner.engine().log.error("Text typing in dialog bubbles has not been implemented yet!");
    return showMessageDialog(desc);
}

BalloonDialog* SpeechBalloons::findMessageDialog(std::string_view dialogId) const {
    const auto found = messageDialogs.find(dialogId);
    return found == messageDialogs.end() ? nullptr : found->second.get();
}

void SpeechBalloons::hideMessageDialog(std::string_view dialogId, double delayMs) {
    if (BalloonDialog* balloon = findMessageDialog(dialogId)) balloon->onHide(delayMs);
}

void SpeechBalloons::removeMessageDialog(std::string_view dialogId) {
    if (BalloonDialog* balloon = findMessageDialog(dialogId)) balloon->remove();
    // Clears out every entry whose balloon is gone, not just the one asked for, so the map does
    // not fill up with ids used once.
    std::erase_if(messageDialogs, [](const auto& entry) { return !entry.second; });
}

void SpeechBalloons::wire(BalloonDialog& balloon, const Table& desc) {
    // Must come before the new balloon is stored, or the lookup would find the new one and remove
    // it.
    removeMessageDialog(balloon.dialogId);
    messageDialogs[balloon.dialogId] = balloon;
    if (balloon.name.empty()) balloon.name = balloon.dialogId.empty() ? "Unnamed Message Dialog" : balloon.dialogId;

    for (GameNode* part : balloon.subtree()) {
        // A button's caption leaves the click to its button.
        if (part->ancestor<Button>()) continue;
        part->clickable = true;
        part->handlers.onClick = [this, &balloon, part, desc] {
            // Ignores taps once the speaker is gone or the balloon is on its way out, so a quick
            // second tap cannot answer twice.
            if (!balloon.owner || balloon.isHiding()) return;
            const Value arguments[] = {part};
            // An `onClick` in the description takes over completely: no answer is stored and
            // neither task, object, level nor scene is asked. Otherwise the answer is the name of
            // the clicked part, or the balloon's name where the part has none.
            const Value& ownRouting = desc["onClick"];
            ownRouting.isCallable() ? void(ownRouting.call(arguments))
                                    : routeAnswer(balloon, part->name.empty() ? balloon.name : part->name, desc);
            balloon.afterClick();
        };
    }
    balloon.onShow();
}

BalloonDialog& SpeechBalloons::showQuestion(Table desc, Table buttons, std::string defaultAnswer) {
    // A description with `content` of its own keeps it, and the prepared buttons are then not
    // used.
    desc.setDefault("content", Table{{"y", answersY}, {"children", std::move(buttons)}});
    BalloonDialog& balloon = showMessageDialog(desc);
    // Only the buttons answer. The rest of the balloon still keeps clicks from the room behind it.
    for (GameNode* part : balloon.subtree()) {
        // This has to follow `showMessageDialog`, whose wiring gave these parts answering
        // handlers. They stay clickable with an empty handler, which is what holds the click.
        if (!dynamic_cast<Button*>(part)) part->handlers.onClick = [] {};
    }
    // Skipping the task presses the default button, so the answer takes the same path as a real
    // click. This replaces an `onTaskSkip` from the description.
    balloon.onTaskSkip = [&balloon, defaultAnswer = std::move(defaultAnswer)] {
        if (GameNode* button = balloon.getChild(defaultAnswer)) button->click();
        return true;
    };
    return balloon;
}

void SpeechBalloons::routeAnswer(BalloonDialog& balloon, const std::string& answer, const Table& desc) {
    const std::string& id = balloon.dialogId;
    // Stored before anyone is asked, so the choice is on record for the handlers below and stays
    // there whichever of them takes the answer.
    owner.game().player().setMessageChoice(id, answer);

    if (const TesselObject* task = desc["task"].object(); task && task->getField("onMessageClick").isCallable()) {
        const Value arguments[] = {desc["task"], answer, id, owner};
        if (task->getField("onMessageClick").call(arguments).isTrue()) return;
    }
    // From the task down to the event, the first to return true ends the routing. The balloon is
    // then not hidden here; that is left to the taker.
    if (owner.onMessageClick(answer, id)) return;
    if (BaseLevel* level = owner.game().level()) {
        if (level->hooks.onMessageClick(*level, answer, id, owner)) return;
        if (level->event && level->event->onMessageClick(answer, id, owner)) return;
    }
    if (Scene* scene = owner.scene()) scene->sendCommand(answer, owner);
    // The command, or a handler before it, may already have removed the balloon.
    if (!balloon.isDeleted()) balloon.onHide(fieldOf(desc, "delayBeforeHide", 0.0));
}

}  // namespace cw
