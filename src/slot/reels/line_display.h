#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "slot/reels/game_result.h"

class Image;
class Text;
class UILineRenderer;

namespace QX {

class SlotGame;

// The numbered badge of one payline, beside the reels.
struct Marker {
  Ref<Object> go;
  Ref<Image> image;
  Ref<Text> text;
};

// The engine's markers, and its showing of the winning lines one after another.
class LineDisplay : public Feature {
 public:
  explicit LineDisplay(SlotGame& slot);

  ObjectTemplate prefMarker;  // has an image, and a child "Text"
  Ref<UILineRenderer> line;
  Ref<Image> imgSelection;  // laid over the shown line's marker
  int WinShowBlinkCount = 2;
  float WinShowPeriod = 1.2f;   // seconds for each line
  std::vector<Marker> Markers;  // by line

  void MarkerCreate();
  // Greys the markers of the lines that are not played.
  void ColorMarkers();
  // Hides the line and goes back to the first win.
  void MatchLineHide();
  // One frame of the blink; false once every win has had its turn.
  bool Blink();
  // Whether that cell pulses as part of the win being shown.
  bool Pulses(int reel, int row) const;

 private:
  void ShowLine(const WinItem& win);

  SlotGame& slot_;
  std::size_t WinOffset = 0;
  float WinShowAge = 0;
};

}  // namespace QX
