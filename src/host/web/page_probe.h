#pragma once

#include <SDL.h>

class Game;

// Lets the page's tests ask the running game what a player sees, as the lab's script does: the
// scene, the visible texts, where on the page a control bound to an operation can be touched,
// and a stored key. It only reads; the tests touch the page itself, as a finger would.
namespace page_probe {

// The game to answer about, in its window; null when there is none.
void Attach(Game* game, SDL_Window* window);

}  // namespace page_probe
