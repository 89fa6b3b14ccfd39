#pragma once

#include "engine/widgets/text.h"

namespace QX {

// The kit's own lobby: the balance, the shop, the options and the way into "SlotGame".
class SceneLobby : public Component {
 public:
  Ref<Text> textGold;

  void OnButtonShop();
  void OnButtonOption();
  void OnButtonSelected(int value);
  void OnButtonHome();
  void OnButtonUser() { Click(); }
  void OnButtonPlay() { Click(); }
  void OnButtonGet() { Click(); }
  void MessageQuitResult(int value);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Click() const;
};

}  // namespace QX
