#pragma once

#include "mivra/core/Manager.hpp"

namespace mivra {

/// Two pieces of a document, which join when the secondary's centre lies at `offset` from the primary's.
struct Connection {
    std::string primary;
    std::string secondary;
    Point offset;
};

using SnapGroup = std::vector<Connection>;

/// The half of `Flyers` that joins pieces, and locks a group once all of its pieces are joined.
class SnapGroups : public Manager {
public:
    void postInit() override;
    void reset() override;

    const SnapGroup* getGroup(std::string_view group) const;
    std::vector<std::string> getFlyersInGroup(std::string_view group) const;
    /// Whether the primary flyer of each connection is shown.
    bool isGroupVisible(std::string_view group) const;
    /// The connection, if it has been made.
    const Connection* connectionExists(std::string_view group, std::string_view primary,
                                       std::string_view secondary) const;

    /// Joins the pieces that are shown, wherever they lie, and announces the lock if it is new.
    void lockGroup(const std::string& group);
    void unlockGroup(const std::string& group);
    bool isGroupLocked(std::string_view group, bool ignoreVisibility = false) const;
    /// Centres the group's first pair on a point.
    void positionGroup(std::string_view group, Point centre);

protected:
    using Manager::Manager;

    /// From "flyers.cfg".
    void defineGroups(const Value& config);
    void updateGroups();
    /// Brings back the pieces of every group that is locked.
    void restoreLockedGroups();
    /// Ends the connections of a flyer that has gone.
    void disconnect(std::string_view name);

private:
    bool isMade(const Connection& connection) const;
    void join(const Connection& connection);
    void snap(const Connection& connection);
    void writeLock(const std::string& group, bool isLocked);

    std::map<std::string, SnapGroup, std::less<>> _groups;
    float _marginOfError = 0;
    /// Those that have been made. They point into `_groups`, and both flyers of each are shown.
    std::vector<const Connection*> _connections;
    Value _locks;
};

} // namespace mivra
