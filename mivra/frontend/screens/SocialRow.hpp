#pragma once

namespace mivra::menu {

class Screen;

/// Gives the screen a row of buttons that open the studio's pages, one for each page that has an address.
void addSocialButtons(Screen& screen);

} // namespace mivra::menu
