/*
 * The chapter number, the stage that follows and the state of change live in flags, so they belong
 * to the loaded slot, while titles and quotes come from the configuration. `set` stores the number
 * and replaces the current stage with the card stage, which can then look up its texts and its
 * successor here.
 */
#include "mivra/chapters/Chapters.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace mivra {

namespace {

std::optional<Chapters::Quote> quoteFrom(const Value& record) {
    if (!record)
        return {};
    return Chapters::Quote{record["title"].optionalText(), record["quote"].text(), record["author"].text()};
}

} // namespace

Chapters::Chapters(const Context& context) : Manager(context), _config(readConfig("chapters")) {}

int Chapters::getCurrent() const {
    return mivra.flags->get("currentChapter").integer();
}

void Chapters::setCurrent(int chapter) {
    mivra.flags->set("currentChapter", chapter);
}

// With five chapters, 0 gives the prologue, 1 to 5 a chapter and 6 or more the epilogue. Negative
// numbers reach `getChapterQuote`, which returns nothing.
std::optional<Chapters::Quote> Chapters::getQuote(int chapter) const {
    if (chapter == 0)
        return getPrologueQuote();
    return chapter > getCount() ? getEpilogueQuote() : getChapterQuote(chapter);
}

std::optional<Chapters::Quote> Chapters::getPrologueQuote() const {
    return quoteFrom(_config["prologue"]);
}

std::optional<Chapters::Quote> Chapters::getEpilogueQuote() const {
    return quoteFrom(_config["epilogue"]);
}

std::optional<Chapters::Quote> Chapters::getChapterQuote(int chapter) const {
    // Chapter 1 is entry 0. Numbers below 1 are stopped first, since the cast would turn them into
    // huge indices.
    return chapter < 1 ? std::nullopt : quoteFrom(_config["chapters"].at(std::size_t(chapter - 1)));
}

std::string Chapters::getNextStage() const {
    return mivra.flags->get("stageAfterChapter").text(mivra.theatre->getFirstStage());
}

void Chapters::setNextStage(std::string_view name) {
    mivra.flags->set("stageAfterChapter", name);
}

bool Chapters::isChanging() const {
    return mivra.flags->get("isChangingChapter").boolean();
}

bool Chapters::isCardShowing() const {
    const Stage* stage = mivra.theatre->getCurrentStage();
    return stage && stage->getFlag(cardFlag, cardStageName);
}

void Chapters::set(int chapter, std::string_view stageAfter) {
    // Stored even if the epilogue turns out to be missing and no card is shown.
    if (!stageAfter.empty())
        setNextStage(stageAfter);
    if (chapter > getCount() && !hasEpilogue())
        return;
    // The number is set before the card stage loads, so the card finds the new chapter.
    setCurrent(chapter);
    mivra.theatre->destroyCurrentStage();
    mivra.theatre->loadStage(cardStageName);
}

} // namespace mivra
