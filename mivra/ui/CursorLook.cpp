/*
 * Sets the cursor's state and, if the settings ask for it, its highlight; while the cursor should
 * be hidden, neither is touched.
 */
#include "mivra/ui/CursorLook.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/settings/Settings.hpp"

namespace mivra {

void showInterest(const Context& context, std::string_view cursorState) {
    if (context.mivra.shouldCursorBeHidden())
        return;
    context.Brondel.Cursor.setState(cursorState);
    if (context.Brondel.Settings.get("cursorHighlightOnInterest"))
        context.Brondel.Cursor.highlight();
}

} // namespace mivra
