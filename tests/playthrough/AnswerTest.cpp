// With the sound off, every action still has to be answered: by a caption, a notification, a change of stage, a
// visible change or an item taken, and a pickup always says what was taken. A thing that is only shown for a moment,
// such as a refusal on a display, does not count. This sweep tries every prop that offers a
// verb, and every item that can be held there on each such prop and on empty space, in every stage that the player can
// reach in a place, as it is first entered and as it is once solved. Each item is used both ways that a player has:
// dragged there, and selected in the bar and then clicked there. Where a thing takes the dragged item, the click must
// be answered just as the drag is; where it refuses it, the click goes on to the thing, as a click without an item
// does. With VELMARINE_SWEEP_LOG set, it prints every action with its answer.

#include "game/scripts/Hub.hpp"
#include "game/scripts/Locations.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/core/Event.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/props/Hotspot.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Text.hpp"
#include "platform/files/Locations.hpp"
#include "tests/playthrough/Story.hpp"

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace test {
namespace {

namespace fs = std::filesystem;
using game::Location;
using mivra::Prop;
using platform::Value;

/// How long an answer may take to come.
constexpr double answerTime = 1200;
constexpr int framesPerLook = 4;
/// Captions lie along the top, and the bar along the bottom.
constexpr float captionBand = 70;
constexpr float barBand = 60;

/// A place to sweep: a location, or a framing place such as the hub.
struct Place {
    std::string name;
    /// Whether a stage belongs to it.
    std::function<bool(std::string_view stage)> has;
    std::string firstStage;
    /// From a new game to the first stage, as it is first entered.
    std::function<void(Player&)> enter;
    /// From a new game to somewhere after the place has been solved; empty for a place that has no such state.
    std::function<void(Player&)> solve;
    /// The items that the player can hold there. Read from the stages only when the place is swept, since tests are
    /// listed before any runs.
    std::function<std::vector<std::string>()> items;
    /// States between, by name, in which the place offers what neither of those does.
    std::vector<std::pair<std::string, std::function<void(Player&)>>> midway = {};
};

void PrintTo(const Place& place, std::ostream* stream) {
    *stream << place.name;
}

std::string readFile(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// Every item that the stages and scripts of a folder hand out.
std::set<std::string> itemsHandedOutIn(const std::string& folder) {
    const fs::path root = platform::findResourceRoots().back();
    std::set<std::string> found;
    const std::regex quoted("\"([A-Za-z0-9]+)\"");
    const std::regex handedOut(
        "\"inventoryID\": *(\\[[^\\]]*\\]|\"[A-Za-z0-9]+\")|"
        "(pickUp|pickUpSilently|handOut|takeInHand)\\(\\{?(\"[A-Za-z0-9]+\"(, *\"[A-Za-z0-9]+\")*)");
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string text = readFile(entry.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), handedOut); match != std::sregex_iterator();
             ++match) {
            const std::string list = (*match)[1].matched ? (*match)[1].str() : (*match)[3].str();
            for (auto name = std::sregex_iterator(list.begin(), list.end(), quoted); name != std::sregex_iterator();
                 ++name)
                found.insert((*name)[1]);
        }
    }
    return found;
}

/// Every item that the scripts and stages of a folder hand out, take or mention.
std::vector<std::string> itemsNamedIn(const std::string& folder) {
    const fs::path root = platform::findResourceRoots().back();
    const Value items = Value::parse(readFile(root / "game/config/inventory.cfg"))["items"];
    std::set<std::string> found;
    const std::regex quoted("\"([A-Za-z0-9]+)\"");
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".hpp" && extension != ".cfg")
            continue;
        const std::string text = readFile(entry.path());
        if (extension == ".cfg") {
            // In a stage's definition only what a prop hands out is an item; the other names are props'.
            const std::regex handedOut("\"inventoryID\": *(\\[[^\\]]*\\]|\"[A-Za-z0-9]+\")");
            for (auto match = std::sregex_iterator(text.begin(), text.end(), handedOut);
                 match != std::sregex_iterator(); ++match) {
                const std::string list = (*match)[1];
                for (auto name = std::sregex_iterator(list.begin(), list.end(), quoted); name != std::sregex_iterator();
                     ++name)
                    found.insert((*name)[1]);
            }
            continue;
        }
        for (auto match = std::sregex_iterator(text.begin(), text.end(), quoted); match != std::sregex_iterator();
             ++match)
            found.insert((*match)[1]);
    }
    std::vector<std::string> named;
    for (const std::string& item : found)
        if (items[item] && !Location::ofPlate(item) && item != "cameraAndPhotoAlbum" && item != "magnifyingLens" &&
            !item.starts_with("stage"))
            named.push_back(item);
    return named;
}

std::vector<std::string> platesOf(int area) {
    std::vector<std::string> plates;
    for (const Location& location : game::locations)
        if (location.area == area)
            plates.push_back(location.plate());
    return plates;
}

std::vector<std::string> joined(std::vector<std::string> items, const std::vector<std::string>& more) {
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

Place locationPlace(const Location& location) {
    const std::string name(location.name);
    const int area = location.area;
    const auto items = [name, area] {
        std::vector<std::string> found = itemsNamedIn(fmt::format("game/stages/stage{}", area));
        // The area's key is won in one of its locations, and carried through the others to the hub.
        found.push_back(game::areaKey(area));
        // As the place is first entered, what it hands out itself is not yet held; once it is solved, it has been
        // taken.
        const std::set<std::string> own = itemsHandedOutIn(fmt::format("game/stages/stage{}/{}", area, name));
        std::erase_if(found, [&](const std::string& item) { return own.contains(item); });
        return found;
    };
    return {.name = name,
            .has = [&location](std::string_view stage) { return Location::ofStage(stage) == &location; },
            .firstStage = location.stageName(),
            .enter = [name](Player& player) { arriveIn(player, name); },
            .solve =
                [name, area](Player& player) {
                    // In the true order, so that whatever the area's chain brings in has been brought.
                    player.resumeAtArea(area);
                    const Order order = trueOrder(area);
                    player.inOneGo([&] { enterLoop(player, order); });
                    for (const std::string& each : order) {
                        player.waitForStage(Location::named(each)->stageName());
                        playLocation(player);
                        if (each == name)
                            return;
                    }
                },
            .items = items};
}

std::vector<Place> allPlaces() {
    std::vector<Place> places;
    for (const Location& location : game::locations)
        places.push_back(locationPlace(location));

    places.push_back({.name = "startingRoom",
                      .has = [](std::string_view stage) { return stage.starts_with("startingRoom"); },
                      .firstStage = "startingRoom",
                      .enter =
                          [](Player& player) {
                              player.play();
                              player.clickText("No");
                          },
                      .solve = {},
                      .items = [] { return joined({"stage0Key"}, platesOf(1)); }});
    places.push_back(
        {.name = "hub",
         .has = [](std::string_view stage) { return stage.starts_with("hub2") || stage.starts_with("downstairsRoom"); },
         .firstStage = "hub2",
         .enter = [](Player& player) { player.resumeAtArea(1); },
         .solve =
             [](Player& player) {
                 // With the memory room's door open on the next plates.
                 player.resumeAtArea(2);
                 player.game().mivra().inventory->pickupItem("stage2Key", true);
                 player.visit("downstairsRoom");
                 player.use("stage2Key");
                 player.wait(10'000);
             },
         .items =
             [] {
                 return joined({"stage1Key", "stage2Key"}, joined(platesOf(1), platesOf(2)));
             },
         // Only a console that holds a plate gives it back.
         .midway = {{"with its consoles loaded", [](Player& player) {
                         player.resumeAtArea(1);
                         player.inOneGo([&] { enterLoop(player, trueOrder(1)); });
                     }}}});
    return places;
}

/// What a person sees of a stage, object by object in the order in which they are drawn.
std::vector<std::string> lookOf(platform::DisplayObject& object) {
    std::vector<std::string> look;
    const auto walk = [&](const auto& self, platform::DisplayObject& each) -> void {
        std::string line = fmt::format("{} {:.0f},{:.0f} {:.2f},{:.2f} {:.0f} {:.2f} {}", typeid(each).name(), each.x,
                                       each.y, each.xScale, each.yScale, each.rotation, each.alpha, each.isVisible);
        if (auto* text = dynamic_cast<platform::Text*>(&each))
            line += " " + text->text();
        if (auto* sprite = dynamic_cast<platform::Sprite*>(&each))
            line += fmt::format(" frame {}", sprite->frame());
        if (platform::Shape* shape = each.asShape()) {
            const platform::Paint& fill = shape->fill();
            line += fmt::format(" fill {}", fill.index());
            if (const auto* path = std::get_if<platform::Path>(&fill))
                line += " " + path->name;
            if (const auto* frame = std::get_if<platform::SheetFrame>(&fill))
                line += fmt::format(" {}", frame->frame);
        }
        look.push_back(std::move(line));
        if (platform::Group* group = each.asGroup())
            for (platform::DisplayObject* child : group->children())
                self(self, *child);
    };
    walk(walk, object);
    return look;
}

/// The parts of a look that change by themselves, such as a flickering lamp.
struct Restlessness {
    std::set<std::size_t> lines;
    bool isShapeless = false;
};

bool differs(const std::vector<std::string>& before, const std::vector<std::string>& after,
             const Restlessness& restless) {
    if (before.size() != after.size())
        return !restless.isShapeless;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i] && !restless.lines.contains(i))
            return true;
    return false;
}

enum class Answer { None, Caption, Notification, Stage, Flyer, Look, Pickup, SilentPickup };

std::string_view describe(Answer answer) {
    constexpr std::array names{"nothing",
                               "a caption",
                               "a notification",
                               "a change of stage",
                               "a flyer",
                               "a change that can be seen",
                               "a pickup with its caption",
                               "a pickup that says nothing"};
    return names[std::size_t(answer)];
}

/// The two ways to use an item on a thing: drag its icon there, or tap the icon to select it and then click there.
enum class Way { Drag, Select };

std::string_view wordFor(Way way) {
    return way == Way::Drag ? "on" : "selected and clicked on";
}

/// What an action was answered with, and the captions that it showed in turn.
struct Heard {
    Answer answer;
    std::vector<std::string> captions;
    bool operator==(const Heard&) const = default;
};

/// Plays the sweep with the pointer on the real game, as a person with the sound off would.
class Sweep {
public:
    Sweep(Player& player, const Place& place, std::string state)
        : _game(player.game()),
          _place(place),
          _state(std::move(state)),
          _captions(_game->events.on<mivra::Event>([this](const mivra::Event& event) {
              if (event.is(mivra::Event::Type::Message, mivra::Event::Phase::Shown))
                  _shown.push_back(event.message);
          })) {}

    /// Lists what was left unanswered.
    std::vector<std::string> run() {
        mivra::Core& core = _game.mivra();
        // Cuts instead of fades: the sweep changes stage often, and a fade shows nothing that a cut does not.
        _game.Brondel().Settings.set("stageTransitionsEnabled", false);
        returnToCalm();
        _placeItems = _place.items();
        for (const std::string& item : _placeItems)
            if (!core.inventory->hasItemBeenPickedUp(item))
                core.inventory->pickupItem(item, true);
        _flags = core.flags->exportData().value_or("");
        _flagValues = stateOf(core.flags->getAll());
        _items = core.inventory->exportData().value_or("");

        std::deque<std::string> queue{_place.firstStage};
        std::set<std::string> seen{_place.firstStage};
        while (!queue.empty()) {
            const std::string stage = queue.front();
            queue.pop_front();
            for (const std::string& found : sweepStage(stage))
                if (_place.has(found) && seen.insert(found).second)
                    queue.push_back(found);
        }
        EXPECT_GT(seen.size(), 1u) << _place.name << " " << _state << " led nowhere";
        sweepSatchel();
        return _silences;
    }

private:
    struct Target {
        std::string description;
        Point point;
        /// The ID of the prop there, if any.
        std::string prop;
    };

    std::vector<std::string> sweepStage(const std::string& stage) {
        std::set<std::string> leadsTo;
        restore(stage);
        if (_game.stageName() != stage)
            return {};
        _arrivalCaption = _game.mivra().messages->currentlyHasMessage() ? _game.mivra().messages->getCurrentText() : "";
        // What entering did, such as a flashback seen, stays done.
        _flags = _game.mivra().flags->exportData().value_or("");
        _flagValues = stateOf(_game.mivra().flags->getAll());
        _items = _game.mivra().inventory->exportData().value_or("");
        const std::vector<Target> targets = findTargets();
        for (const Target& target : targets) {
            const auto [answer, reached] = click(target);
            note(answer, stage, "click on " + target.description);
            if (!reached.empty())
                leadsTo.insert(reached);
            restoreIfChanged(stage, answer);
        }
        std::vector<Target> drops = targets;
        if (const std::optional<Point> blank = findBlank())
            drops.push_back({"empty space", *blank});
        std::set<std::string> shown;
        for (const Prop* prop : _game.stage().getProps())
            if (prop->isVisible())
                shown.insert(prop->getParams()["name"].text());
        for (const std::string& item : _game.mivra().inventory->getItemsForDisplay()) {
            if (!std::ranges::count(_placeItems, item))
                continue;
            // The sweep holds what a person would have hung up or laid down here, but nothing is in two places.
            if (const mivra::ItemDefinition* definition = _game.mivra().inventory->getItem(item);
                definition && shown.contains(definition->name))
                continue;
            for (const Target& target : drops) {
                std::optional<Heard> taken;
                for (const Way way : {Way::Drag, Way::Select}) {
                    if (!_game.mivra().inventory->isItemCurrentlyHeld(item))
                        restore(stage);
                    const auto [answer, reached] = offer(item, target, way);
                    const std::string action = fmt::format("{} {} {}", item, wordFor(way), target.description);
                    note(answer, stage, action);
                    // What takes a dragged item takes a selected one alike.
                    const Heard heard{answer, captionsRead()};
                    if (way == Way::Drag && isGameChanged(stage))
                        taken = heard;
                    else if (way == Way::Select && taken && heard != *taken)
                        noteDifference(stage, action, *taken, heard);
                    if (!reached.empty())
                        leadsTo.insert(reached);
                    restoreIfChanged(stage, answer);
                }
            }
        }
        return {leadsTo.begin(), leadsTo.end()};
    }

    /// Every item that can be held in the place dropped on every other in the bar, the same wherever it is done.
    void sweepSatchel() {
        mivra::Inventory& inventory = *_game.mivra().inventory;
        const std::string& stage = _place.firstStage;
        restore(stage);
        const auto isDraggable = [&](const std::string& item) {
            const mivra::ItemDefinition* definition = inventory.getItem(item);
            return definition && definition->isDraggable();
        };
        std::vector<std::string> held;
        std::ranges::copy_if(inventory.getItemsForDisplay(), std::back_inserter(held), [&](const std::string& item) {
            return std::ranges::count(_placeItems, item) && isDraggable(item);
        });
        // Combining is the same either way round.
        for (std::size_t i = 0; i < held.size(); ++i)
            for (std::size_t j = i + 1; j < held.size(); ++j) {
                if (!inventory.isItemCurrentlyHeld(held[i]) || !inventory.isItemCurrentlyHeld(held[j]))
                    restore(stage);
                const Answer answer = combine(held[i], held[j]);
                note(answer, stage, fmt::format("{} on {} in the bar", held[i], held[j]));
                restoreIfChanged(stage, answer);
            }
    }

    /// The captions shown since the action, as a person reads them: the same words shown again read as one.
    std::vector<std::string> captionsRead() const {
        std::vector<std::string> read;
        for (const std::string& caption : _shown)
            if (read.empty() || read.back() != caption)
                read.push_back(caption);
        return read;
    }

    void noteDifference(const std::string& stage, const std::string& action, const Heard& dragged,
                        const Heard& selected) {
        const auto told = [](const Heard& heard) {
            std::string text(describe(heard.answer));
            for (const std::string& caption : heard.captions)
                text += fmt::format(" \"{}\"", caption);
            return text;
        };
        _silences.push_back(fmt::format("{} ({}): {} gives {}, but dragged there it is taken with {}", stage, _state,
                                        action, told(selected), told(dragged)));
    }

    void note(Answer answer, const std::string& stage, const std::string& action) {
        if (std::getenv("VELMARINE_SWEEP_LOG"))
            std::printf("%s (%s): %s gives %s\n", stage.c_str(), _state.c_str(), action.c_str(),
                        std::string(describe(answer)).c_str());
        if (answer == Answer::None || answer == Answer::SilentPickup)
            _silences.push_back(fmt::format("{} ({}): {} gives {}", stage, _state, action, describe(answer)));
    }

    /// Every prop on top that offers a verb, at the point where a person would press it.
    std::vector<Target> findTargets() {
        mivra::Stage& stage = _game.stage();
        mivra::Inventory& inventory = *_game.mivra().inventory;
        std::vector<Target> targets;
        for (Prop* prop : stage.getProps()) {
            if (!prop->isVisible() || prop->isScenery() || prop->isDisabled() || prop->getID() == "blocker")
                continue;
            const std::optional<Point> point = findReachablePoint(_game.context(), *prop);
            if (!point)
                continue;
            _game.moveMouse(*point);
            _game.step(2);
            const std::string phrase = inventory.getActionPhrase();
            if (phrase.empty())
                continue;
            std::string description = fmt::format("'{}' ({})", prop->getID(), phrase);
            if (prop->index())
                description = fmt::format("'{}' {} ({})", prop->getID(), prop->index(), phrase);
            targets.push_back({description, *point, prop->getID()});
        }
        return targets;
    }

    /// A point where no prop is, clear of the captions, the bar and the buttons.
    std::optional<Point> findBlank() {
        const platform::Display& display = _game->display;
        const mivra::Stage& stage = _game.stage();
        const mivra::Hud& hud = *_game.mivra().hud;
        const float width = display.contentWidth(), height = display.contentHeight();
        for (float y = captionBand + 10; y < height - barBand - 10; y += 20)
            for (float x = 40; x < width - 40; x += 20) {
                const Point point{x, y};
                if (!isOnButton(point) && !hud.getPreviousStageZoneBounds().contains(point) &&
                    !stage.getPropAtPosition(point))
                    return point;
            }
        return std::nullopt;
    }

    bool isOnButton(Point point) const {
        return std::ranges::any_of(_game.mivra().hud->getButtons(),
                                   [&](auto* button) { return button->isVisible && button->atPosition(point); });
    }

    std::pair<Answer, std::string> click(const Target& target) {
        prepare(target.point);
        // What the stage said on arrival, such as the remark after a flashback, may still be up when a thing is first
        // pressed, and saying it again would look like nothing.
        if (!_arrivalCaption.empty()) {
            _game.mivra().messages->show(_arrivalCaption);
            _captionBefore = _game.mivra().messages->getCurrentText();
            _shown.clear();
        }
        return pressHere(look(), target.prop);
    }

    /// Presses where the pointer is, on the prop there if any, and lets go.
    std::pair<Answer, std::string> pressHere(const std::vector<std::string>& before, const std::string& prop) {
        _game.mouseDown();
        _game.step(3);
        const bool isPressShown = differs(before, look(), _restless);
        // The look of the press, such as a button drawn down, is the thing's own and no answer that comes and goes.
        std::ranges::copy(shownProps(), std::inserter(_shownBefore, _shownBefore.end()));
        _shownBefore.insert(prop);
        _game.mouseUp();
        return watch(before, isPressShown);
    }

    /// Brings the item from the bar to the target, the one way or the other, as a person would.
    std::pair<Answer, std::string> offer(const std::string& item, const Target& target, Way way) {
        mivra::Inventory& inventory = *_game.mivra().inventory;
        prepare(target.point);
        const std::vector<std::string> before = look();
        openBar();
        const std::optional<platform::Bounds> icon = inventory.getIconBounds(item);
        if (!icon) {
            ADD_FAILURE() << "No icon for " << item;
            return {Answer::Caption, ""};
        }
        // An item cannot be dropped or clicked through the open bar, so aim above it where the prop allows.
        const mivra::Stage& stage = _game.stage();
        Point point = target.point;
        const Point raised{point.x, std::min(point.y, _game->display.contentHeight() - barBand)};
        if (stage.getPropAtPosition(raised) == stage.getPropAtPosition(point))
            point = raised;
        // A dragged item passes over the buttons, but a click goes to the button that it is on.
        if (inventory.isPositionWithinInventory(point) || (way == Way::Select && isOnButton(point))) {
            // The sweep holds more than a person would at once, and its bar, two rows high, covers what lies low, and
            // lifts the back button that rides on it over more. An item is offered there as the release of the
            // dragged item would offer it, which is also the offer that a click of the selected item makes.
            inventory.close(true);
            _game.moveMouse(point);
            _game.step(2);
            inventory.use(item, {.position = point, .phase = mivra::ButtonState::JustReleased});
            return watch(before, false);
        }
        if (way == Way::Select) {
            // Nothing waits on the way from the icon to the target while no button is held, so the pointer jumps.
            _game.click(icon->centre());
            if (inventory.getCurrentlySelectedItemID() != item) {
                ADD_FAILURE() << "A tap on its icon did not select " << item;
                return {Answer::Caption, ""};
            }
            _game.moveMouse(point);
            return pressHere(before, target.prop);
        }
        const auto glide = [&](Point from, Point to) {
            for (int step = 1; step <= 6; ++step)
                _game.moveMouse(from + (to - from) * (float(step) / 6));
        };
        _game.moveMouse(icon->centre());
        _game.mouseDown();
        glide(icon->centre(), _game->display.contentCentre());
        _game.step(12);
        glide(_game->display.contentCentre(), point);
        _game.step(6);
        _game.mouseUp();
        return watch(before, false);
    }

    Answer combine(const std::string& item, const std::string& other) {
        mivra::Inventory& inventory = *_game.mivra().inventory;
        openBar();
        const std::optional<platform::Bounds> from = inventory.getIconBounds(item);
        const std::optional<platform::Bounds> onto = inventory.getIconBounds(other);
        if (!from || !onto) {
            ADD_FAILURE() << "No icon for " << item << " or " << other;
            return Answer::Caption;
        }
        prepare(from->centre());
        const std::vector<std::string> before = look();
        _game.mouseDown();
        for (int step = 1; step <= 6; ++step)
            _game.moveMouse(from->centre() + (onto->centre() - from->centre()) * (float(step) / 6));
        _game.step(2);
        _game.mouseUp();
        // The stage behind the bar is not what a combination changes, and it may flicker by itself meanwhile: a
        // combination answers in words, or with what it puts in the bar.
        const Answer answer = watch(before, false).first;
        return answer == Answer::Look ? Answer::None : answer;
    }

    void openBar() {
        mivra::Inventory& inventory = *_game.mivra().inventory;
        if (!inventory.isOpen())
            _game.click(_game.mivra().hud->getButton("inventory-closed")->contentBounds().centre());
        _game.waitUntil([&] { return inventory.isOpen() && !inventory.isTransitioning(); });
    }

    /// Moves the pointer there and lets whatever was going on end.
    void prepare(Point point) {
        mivra::Core& core = _game.mivra();
        _game.moveMouse(point);
        _game.step(2);
        core.messages->stop();
        core.messages->hide();
        _captionBefore.clear();
        _shown.clear();
        _notifications = core.notifications->getVisibleCount();
        _flyers = core.flyers->countFlyers();
        _held = core.inventory->getItemsForDisplay();
        _stageName = _game.stageName();
        _focus = _game->input.keyboardFocus();
        if (_stage != &_game.stage()) {
            _stage = &_game.stage();
            _restless = lookAround();
        }
        _shownBefore = shownProps();
    }

    /// The IDs of the props of the stage that can be seen.
    std::set<std::string> shownProps() {
        std::set<std::string> shown;
        mivra::Stage* stage = _game.mivra().theatre->getCurrentStage();
        if (!stage || stage != _stage)
            return shown;
        for (Prop* prop : stage->getProps())
            if (prop->isVisible() && prop->getVisual() && prop->getVisual()->alpha > 0.05f)
                shown.insert(prop->getID());
        return shown;
    }

    std::vector<std::string> look() {
        mivra::Stage* stage = _game.mivra().theatre->getCurrentStage();
        return stage && stage == _stage && stage->hasVisual() ? lookOf(stage->getVisual()) : std::vector<std::string>{};
    }

    /// What of the stage's look changes by itself over as long as an answer may take.
    Restlessness lookAround() {
        const std::vector<std::string> first = look();
        Restlessness restless;
        for (double waited = 0; waited < answerTime; waited += framesPerLook * 1000.0 / 60) {
            _game.step(framesPerLook);
            const std::vector<std::string> later = look();
            if (later.size() != first.size())
                restless.isShapeless = true;
            else
                for (std::size_t i = 0; i < first.size(); ++i)
                    if (later[i] != first[i])
                        restless.lines.insert(i);
        }
        return restless;
    }

    std::pair<Answer, std::string> watch(const std::vector<std::string>& before, bool isPressShown) {
        mivra::Core& core = _game.mivra();
        bool hasSpoken = false;
        bool isLookChanged = isPressShown;
        std::set<std::string> flashed;
        const auto isNewCaption = [&] {
            return std::ranges::any_of(_shown, [&](const std::string& text) { return text != _captionBefore; });
        };
        for (double waited = 0; waited < answerTime; waited += framesPerLook * 1000.0 / 60) {
            hasSpoken |= isNewCaption();
            const std::vector<std::string> held = core.inventory->getItemsForDisplay();
            const bool hasTaken = std::ranges::any_of(held, [&](const std::string& item) {
                return !std::ranges::count(_held, item) && item != "cameraAndPhotoAlbum";
            });
            if (hasTaken) {
                // The caption may come a moment after the item, such as once a bucket is full.
                for (double more = 0; more < answerTime && !hasSpoken; more += framesPerLook * 1000.0 / 60) {
                    _game.step(framesPerLook);
                    hasSpoken |= isNewCaption();
                }
                return {hasSpoken ? Answer::Pickup : Answer::SilentPickup, ""};
            }
            if (hasSpoken)
                return {Answer::Caption, ""};
            if (core.theatre->isChangingStage() || _game.stageName() != _stageName || &_game.stage() != _stage) {
                _game.waitForStage();
                return {Answer::Stage, _game.stageName()};
            }
            if (core.notifications->getVisibleCount() > _notifications)
                return {Answer::Notification, ""};
            if (core.flyers->countFlyers() > _flyers)
                return {Answer::Flyer, ""};
            // A text field that takes the keyboard shows its caret.
            if (_game->input.keyboardFocus() != _focus)
                return {Answer::Look, ""};
            isLookChanged |= differs(before, look(), _restless);
            const std::set<std::string> shown = shownProps();
            std::ranges::set_difference(shown, _shownBefore, std::inserter(flashed, flashed.end()));
            _game.step(framesPerLook);
        }
        // A thing shown for a moment, such as a refusal lit on a display, is missed by a person who looks elsewhere
        // for that moment, and has said nothing once it is gone again; nor does the press that showed on what was
        // pressed stand in for it. What stays changed still answers, and so do the pressed thing and its like, such as
        // a row of lamps that lights and goes out again.
        const std::set<std::string> shown = shownProps();
        const bool hasFlashed =
            std::ranges::any_of(flashed, [&](const std::string& prop) { return !shown.contains(prop); });
        if (hasFlashed && !differs(before, look(), _restless))
            return {Answer::None, ""};
        return {isLookChanged ? Answer::Look : Answer::None, ""};
    }

    /// The flags that an action can change; the clock and the list of places seen go on by themselves.
    static Value stateOf(const Value& flags) {
        Value state;
        for (const auto& [key, value] : flags.map())
            if (key != "game-playTime" && key != "game-lastSave" && !key.starts_with("theatre-"))
                state.set(key, value);
        return state;
    }

    void restoreIfChanged(const std::string& stage, Answer answer) {
        mivra::Core& core = _game.mivra();
        // An item left selected, as a used one is that is still held, is put away as well.
        if (answer != Answer::Caption || isGameChanged(stage) || core.inventory->getCurrentlySelectedItemID())
            restore(stage);
    }

    /// Whether the flags, the items or the stage are no longer as the action found them.
    bool isGameChanged(const std::string& stage) {
        mivra::Core& core = _game.mivra();
        return stateOf(core.flags->getAll()) != _flagValues || core.inventory->exportData().value_or("") != _items ||
               _game.stageName() != stage;
    }

    /// Waits for a flashback or a ride to end, and puts away what it left open.
    void returnToCalm(bool isCaptionCleared = true) {
        mivra::Core& core = _game.mivra();
        _game.waitUntil([&] { return !core.theatre->isChangingStage() && !core.input->isDisabled(); }, 60'000);
        core.flyers->removeAllFlyers(0);
        if (isCaptionCleared) {
            core.messages->stop();
            core.messages->hide();
        }
    }

    void restore(const std::string& stage) {
        mivra::Core& core = _game.mivra();
        returnToCalm();
        core.inventory->deselectCurrentlySelectedItem();
        core.flags->importData(_flags);
        core.inventory->importData(_items);
        core.inventory->refresh();
        _game.enter(stage);
        returnToCalm(false);
        core.inventory->close(true);
        _stage = &_game.stage();
        _restless = lookAround();
    }

    HeadlessGame& _game;
    const Place& _place;
    std::string _state;
    std::string _flags;
    Value _flagValues;
    std::string _items;
    /// The items that can be held in the place.
    std::vector<std::string> _placeItems;
    std::vector<std::string> _silences;

    int _notifications = 0;
    int _flyers = 0;
    std::vector<std::string> _held;
    std::vector<std::string> _shown;
    std::string _captionBefore;
    std::set<std::string> _shownBefore;
    std::string _arrivalCaption;
    const void* _focus = nullptr;
    Restlessness _restless;
    std::string _stageName;
    mivra::Stage* _stage = nullptr;
    platform::Subscription _captions;
};

struct Answers : testing::TestWithParam<Place> {};

TEST_P(Answers, EveryActionIsAnsweredInWords) {
    const Place& place = GetParam();
    std::vector<std::string> silences;
    {
        Player player;
        place.enter(player);
        std::ranges::move(Sweep(player, place, "as first entered").run(), std::back_inserter(silences));
    }
    for (const auto& [state, reach] : place.midway) {
        Player player;
        reach(player);
        std::ranges::move(Sweep(player, place, state).run(), std::back_inserter(silences));
    }
    if (place.solve) {
        Player player;
        place.solve(player);
        std::ranges::move(Sweep(player, place, "once solved").run(), std::back_inserter(silences));
    }
    std::string list;
    for (const std::string& silence : silences)
        list += "\n  " + silence;
    EXPECT_TRUE(silences.empty()) << silences.size()
                                  << " actions are answered by nothing that can be read or seen, or, with an item"
                                     " selected, otherwise than the thing that takes it dragged there:"
                                  << list;
}

INSTANTIATE_TEST_SUITE_P(, Answers, testing::ValuesIn(allPlaces()), [](const auto& info) { return info.param.name; });

} // namespace
} // namespace test
