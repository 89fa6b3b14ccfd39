#pragma once

class AudioOutput;
class Clock;
class DeviceServices;
class EngineLog;
class Fonts;
class HttpClient;
class Pictures;
class PreferenceStore;
class RandomSource;
struct Settings;

class AdsClient;
class BackendClient;
class Physics;
class SocialClient;

// Everything outside the game. Each part outlives the Game that is given it.
struct Platform {
  const Settings& settings;
  PreferenceStore& store;
  AudioOutput& audio;
  Clock& clock;
  RandomSource& random;
  EngineLog& log;
  HttpClient& http;
  DeviceServices& device;
  Pictures& pictures;
  Fonts& fonts;

  // Always there in the game; a unit test sets the ones it needs.
  BackendClient* backend = nullptr;
  SocialClient* social = nullptr;
  AdsClient* ads = nullptr;
  Physics* physics = nullptr;
};
