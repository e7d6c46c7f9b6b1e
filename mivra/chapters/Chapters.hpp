#pragma once

#include "mivra/core/Manager.hpp"

namespace mivra {

/// Numbers the story and shows its title cards. 0 is the prologue, and any number above the count the epilogue.
class Chapters final : public Manager {
public:
    /// Marked texts.
    struct Quote {
        std::optional<std::string> title;
        std::string quote;
        std::string author;
    };

    static constexpr std::string_view cardStageName = "newChapter";
    static constexpr std::string_view cardStageID = "mivra-assets-stages-newChapter";

    /// The stage flag, in the card's scope, that is set while a card shows.
    static constexpr std::string_view cardFlag = "showingChapterScreen";

    explicit Chapters(const Context& context);

    int getCurrent() const;
    void setCurrent(int chapter);
    int getCount() const { return int(_config["chapters"].list().size()); }

    std::optional<Quote> getQuote(int chapter) const;
    std::optional<Quote> getPrologueQuote() const;
    std::optional<Quote> getEpilogueQuote() const;
    std::optional<Quote> getChapterQuote(int chapter) const;
    bool hasPrologue() const { return getPrologueQuote().has_value(); }
    bool hasEpilogue() const { return getEpilogueQuote().has_value(); }

    /// The stage that follows the card.
    std::string getNextStage() const;
    void setNextStage(std::string_view name);
    /// From the loading of a card until its end.
    bool isChanging() const;
    /// Whether a card is on the screen, during which the player's tools refuse to open.
    bool isCardShowing() const;

    /// Shows a chapter's card, if it has one.
    void set(int chapter, std::string_view stageAfter = {});
    void next(std::string_view stageAfter = {}) { set(getCurrent() + 1, stageAfter); }

private:
    Value _config;
};

} // namespace mivra
