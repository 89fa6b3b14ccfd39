#pragma once

#include "slot/dialogs/kit_dialog.h"

namespace QX {

class SlotGame;

// What each symbol pays and where the lines run, built from the engine's data at the first showing.
class UISGPayTable : public OnePerScene<UISGPayTable> {
 public:
  static constexpr float kListWidth = 450, kSymbolPitch = 125, kLinePitch = 80;

  // With the children "Symbol" (an image) and "Text2" to "Text5".
  ObjectTemplate prefabSymbolItem;
  // With "Left" and "Right", each holding "ID" and "Row0/Image0" to "Row2/Image4".
  ObjectTemplate prefabLineItem;
  Ref<Object> rtSymbolScrollContent, rtLineScrollContent;

  static void Show(Game& game, Ref<SlotGame> slot);

  void OnButtonPrev() { Click(); }
  void OnButtonNext() { Click(); }
  void OnButtonBackToGame();
  void ImageShow(int /*id*/) {}

 protected:
  void OnStart() override;

 private:
  void ListSymbols();
  void ListLines();
  void DrawLine(const Object& half, int index);

  Ref<SlotGame> slot_;
};

}  // namespace QX
