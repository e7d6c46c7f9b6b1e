/*
 * Puts the hint steps together as one page of markup and writes it with the pictures of their
 * solutions. exportHints() goes through the steps in order, adds a heading where the location
 * changes and wraps each step in a collapsible section. Texts pass through html(), which
 * translates and escapes them; exportSolution() copies a picture as it makes the markup that links
 * to it.
 */
#include "mivra/hints/HintExport.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Endpoints.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/managers/Game.hpp"
#include "mivra/managers/Language.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"

#include <fmt/core.h>

namespace mivra {

using brondel::Utilities;

namespace {

std::string html(const Context& context, std::string_view markedText) {
    std::string text = context.mivra.language->translate(markedText);
    // The ampersand must come first. Otherwise "<" would become "&lt;" and then "&amp;lt;", and
    // the page would show the entity instead of the sign.
    for (const auto& [character, entity] :
         {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&#39;"}})
        text = Utilities::replaceSpecialCharactersInString(std::move(text), character, entity);
    return text;
}

std::string exportSolution(const Context& context, const HintStep& step, const std::string& folder) {
    // A step that comes here without an image must have a solution text, which is read unchecked.
    if (!step.solutionImage)
        return fmt::format("<center><p>{}</p></center>", html(context, *step.solutionText));

    // One relative path serves for both the copied file and the link, so the two match.
    const std::string file = folder + "/" + *step.solutionImage;
    // A picture that is not found or cannot be read is not copied, but the page still links to it.
    if (const auto source = context.engine.display.findImage(step.solutionImagePath()))
        if (const auto picture = context.engine.files.read(*source))
            context.engine.files.write(platform::Path::document(file), *picture);
    // Without a media host, the page finds its pictures in the folder beside it.
    const brondel::Endpoints endpoints(context.Brondel.Utilities.decodeJsonFile(brondel::Endpoints::configFile));
    return fmt::format("<center><a href='{0}'><img src='{0}' alt='{1}' width='525' height='270'></a></center>",
                       endpoints.hintPictures + file, html(context, step.name));
}

} // namespace

void exportHints(const Context& context, const std::vector<HintStep>& steps) {
    const std::string folder = Utilities::toCamelCase(context.mivra.language->translate(context.mivra.game->getName()));
    std::string page;
    std::optional<std::string> location;
    for (const HintStep& step : steps) {
        // A step without a location stays under the last heading. The locations A, none, A, B give
        // two headings, while A, B, A give three.
        if (step.location && step.location != location) {
            page += fmt::format("{}<center><h1>{}</h1></center>", location ? "<br><br>" : "",
                                Utilities::capitaliseFirstLetter(Utilities::splitCamelCase(*step.location)));
            location = step.location;
        }
        // The name stands inside a quoted attribute, which is why html() escapes quotes too.
        page += fmt::format(R"([section caption="{}" collapsible="true"]{})", html(context, step.name),
                            html(context, step.text));
        if (step.hasSolution())
            page += fmt::format("<details><summary>{}</summary>{}</details>", html(context, "|Reveal Solution|"),
                                exportSolution(context, step, folder));
        page += "[/section]";
    }
    context.engine.files.write(platform::Path::document("hints.html"), page);
}

} // namespace mivra
