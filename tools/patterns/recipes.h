// The recipes of the pattern set, by kind: random dots, noise textures and repeating motifs.
// Each draws one texture of kPatternWidth by kPatternHeight from its own seed.
#pragma once

#include "tools/patterns/texture.h"

namespace patterns {

// Random dots.
Texture RainbowDots();
Texture BlueDots();
Texture BlackAndWhiteDots();
Texture AutumnDots();
Texture Granite();
Texture Sand();

// Noise with a fine grain on top, so that every strip has detail to fuse.
Texture FireNoise();
Texture Ocean();
Texture Marble();
Texture RainbowNoise();
Texture Plasma();
Texture Lava();

// Small motifs scattered or repeated around the edges.
Texture Foliage();
Texture Confetti();
Texture Stars();
Texture Diamonds();
Texture StainedGlass();
Texture Bubbles();
Texture Mosaic();
Texture CandyStripes();

}  // namespace patterns
