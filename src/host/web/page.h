#pragma once

#include <functional>
#include <string>

// What the browser's page does for the host: its frames, its buttons and its address.
namespace page {

// Calls `frame` before each of the browser's frames with the seconds since the last one, until it
// answers false; then calls `ended` once.
void RunFrames(std::function<bool(float)> frame, std::function<void()> ended);

// Presses of the phone's or the browser's back button since the last call. The page keeps an
// entry of its own in the history, so that a back press stays in the game.
int TakeBackPresses();

// Leaves the page, as the game does when the player quits it.
void Leave();

// A value of the page's address, as in "?service=https://example.org/zevor"; empty when absent.
std::string AddressValue(const std::string& name);

// Opens a page of HTML in a new tab, as the in-page service's own pages are opened.
void OpenPage(const std::string& html);

// Whether the browser has a network. The game's own service is in the page, so play needs none;
// ads do.
bool Online();

// Shows the text over the page in place of the game, which could not start.
void ShowFailure(const std::string& text);

}  // namespace page
