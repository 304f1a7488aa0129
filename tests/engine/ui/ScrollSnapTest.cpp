// Snapping page views: drags, flicks, ends, buttons inside pages, frozen time.
#include "UiFixture.h"

namespace ui_test {
namespace {

// Drags a three-page view whose pages are 1000 units wide and checks which page it settles on. The
// content moves left as pages advance, so page n rests at a content x of -1000 × n. The first page
// carries a button in its middle, just where drags begin by default, so the button and the view
// compete for the same finger. Drag() rests before lifting to test distance alone, and Settle()
// gives the snap time to finish.
class ScrollSnapTest : public UiFixture {
 protected:
  ScrollSnapTest() {
    scroll = &MakeScrollSnap(root(), "Map", {}, {0, 0, 0, 0.5f});
    RectOf(scroll->object()).Place({0, 0}, {960, 540}, {1000, 600});
    for (const char* name : {"World 1", "World 2", "World 3"}) MakePage(*scroll, name);
    // The pages must exist by now, since the button goes on the content's first child.
    Button& b = MakeButton(*scroll->content->children()[0], "Level", {});
    RectOf(b.object()).Place({0.5f, 0.5f}, {0, 0}, {300, 300});
    b.onClick.AddListener([this] { ++levelClicks; });
    scroll->onPageChanged.AddListener([this](int page) { pages.push_back(page); });
    // Lays the pages out, so a test may read their positions without stepping first.
    world.Step();
  }
  // Drags from the viewport's centre by `dx` over `ticks` ticks, then lifts.
  void Drag(float dx, int ticks, Vec2 from = {960, 540}) {
    Down(1, from);
    // Moves in equal parts: -200 over 5 ticks goes to -40, -80 and so on to -200.
    for (int i = 1; i <= ticks; ++i) Move(1, from + Vec2{dx * i / ticks, 0});
    // Hold still a moment so the release is not a flick.
    world.Step(10);
    Up(1, from + Vec2{dx, 0});
  }
  // Half a second at 60 ticks a second.
  void Settle() { world.Step(30); }
  float ContentX() const { return scroll->content->transform().localPosition().x; }

  ScrollSnap* scroll = nullptr;
  int levelClicks = 0;
  std::vector<int> pages;
};

TEST_F(ScrollSnapTest, PagesAreLaidOutOneViewportApart) {
  ASSERT_EQ(scroll->pageCount(), 3);
  EXPECT_EQ(scroll->content->children()[2]->transform().localPosition().x, 2000);
  EXPECT_EQ(scroll->currentPage(), 0);
}

TEST_F(ScrollSnapTest, DragPastTheThresholdTurnsThePageAndAShortOneSnapsBack) {
  Drag(-100, 5);  // 10% of a page
  Settle();
  EXPECT_EQ(scroll->currentPage(), 0);
  EXPECT_FLOAT_EQ(ContentX(), 0);
  Drag(-200, 5);  // 20%
  EXPECT_TRUE(scroll->isSnapping());
  Settle();
  EXPECT_EQ(scroll->currentPage(), 1);
  EXPECT_FLOAT_EQ(ContentX(), -1000);
  Drag(250, 5);
  Settle();
  EXPECT_EQ(scroll->currentPage(), 0);
  // The short drag that snapped back is not reported as a page change.
  EXPECT_EQ(pages, (std::vector<int>{1, 0}));
}

TEST_F(ScrollSnapTest, AQuickFlickTurnsThePage) {
  Down(1, {960, 540});
  Move(1, {900, 540});
  // The distance is a tenth of a page, which snaps back when dragged slowly, so it is the speed
  // that turns the page.
  Move(1, {860, 540});  // 100 units in two ticks: 3000 units a second
  Up(1, {860, 540});
  Settle();
  EXPECT_EQ(scroll->currentPage(), 1);
}

TEST_F(ScrollSnapTest, TheEndsHoldAndResist) {
  Down(1, {960, 540});
  Move(1, {1160, 540});
  EXPECT_LT(ContentX(), 200) << "dragging before the first page resists";
  EXPECT_GT(ContentX(), 0);
  Up(1, {1160, 540});
  Settle();
  EXPECT_EQ(scroll->currentPage(), 0);
  // An index past the end becomes the last page, and false skips the animation, so the page can be
  // checked at once.
  scroll->GoToPage(7, false);
  EXPECT_EQ(scroll->currentPage(), 2);
  Drag(-400, 5);
  Settle();
  EXPECT_EQ(scroll->currentPage(), 2);
  EXPECT_FLOAT_EQ(ContentX(), -2000);
}

TEST_F(ScrollSnapTest, ButtonsInPagesClickOnATapAndGiveUpASidewaysDrag) {
  Tap(1, {960, 540});
  EXPECT_EQ(levelClicks, 1);
  Drag(-300, 6);
  Settle();
  EXPECT_EQ(levelClicks, 1) << "the drag went to the scroll view";
  EXPECT_EQ(scroll->currentPage(), 1);
  // A small wobble under the threshold stays a tap.
  scroll->GoToPage(0, false);
  Down(1, {960, 540});
  // About 9 units from the start, too little for the view to take the finger from the button.
  Move(1, {968, 544});
  Up(1, {968, 544});
  EXPECT_EQ(levelClicks, 2);
}

TEST_F(ScrollSnapTest, SnappingRunsOnRealTimeWhileTheGameIsFrozen) {
  world.time().SetTimeScale(0);
  scroll->NextPage();
  // The game clock stands still, so the snap must use real time; the extra 0.05 seconds carries it
  // past its end.
  world.StepSeconds(scroll->snapDuration + 0.05);
  EXPECT_FLOAT_EQ(ContentX(), -1000);
  EXPECT_FALSE(scroll->isSnapping());
}

TEST_F(ScrollSnapTest, HiddenMidDragComesBackOnItsPage) {
  Down(1, {960, 540});
  // 260 units is over a quarter of a page, enough to turn it had the drag ended normally.
  Move(1, {700, 540});
  scroll->object().SetActive(false);
  world.Step();
  scroll->object().SetActive(true);
  Up(1, {700, 540});
  // Checked without settling: hiding drops the drag and puts the content back on its page, and the
  // late lift changes nothing.
  EXPECT_FLOAT_EQ(ContentX(), 0);
  EXPECT_EQ(scroll->currentPage(), 0);
}

}  // namespace
}  // namespace ui_test
