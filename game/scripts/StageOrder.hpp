#pragma once

#include "game/scripts/Script.hpp"

namespace game {

/// The loop of the game: the four consoles of the hub, where each door leads, and what is seen through it.
///
/// A slot, from 1 to 4, holds the name of a location or, while it is empty, of its own null room.
class StageOrder final : public Script {
public:
    static constexpr int slotCount = 4;
    using Slots = std::array<std::string, slotCount>;

    using Script::Script;

    static StageOrder& of(mivra::Stage& stage);
    /// The area of a location's main stage. The hotel has none: its way out is in its lift, and both count as one.
    static std::optional<int> getAreaIndex(std::string_view stageName);
    /// The main stage of a location; any other name is a stage's already.
    static std::string getStageName(std::string_view location);

    int getCurrentArea() const;
    void setCurrentArea(int area);

    Slots getLoadedStages() const;
    std::string getLoadedStage(int slot) const { return getLoadedStages().at(slot - 1); }
    void setLoadedStages(const Slots& slots);
    void loadStage(int slot, std::string_view location);
    void unloadStage(int slot);
    bool isLoadedStageNull(int slot) const;
    bool isLoadedStageBlank(int slot) const { return getLoadedStage(slot) == "blank"; }
    bool areAllStagesLoaded() const;

    static constexpr bool areNullRoomsEnabled() { return false; }
    bool areFlashbacksEnabled() const;

    /// A location's name or a stage's; empty without a current stage.
    std::string getNextStage();
    /// The picture of a doorway to a memory or a null room. A memory whose doorway would see it changed once its way
    /// out is open may have a picture of it as it was left, "<memory>Solved"; else it has one picture for both.
    std::string doorwayTo(const std::string& memory) const;
    /// Whether the game has that picture of a doorway.
    bool hasDoorway(std::string_view picture) const;
    /// Where going back from a location leads; empty for nowhere.
    std::string getPreviousStage() const;
    void moveToNextStage();
    /// Forgets what was carried through a loop.
    void resetStages();

    void setupOrder() { updateNextStageVisual(); }
    void updateNextStageVisual();

    void onPostBuild() override { updateNextStageVisual(); }
    void onStagePreChange(std::string_view) override { updateNextStageVisual(); }
    void onStageChange(std::string_view) override { setupOrder(); }

private:
    void build() override { setupOrder(); }
    std::optional<int> slotOf(std::string_view stageName) const;
    std::optional<int> flashbackIndex(std::string_view from, std::string_view target) const;
    void animatePortal(mivra::Stage& host, int frame);
    void paint(Prop& prop, std::string_view picture);
    bool needsStandIns() const;
};

} // namespace game
