#pragma once

#include <SDL.h>

class Game;

// Lets the page's tests ask the running game what a player sees, as the lab's script does: the
// scene, the visible texts, the operations that a touch can reach and where on the page, and a
// stored key. The tests touch the page itself, as a finger would; only the benchmark calls an
// operation, to bring about a moment that it measures.
namespace page_probe {

// The game to answer about, in its window; null when there is none.
void Attach(Game* game, SDL_Window* window);

}  // namespace page_probe
