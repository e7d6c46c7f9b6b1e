#include "game/stages/stage1/hospital/Hospital.hpp"

namespace game::hospital {
namespace {

/// A grille that slides along the sign, and in one place frames the word for the safe.
class Sign final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr float reach = 250;

    void build() override {
        onDrag("slider", {.move =
                              [this](const Drag& drag) {
                                  drag.prop.visual().x =
                                      std::clamp(drag.position().x, centre().x - reach, centre().x + reach);
                              },
                          .end =
                              [this](const Drag& drag) {
                                  if (isPoke(drag))
                                      say("|It won't budge for a poke. I'll have to slide it.|");
                              }});
    }
};

} // namespace

void addSign(ScriptRegistry& scripts) {
    scripts.add<Sign>(stages::sign, stages::main);
}

} // namespace game::hospital
