#pragma once

#include "game/scripts/Script.hpp"

#include <array>

namespace game::airport {

struct Weight {
    std::string_view item;
    /// Of a pound, so that sums are exact.
    int hundredths;
};

inline constexpr std::array<Weight, 6> weights{
    {{"skull", 800}, {"apple", 30}, {"banana", 25}, {"statue", 900}, {"bird", 500}, {"lockerKey", 15}}};

/// The wider font would overrun the scale's screen.
inline constexpr float dyslexicScreenScale = 0.75f;

/// "shelfSkull", for the place "shelf" and the item "skull".
std::string pictureOf(std::string_view place, std::string_view item);

/// Which of the weights stand on the desk's shelf, and which lie in the suitcase on its scale.
class Baggage {
public:
    enum class Place { Elsewhere, Shelf, Case };

    /// Stores the starting layout if there is none yet.
    explicit Baggage(Script& script);

    bool isOnShelf(std::string_view item) const;
    bool isInCase(std::string_view item) const;
    /// A closed case hides what it holds, though that is still weighed.
    bool isSeenInCase(std::string_view item) const;
    void move(std::string_view item, Place place);

    /// With the case's own weight.
    int hundredths() const;
    /// The same as a decimal: "29.3".
    std::string pounds() const;

private:
    Script& _script;
};

} // namespace game::airport
