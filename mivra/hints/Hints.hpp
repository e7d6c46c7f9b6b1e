#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/hints/HintStep.hpp"

#include <set>

namespace mivra {

class HintPanel;

/// Step-by-step help: works out which steps the player still has to do, and lists them in a panel.
class Hints final : public Manager {
public:
    explicit Hints(const Context& context);
    ~Hints() override;

    void postInit() override;
    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    void button(const ButtonEvent& event) override;
    void reset() override;

    /// Saves the game, puts the other panels and all flyers away, and lists the steps afresh.
    void open();
    void close();
    bool isOpen() const { return isVisible(); }
    void refresh();
    /// The panel's visibility alone.
    void show();
    void hide();
    bool isVisible() const;
    HintPanel& getPanel() const { return *_panel; }

    const std::vector<HintStep>& getSteps() const { return _steps; }
    /// A listed step is judged now; any other as the last refresh found it. Steps count from 1.
    bool isStepComplete(int index) const;
    /// The steps that have conditions, listed or not.
    int getHintCount() const;
    int getCompletedHintCount(const Slot& slot = {}) const;
    int getCompletePercentage(const Slot& slot = {}) const;

private:
    struct ListedStep {
        const HintStep* step;
        bool isComplete;
    };

    void onEvent(const Event& event);
    void buildList();
    bool qualifies(const HintStep& step) const;
    bool conditionsHold(const HintStep& step, const Slot& slot = {}) const;
    bool isParentComplete(const HintStep& step) const { return step.parent && isStepComplete(*step.parent); }

    std::vector<HintStep> _steps;
    std::vector<ListedStep> _listed;
    /// The steps that the last refresh found complete.
    std::set<int> _completed;
    std::unique_ptr<HintPanel> _panel;
    bool _isInitiated = false;
    bool _wasVisibleBeforePhoto = false;
    Subscription _events;
    Subscription _resizes;
};

} // namespace mivra
