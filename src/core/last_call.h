#pragma once

// At game.Shared<LastCall>(). While it is on, the scene ends as soon as nothing is Busy: whatever
// is owed is still played, but no paid spin starts by itself.
struct LastCall {
  bool on = false;
};
