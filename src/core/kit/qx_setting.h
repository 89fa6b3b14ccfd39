#pragma once

#include "core/kit/qx_number.h"

namespace QX {

// The kit's settings and its balance number. Every kit scene holds one, added before whatever uses
// them; the values outlive the scene.
class QXSetting : public Component {
 public:
  static constexpr int kOn = 100;
  static constexpr double kFirstRunGold = 20'000'000;
  static constexpr double kMostGold = 10'000'000'000;

  struct Values {
    int MusicVolume = kOn;  // the two switches: 0 or kOn
    int SoundVolume = kOn;
    bool bFirstRun = false;
    int StageRunCount = 0;
    int ShowInstruction = kOn;
    // What the kit's labels show. Change the balance through Book, which moves this too.
    QXNumber Gold;
  };
  static Values& Of(Game& game);

  // Shown as the scene starts when the kit's first run has topped the balance up, while the shown
  // balance counts up from what the player brought; the text gets the top-up as "+1,000".
  Ref<Object> firstRunGift;
  Ref<Text> firstRunGiftText;

  static void Load(Game& game);
  // Stores the settings, and takes up whatever was paid into "Coins" elsewhere.
  static void Save(Game& game) { Book(game, 0); }
  // Saves with `change` added to the balance, and returns the balance. The caller has reported the
  // change to the ledger; only what the ceiling cuts off is reported here.
  static double Book(Game& game, double change);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override { Of(game()).Gold.Update(frameTime()); }
  void OnDestroy() override { Save(game()); }

 private:
  double topUp_ = 0;  // what this scene's first run added to the balance
};

}  // namespace QX
