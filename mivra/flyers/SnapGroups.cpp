/*
 * Keeps named groups of flyer pairs, records which pairs are joined, and moves joined pieces
 * together. defineGroups fills the groups and postInit reads the saved locks. Each updateGroups
 * pass joins pairs that lie close enough, locks the groups whose pairs are all joined, and then
 * places secondaries beside their leading primaries. lockGroup joins pairs wherever they lie,
 * which restoreLockedGroups uses to rebuild a group. Joined pairs are held as pointers into the
 * groups, so the groups must not change while any pair is joined.
 */
#include "mivra/flyers/SnapGroups.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyer.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>
#include <cmath>

namespace mivra {

namespace {

constexpr std::string_view locksFlag = "flyers-locks";

} // namespace

// A group enters the map only along with a connection, so a stored group is never empty.
// positionGroup relies on this when it takes the front connection.
void SnapGroups::defineGroups(const Value& config) {
    _marginOfError = config["marginOfError"].real();
    for (const auto& [name, connections] : config["groups"].map())
        for (const Value& entry : connections.list())
            _groups[name].push_back(
                {entry["primary"].text(), entry["secondary"].text(), {entry["x"].real(), entry["y"].real()}});
}

void SnapGroups::postInit() {
    _locks = mivra.flags->get(locksFlag);
}

void SnapGroups::reset() {
    _connections.clear();
    _locks = {};
}

const SnapGroup* SnapGroups::getGroup(std::string_view group) const {
    const auto found = _groups.find(group);
    return found == _groups.end() ? nullptr : &found->second;
}

// Names come in the order of first mention and once each: the pairs A-B and B-C give A, B, C. An
// unknown group gives an empty list.
std::vector<std::string> SnapGroups::getFlyersInGroup(std::string_view group) const {
    std::vector<std::string> names;
    if (const SnapGroup* connections = getGroup(group))
        for (const Connection& connection : *connections)
            for (const std::string& name : {connection.primary, connection.secondary})
                if (std::ranges::find(names, name) == names.end())
                    names.push_back(name);
    return names;
}

bool SnapGroups::isGroupVisible(std::string_view group) const {
    const SnapGroup* connections = getGroup(group);
    return connections && std::ranges::all_of(*connections, [this](const Connection& connection) {
               return mivra.flyers->isFlyerVisible(connection.primary);
           });
}

// The order of the names counts: a joined pair A-B is not found as B-A.
const Connection* SnapGroups::connectionExists(std::string_view group, std::string_view primary,
                                               std::string_view secondary) const {
    if (const SnapGroup* connections = getGroup(group))
        for (const Connection& connection : *connections)
            if (connection.primary == primary && connection.secondary == secondary && isMade(connection))
                return &connection;
    return nullptr;
}

void SnapGroups::lockGroup(const std::string& group) {
    const SnapGroup* connections = getGroup(group);
    if (!connections)
        return;
    // This runs for a locked group too, so pieces that have appeared since the last call are
    // joined. join skips the pairs that lack a flyer or are joined already.
    for (const Connection& connection : *connections)
        join(connection);
    if (_locks[group])
        return;
    writeLock(group, true);
    engine.events.dispatch(Event{.type = Event::Type::Flyer, .phase = Event::Phase::GroupLocked, .group = group});
}

void SnapGroups::unlockGroup(const std::string& group) {
    if (getGroup(group))
        writeLock(group, false);
}

void SnapGroups::writeLock(const std::string& group, bool isLocked) {
    // updateGroups can call unlockGroup for the same group on every pass, and without this check
    // the flag would be written each time.
    if (_locks[group] == isLocked)
        return;
    _locks.set(group, isLocked);
    mivra.flags->set(locksFlag, _locks, {}, true);
}

bool SnapGroups::isGroupLocked(std::string_view group, bool ignoreVisibility) const {
    return _locks[group] && (ignoreVisibility || isGroupVisible(group));
}

void SnapGroups::positionGroup(std::string_view group, Point centre) {
    const SnapGroup* connections = getGroup(group);
    if (Flyer* first = connections ? mivra.flyers->getFlyer(connections->front().primary) : nullptr) {
        // With a centre of (500, 300) and an offset of (100, 0) the primary goes to (450, 300).
        // Its secondary belongs at (550, 300), where updateGroups puts it once they are joined and
        // the primary leads.
        first->getVisual().setPosition(centre - connections->front().offset / 2);
        first->markAsPrimary(true);
        mivra.flyers->setLastTouchedFlyer(*first);
    }
}

void SnapGroups::updateGroups() {
    for (const auto& [name, connections] : _groups) {
        for (const Connection& connection : connections)
            snap(connection);

        if (std::ranges::all_of(connections, [this](const Connection& connection) { return isMade(connection); }))
            lockGroup(name);
        else if (Brondel.Settings.get("flyersUnlockGroupsOnFlyerDisconnectEnabled"))
            unlockGroup(name);
    }

    // Following comes after snapping, so a pair joined in this pass is aligned at once if its
    // primary leads. The flyers are used without a null check: join records a pair only when both
    // exist, and disconnect has to drop it when either goes.
    for (const Connection* connection : _connections) {
        const Flyer& primary = *mivra.flyers->getFlyer(connection->primary);
        if (primary.isLeading())
            mivra.flyers->getFlyer(connection->secondary)
                ->getVisual()
                .setPosition(primary.getCentre() + connection->offset);
    }
}

void SnapGroups::snap(const Connection& connection) {
    Flyer* primary = mivra.flyers->getFlyer(connection.primary);
    Flyer* secondary = mivra.flyers->getFlyer(connection.secondary);
    if (!primary || !secondary || isMade(connection))
        return;

    const Point error = secondary->getCentre() - primary->getCentre() - connection.offset;
    // The error is rounded down before the test. With a margin of 10, an error of 9.7 becomes 9
    // and joins, while -9.5 becomes -10 and does not.
    if (std::abs(std::floor(error.x)) >= _marginOfError || std::abs(std::floor(error.y)) >= _marginOfError)
        return;
    join(connection);
    for (Flyer* piece : {primary, secondary}) {
        piece->getVisual().rotation = 0;
        piece->scale(1);
    }
}

// Compares addresses, not names, so the argument must be the element stored in the group; a copy
// would never be found.
bool SnapGroups::isMade(const Connection& connection) const {
    return std::ranges::find(_connections, &connection) != _connections.end();
}

void SnapGroups::join(const Connection& connection) {
    Flyer* primary = mivra.flyers->getFlyer(connection.primary);
    Flyer* secondary = mivra.flyers->getFlyer(connection.secondary);
    if (!primary || !secondary || isMade(connection))
        return;

    _connections.push_back(&connection);
    // A pair listed in two groups has two connections but needs only one attachment, which is made
    // in both directions.
    if (!primary->isAttached(*secondary)) {
        primary->attachFlyer(*secondary);
        secondary->attachFlyer(*primary);
    }
}

void SnapGroups::disconnect(std::string_view name) {
    std::erase_if(_connections,
                  [&](const Connection* made) { return made->primary == name || made->secondary == name; });
}

void SnapGroups::restoreLockedGroups() {
    for (const auto& [name, connections] : _groups) {
        if (!isGroupLocked(name, true))
            continue;
        for (const Connection& connection : connections)
            if (const FlyerDefinition* definition = mivra.flyers->getFlyerDefinition(connection.primary))
                mivra.flyers->createFlyer(definition->path, {.name = connection.primary, .skipRelock = true});
        // The flyers have to exist by now, since join skips a pair that lacks one. The lock is
        // already set, so no GroupLocked event goes out.
        lockGroup(name);
        // Half the inventory's height is taken off y: a height of 120 puts the pair's centre 60
        // from the middle.
        positionGroup(name, engine.display.contentCentre() - Point{0, mivra.inventory->getHeight() / 2});
    }
}

} // namespace mivra
