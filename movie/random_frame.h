// The frame a random-order movie shows: k = count x q / 32768 for a value q of the run-time's
// 15-bit generator, so that k runs from 0 to count - 1.
#pragma once

// Held below count whatever the value, so that no frame past the movie is ever drawn.
int RandomFrameIndex(int count, int random_value);
