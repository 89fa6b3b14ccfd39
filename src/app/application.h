#pragma once

#include <filesystem>
#include <string>

#include "app/own_service.h"
#include "engine/draw/draw_list.h"
#include "engine/game.h"
#include "host/ads/house_ads.h"
#include "host/audio/mixer_audio.h"
#include "host/graphics/baked_fonts.h"
#include "host/graphics/baked_pictures.h"
#include "host/graphics/screen.h"
#include "host/online/online_clients.h"
#include "host/physics/box_physics.h"
#include "host/system/console_log.h"
#include "host/system/device.h"
#include "host/system/system_clock.h"
#include "host/system/window.h"
#include "platform/settings.h"

#ifdef __EMSCRIPTEN__
#include "host/web/page_save.h"
#else
#include "host/storage/save_file.h"
#endif

// The game on the real platform. Members are in the order in which they must be made.
class Application {
 public:
  struct Options {
    std::filesystem::path data;
    Settings settings;
    std::string scene;  // empty: from the start
  };

  explicit Application(const Options& options);

  // Until the player quits.
  void Run();
  // One turn of the loop; false once the player has quit, when End is due.
  bool Step(float seconds);
  void End();
  // Saves now, as a page does when it is hidden; false when the save was refused.
  bool Flush() { return save_.Flush(); }

 private:
  void Begin(const std::string& scene);
  void Frame(float seconds);

  ConsoleLog log_;
  Settings settings_;
  PreferenceStore store_;
#ifdef __EMSCRIPTEN__
  PageSave save_;
#else
  SaveFile save_;
#endif
  std::filesystem::path assets_;
  BakedPictures pictures_{assets_};
  BakedFonts fonts_{assets_};
  Window window_{"Orvik Zevor"};
  Screen screen_{pictures_, fonts_, window_.handle()};
  MixerAudio audio_{assets_, log_};
  SystemClock clock_;
  SeededRandom random_;
  OwnService service_;
  GameHttp http_{service_};
  Reachability reachability_{http_, settings_.serviceUrl};
  Device device_;
  GameDevice gameDevice_;
  BoxPhysics physics_;
  HouseAds ads_{settings_, device_, log_};
  // The online clients fill in their two places.
  Platform platform_{settings_,   store_,    audio_, clock_,  random_, log_,  http_,
                     gameDevice_, pictures_, fonts_, nullptr, nullptr, &ads_, &physics_};
  OnlineClients online_{platform_};
  Game game_;
  DrawList drawing_;
};
