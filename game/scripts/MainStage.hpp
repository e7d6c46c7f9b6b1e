#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game {

/// The main stage of a location: the room itself, with the way out and its key. Its `build` calls `addExit` first.
class MainStage : public CloseUp {
public:
    explicit MainStage(const Context& context) : CloseUp(context, {}) {}

    void onPostBuild() override;
    std::string_view refusal(const mivra::ItemTarget& target) const override;

protected:
    struct Exit {
        /// The pictures of the closed door. With none, the door's own prop is that picture, and is left unlit.
        IDs closedDoor = {};
        /// The items that it takes to get the door open, besides its key; they are marked used once it is.
        IDs spentItems = {};
        /// The prop that takes the key.
        std::string_view door = "mainDoor";
        /// Whether that prop is also the way through.
        bool isWalkedThrough = true;
        Action onUnlocked = {};
    };

    void addExit(const Exit& exit);
    bool isDoorUnlocked() const;

private:
    void showPortal(bool isShown);

    std::string _door;
};

} // namespace game
