/*
 * Turns parsed configuration entries into item and combination records and answers two questions
 * about a combination by searching its ID lists. Everything is read once, in the parse functions;
 * afterwards the records hold plain strings and numbers and no longer need the configuration.
 */
#include "mivra/inventory/Items.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace mivra {

using platform::Value;

namespace {

bool lists(const std::vector<std::string>& itemIDs, std::string_view itemID) {
    return std::ranges::find(itemIDs, itemID) != itemIDs.end();
}

/// Only the shape of `examine` counts: a text stands for one flyer, and a list for one flyer an entry.
std::vector<std::string> examineFlyers(std::string_view itemID, const Value& examine) {
    if (examine.isText())
        return {fmt::format("inventoryItem-{}", itemID)};
    // A list of three entries for the item "map" gives "inventoryItem-map-1" to
    // "inventoryItem-map-3". With no entries the result is empty, which makes the item not
    // examinable.
    std::vector<std::string> names;
    for (std::size_t number = 1; number <= examine.list().size(); ++number)
        names.push_back(fmt::format("inventoryItem-{}-{}", itemID, number));
    return names;
}

} // namespace

ItemDefinition ItemDefinition::parse(std::string_view id, const Value& entry) {
    ItemDefinition item{.id = std::string(id),
                        .name = entry["name"].text(),
                        .text = entry["text"].optionalText(),
                        .prefix = entry["prefix"].optionalText(),
                        .sound = entry["sound"].text(),
                        .imagesheet = entry["imagesheet"].text(),
                        .examine = examineFlyers(id, entry["examine"]),
                        .canStillBeUsedAfterExamine = entry["canStillBeUsedAfterExamine"].boolean(),
                        .cantBeUsedOnProps = entry["cantBeUsedOnProps"].boolean(),
                        .isMagnifier = entry["isMagnifier"].boolean()};
    if (entry["frame"].isNumber())
        item.frame = entry["frame"].integer();
    for (const Value& frame : entry["frames"].list())
        item.frames.push_back(frame.integer(1));
    // Without a group the optional stays empty, which differs from a group that has no pieces to
    // drop.
    if (const Value& group = entry["flyerGroup"])
        item.flyerGroup = {group["name"].text(), group["drop"].texts()};
    return item;
}

ItemCombination ItemCombination::parse(const Value& entry) {
    return {.items = entry["items"].texts(),
            .isAutomatic = entry["auto"].boolean(),
            .pickup = entry["pickup"].texts(),
            .drop = entry["drop"].texts(),
            .keep = entry["keep"] ? std::optional(entry["keep"].texts()) : std::nullopt,
            .text = entry["text"].text()};
}

bool ItemCombination::involves(std::string_view itemID) const {
    return lists(items, itemID);
}

// Without a keep list nothing is used up. With items {a, b} and keep {a}, b is used up and a
// stays; an empty keep list uses up both. Membership in the combination is not checked here, so
// ask involves() as well.
bool ItemCombination::usesUp(std::string_view itemID) const {
    return keep && !lists(*keep, itemID);
}

} // namespace mivra
