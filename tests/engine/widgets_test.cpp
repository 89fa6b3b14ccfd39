/*
 * Plays small scenes through a whole test game and checks which widget answers. A test builds
 * boxes under the scene's root, posts touches, keys or text as input events, and runs frames so
 * that the game handles them. Callbacks append to one string, so a single comparison checks both
 * who fired and in what order. The text layout test at the end needs no game and lays out strings
 * directly.
 */
#include "engine/draw/stage.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/stretch.h"
#include "engine/widgets/text_entry.h"
#include "support/test_game.h"

namespace {

using Kind = InputEvent::Kind;

class WidgetsTest : public TestGame {
 protected:
  WidgetsTest() {
    Launch([&](Ref<Object> scene) { root = scene; });
  }
  template <class T>
  static Ref<T> AddBox(const Ref<Object>& parent, const std::string& name, Vec2 at = {0, 0}) {
    // Boxes land on the same spot unless `at` says otherwise, so they lie on top of one another
    // and a test can ask which one wins.
    const auto object = parent->AddChild(name, at);
    object->size = {200, 200};
    return object->Add<T>();
  }
  // A button that writes its name into `pressed`.
  Ref<Button> AddButton(const Ref<Object>& parent, const std::string& name, Vec2 at = {0, 0}) {
    auto button = AddBox<Button>(parent, name, at);
    button->OnPress(Listener(button, [this, name] { pressed += name; }));
    return button;
  }
  Ref<Popup> AddPopup(const Ref<Object>& parent, const std::string& name) {
    const auto object = parent->AddChild(name);
    // Hidden before its parts are added, so the pop-up opens only when a test shows it. Its button
    // is a child that bears the same name.
    Hide(object);
    AddButton(object, name);
    return object->Add<Popup>();
  }
  // One frame runs per event, so a Down and its Up are handled in different frames and a test can
  // change the scene between them.
  void Do(Kind kind, Vec2 at = {0, 0}) {
    game->Post({kind, at});
    Frames(1);
  }

  Ref<Object> root;
  std::string pressed;
};

TEST_F(WidgetsTest, TheTopmostLiveControlTakesATouchThatEndsOnIt) {
  AddButton(root, "a");
  const auto upper = AddButton(root, "b");
  const auto cover = AddBox<Cover>(root, "cover");
  Tap({0, 0});
  Hide(cover);
  Tap({0, 0});
  // Switched off, "b" still shields "a": the third tap adds nothing, and only hiding "b" lets the
  // fourth one through.
  upper->interactable = false;
  Tap({0, 0});
  Hide(upper);
  Tap({0, 0});
  Do(Kind::Down);
  // Half of the 200-unit box is 100, so lifting at 300 is well off the button that took the Down.
  Do(Kind::Up, {300, 0});
  EXPECT_EQ(pressed, "ba");
}

TEST_F(WidgetsTest, PopupsTakeTurnsChildrenStackAndUrgentOnesGoFirst) {
  AddButton(root, "s");
  const auto second = AddPopup(root, "2"), first = AddPopup(root, "1");
  const auto child = AddPopup(first, "c"), urgent = AddPopup(root, "u");
  urgent->urgent = true;
  // The first one shown stays ahead of the second, the child goes over its parent, and the urgent
  // one, though shown last, goes over them all. A pop-up that waits its turn is already live.
  Show(first, second, child, urgent);
  EXPECT_TRUE(second->object().live());
  for (const auto& popup : {urgent, child, first, second}) {
    Tap({0, 0});
    Hide(popup);
  }
  Tap({0, 0});
  EXPECT_EQ(pressed, "uc12s");
}

// What the player could see when the finger went down: a pop-up or an object that appears in the
// moment before the touch lands, or while the finger is already down, takes none of it, and
// neither does what it covers.
TEST_F(WidgetsTest, ATouchBelongsToWhatWasThereWhenItWentDown) {
  const auto below = AddButton(root, "b");
  const auto popup = AddPopup(root, "p");
  Show(popup);
  Do(Kind::Down);
  Do(Kind::Up);
  EXPECT_EQ(pressed, "") << "the pop-up came in the frame before the touch";
  Tap({0, 0});
  EXPECT_EQ(pressed, "p");
  Hide(popup);

  Wait(Stage::kArrivalSeconds);
  Do(Kind::Down);
  Show(popup);
  // When the finger lifts, the pop-up is no longer new, so only the moment of the Down can be what
  // rules it out.
  Wait(Stage::kArrivalSeconds);
  Do(Kind::Up);
  EXPECT_EQ(pressed, "p") << "the finger was down on the button before the pop-up came";
  Hide(popup);

  const auto note = AddButton(root, "n");
  Do(Kind::Down);
  Do(Kind::Up);
  Tap({0, 0});
  EXPECT_EQ(pressed, "pn");
  (void)below;
}

TEST_F(WidgetsTest, TheBackKeyGoesToTheTopPopupBeforeTheScene) {
  const auto popup = AddPopup(root, "p");
  popup->back.Add(Hiding(popup));
  Show(popup);
  Do(Kind::Back);
  EXPECT_FALSE(IsShown(popup) || game->input().backPressed);
  Do(Kind::Back);
  EXPECT_TRUE(game->input().backPressed);

  // A pop-up with one way out and nothing bound to the key takes it as that button; one with a
  // choice leaves the key to the scene.
  const auto notice = AddPopup(root, "n");
  Show(notice);
  Do(Kind::Back);
  EXPECT_EQ(pressed, "n");
  EXPECT_FALSE(game->input().backPressed);
  // The notice is still open, since its button only writes a name. A second button, even one
  // nested under the first, makes it a choice.
  AddButton(notice->object().Child("n"), "m", {0, 300});
  Do(Kind::Back);
  EXPECT_EQ(pressed, "n");
  EXPECT_TRUE(game->input().backPressed);
}

TEST_F(WidgetsTest, ADragScrollsWithInertiaInsteadOfPressingAndClippedItemsAreOutOfReach) {
  Hide(root);
  const auto view = AddBox<ScrollView>(root, "view");
  view->object().clips = true;
  view->content = view->object().AddChild("content");
  view->content->size = {200, 2000};
  AddButton(view->content, "a", {0, -100});
  const auto far = AddButton(view->content, "b", {0, -400});
  Show(root);

  Tap(far->object().CanvasPosition());
  Do(Kind::Down);
  Do(Kind::Move, {0, 40});
  Do(Kind::Move, {0, 80});
  Do(Kind::Up, {0, 80});
  Wait(3);
  // The finger travelled only 80 units, so the rest of the offset comes from the glide after it
  // lifted.
  EXPECT_GT(view->offset(), 200);
  view->Reveal(far->object());
  Tap({0, 0});
  EXPECT_EQ(pressed, "b");
}

TEST_F(WidgetsTest, TogglesAndSlidersFireWhenCodeChangesThem) {
  const auto toggle = AddBox<Toggle>(root, "toggle");
  const auto slider = AddBox<Slider>(root, "slider");
  toggle->OnChange(Listener(toggle, [&](bool on) { pressed += on ? "+" : "-"; }));
  slider->OnChange(Listener(slider, [&](float value) { pressed += value == 1 ? "F" : "?"; }));
  for (const bool on : {true, true, false}) toggle->SetOn(on);
  for (const float value : {2.f, 1.f}) slider->SetValue(value);
  // The repeated `true` is no change and stays silent. The slider cuts 2 down to 1 and fires with
  // the cut value, so the 1 that follows is no change either.
  EXPECT_EQ(pressed, "+-F");
}

TEST_F(WidgetsTest, AnEntryCountsCharactersAndTakesNoMarkup) {
  const auto entry = AddBox<TextEntry>(root, "entry");
  entry->maxLength = 4;
  game->Post({.kind = Kind::Text, .text = "<b>\nzoëy"});
  Frames(1);
  // The angle brackets and the line break are dropped before the limit counts, which leaves b, z,
  // o, ë, y and cuts the y. The ë takes two bytes but counts as one character, and one Erase
  // removes it whole.
  EXPECT_EQ(entry->text(), "bzoë");
  Do(Kind::Erase);
  EXPECT_EQ(entry->text(), "bzo");
  entry->SetText("");
  entry->digitsOnly = true;
  game->Post({.kind = Kind::Text, .text = "1,2a-34"});
  Frames(1);
  EXPECT_EQ(entry->text(), "1234");
}

TEST_F(WidgetsTest, AnAnimatorFollowsFlagsRaisesEndsAndReplaysWhenShown) {
  const auto image = AddBox<Image>(root, "image");
  const auto animator = Animate(image, {});
  animator->AddState({.name = "Move", .motion = motion::Hold({.offset = {50, 0}}), .length = 1});
  animator->WhenFlag("Run", true, "Move");
  animator->Ended("Move").Add(Listener(animator, [&] { pressed += "e"; }));
  SetFlag(image, "Run", true);
  Wait(3);
  DrawList list;
  game->Draw(list, Rect::Around({0, 0}, kCanvas));
  // The box's top left corner is at (-100, 100), and the motion holds it 50 to the right. The end
  // is raised once, though three seconds pass in a state one second long.
  EXPECT_EQ(list.batches().front().vertices.at(0).position, Vec2(-50, 100));
  EXPECT_EQ(pressed, "e");
  Replay(image);
  EXPECT_EQ(animator->state(), "Idle");
}

TEST(TextLayoutTest, WrapsShrinksAndColours) {
  BlockFonts fonts;
  // Counts rows by the letters that start at the left edge, which works only for text aligned
  // left.
  const auto rows = [](const TextLayout& layout) {
    return std::ranges::count(layout.letters, layout.bounds.min.x, [](auto& l) { return l.pen.x; });
  };
  const TextStyle style{.size = 20, .align = Align::Left, .wrap = true};
  EXPECT_EQ(rows(TextLayout::Of("one two three\nfour", style, {80, 0}, fonts)), 3);
  EXPECT_LE(TextLayout::Of("one two three four", style, {80, 30}, fonts).bounds.Size().y, 30);
  EXPECT_FLOAT_EQ(TextLayout::Of("10,000,000,000", {.size = 40}, {140, 50}, fonts).size, 20);

  // The lone byte 0xff is not valid UTF-8, yet it still yields a letter of its own, hence three.
  const auto tagged = TextLayout::Of("<color=#ff0000>é</color>b\xff", {}, {0, 0}, fonts).letters;
  ASSERT_EQ(tagged.size(), 3);
  EXPECT_EQ(tagged[0].character, U'é');
  EXPECT_EQ(tagged[0].color, Rgb(0xff0000));
  EXPECT_FALSE(tagged[1].color);
  EXPECT_EQ(WithoutTags("<color=white>1</color> < <color=nope>"), "1 < <color=nope>");
}

TEST_F(WidgetsTest, PinsAndStretchesFollowTheEdgesOfATallScreenAndKeepTheSafeInsets) {
  settings.screen = {.safeTop = 100, .safeBottom = 40};
  const auto top = AddButton(root, "t", {0, 900});
  top->object().pin = Edge::Top;
  const auto list = root->AddChild("List", {0, 50});
  list->size = {1000, 1500};
  list->Add<Stretch>();
  // What a height should give, with y growing upwards. At 2340 each end gains (2340 - 1920) / 2 =
  // 210: less the inset of 100 the top moves up 110, from 900 to 1010, and less 40 the list's
  // bottom moves down 170, from -700 to -870. At 1920 there is nothing to gain, and the insets do
  // not push inwards.
  struct Case {
    float height;  // of the screen, in canvas units
    float topY, listTop, listBottom;
  };
  // 9:16 moves nothing; 9:19.5 and 9:21 give their extra room, less the insets.
  for (const Case& c :
       {Case{1920, 900, 800, -700}, Case{2340, 1010, 910, -870}, Case{2520, 1100, 1000, -960}}) {
    game->SetView(Rect::Around({0, 0}, {1080, c.height}));
    Frames(1);
    EXPECT_EQ(top->object().CanvasPosition().y, c.topY) << c.height;
    EXPECT_EQ(list->position.y + list->size.y / 2, c.listTop) << c.height;
    EXPECT_EQ(list->position.y - list->size.y / 2, c.listBottom) << c.height;
    pressed.clear();
    // Touches have to follow the button to its pinned place, not just the drawing.
    Tap({0, c.topY});
    EXPECT_EQ(pressed, "t") << c.height;
  }
}

}  // namespace
