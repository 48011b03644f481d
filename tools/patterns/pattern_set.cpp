#include "tools/patterns/recipes.h"

namespace patterns {

std::vector<Texture> PatternSet()
{
    // Alternating kinds, so that stepping through the set in the pattern dialog shows variety.
    return {RainbowDots(),  FireNoise(),  Foliage(),    BlueDots(),     Marble(),
            Confetti(),     Ocean(),      Stars(),      BlackAndWhiteDots(), RainbowNoise(),
            StainedGlass(), AutumnDots(), Plasma(),     Diamonds(),     Granite(),
            Lava(),         Bubbles(),    Sand(),       Mosaic(),       CandyStripes()};
}

}  // namespace patterns
