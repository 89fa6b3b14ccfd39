#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/player/user_data.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/line_renderer.h"
#include "engine/widgets/rays.h"

// The records that a line machine's scene fills in: symbols, reels, cells, lines, the pick bonus,
// buttons and displays. A symbol's ID is its index in the machine's `iconInfo`.

struct IconInfo {
  enum class IconType { Normal, Bonus, Scatter, Wild };
  // How often the draw gives it.
  enum class Frequency { MostCommon, Common, LessCommon, Rare };

  std::string Name;
  const Sprite* sprite = nullptr;
  std::vector<const Sprite*> spriteAnimation;  // played on a winning cell
  const Sprite* blurred = nullptr;             // shown while its reel turns fast
  float animatedFramesPerSecond = 0;           // in fact the seconds that each frame stays
  IconType iconType = IconType::Normal;
  Frequency frequency = Frequency::MostCommon;
  // What a run of 2, 3, 4 or 5 pays on a line, as a multiple of the bet per line.
  std::array<float, 4> pays{};  // xTwo, xThree, xFour, xFive

  float PayFor(int run) const { return run >= 2 && run <= 5 ? pays[run - 2] : 0; }
};

// One cell of a reel.
struct SlotInfo {
  int ID = 0;
  Ref<Object> sprite;       // shows the symbol
  Vec2 size{0};             // the symbol's width and height
  bool canAnimate = false;  // on a winning line: may play its frames
  bool animating = false;
  bool collided = false;    // a falling symbol has sounded its landing
  float animationTime = 0;  // seconds since its frames began
};

struct ReelInfo {
  Ref<Object> reel;  // carries the cells; the cascading machine has none
  std::vector<SlotInfo> slotOrder;
  bool spinning = false;
  float targetPosition = 0;  // the height at which the reel rests
};

struct LineNumbersInfo {
  enum class slot { Top, Middle, Bottom };
  std::array<slot, 5> reels{};  // the row that the line takes on each reel, first to fifth
};

struct LineInfo {
  LineNumbersInfo LineNumbers;
  Vec2 lineBoxPosition{0};  // of the number box; a positive x draws the line from the right
  Ref<LineRenderer> lineParent;
  Color thisColor = kWhite;
  float winningValue = 0;  // its win in the last evaluation
  bool winner = false;
  std::array<int, 5> lineNumbers{};  // its five cells, row + 3 x reel
  std::vector<int> winningIconIDs;   // the rows of the winning cells, in reading order
};

struct LinesInfo {
  const Sprite* lineBlock = nullptr;  // behind a line's number
  Vec2 lineBoxSize{0};
  float lineNumberSize = 0;
  float lineWidth = 0;
  std::vector<LineInfo> lineInfo;
};

// One line's run: how long, and of which symbol.
struct PayoutInfo {
  int amount = 0;
  int ID = 0;
};

enum class PayoutOrder { fromLeft, fromRight };

// On each pick object of the pick bonus.
class BonusObjectValue : public Component {
 public:
  float Value = 0;  // the coins it holds
  bool displayValue = false;
};

struct BonusItemInfo {
  Ref<Object> object;  // tagged "Item", with a picture, a collider and a BonusObjectValue
  float valueOpacity = 0;
};

struct BonusInfo {
  Ref<Object> bonusText;
  Ref<Object> bonusBackground;  // with an audio source that fades in during the bonus
  Ref<Object> bonusInfoParent;  // the layout of the picks
  Ref<Text> bonusAmountText;    // picks left
  Ref<Camera> bonusCamera;      // picks are cast from it; its audio source sounds them
  std::vector<BonusItemInfo> bonusItemInfo;
  std::vector<Ref<Object>> fadeObjects;  // their opacity follows the machine's fade
};

struct ButtonInfo {
  enum class FunctionType {
    Spin,
    DecreaseLines,
    IncreaseLines,
    DecreaseBet,
    IncreaseBet,
    PayTable,
    MaxBet,
    Settings,
    Lobby
  };
  Ref<Collider> sprite;
  FunctionType functionType = FunctionType::Spin;
};

struct DisplayInfo {
  enum class FunctionType { LineCount, BetAmount, TotalBet, TotalWin };
  Ref<Text> textObject;
  FunctionType functionType = FunctionType::LineCount;
};
