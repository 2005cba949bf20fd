/*
 * Drives the game from test code by ticking a stage over in-memory ports and sending pointer
 * presses to it. Starting builds the stage and root from the class library filled in the
 * constructor, and the walking helpers then lead from the splash to the menu and on to gameplay.
 * They find out where the game is by looking at the root's frame and the screen in its current
 * holder, and report a gtest failure when a step is not reached in time.
 */
#include "tests/core/game_fixture.h"

#include "content/root_places.h"
#include "core/progress.h"
#include "core/register.h"
#include "runtime/clip.h"
#include "runtime/cue.h"
#include "scenes/level/level_classes.h"
#include "ui/register.h"

namespace qm::test {

namespace r = content::root;

GameFixture::GameFixture() {
  core::registerClasses(lib);
  ui::registerClasses(lib);
  scenes::addLevelClasses(lib);
}

core::GameRoot& GameFixture::start(std::uint64_t seed) {
  stage_ = std::make_unique<rt::Stage>(lib, ports.ports());
  // Seeded before the root is made, so that its start-up frame already draws from the chosen
  // sequence.
  stage_->random().reseed(seed);
  // The stage owns the root; `root_` is only a pointer into it and is replaced with every new
  // stage.
  root_ = dynamic_cast<core::GameRoot*>(&stage_->setRoot("gameRoot"));
  if (!root_) ADD_FAILURE() << "the root is not the game root";
  return *root_;
}

void GameFixture::call(const std::function<void()>& code) {
  code();
  stage_->flushNew();
}

void GameFixture::tick(int n) {
  for (int i = 0; i < n; ++i) stage_->tick();
}

bool GameFixture::tickUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    stage_->tick();
  }
  // One last check after the final tick, so `limit` ticks give up to limit + 1 checks. A condition
  // that holds at the outset costs no tick.
  return done();
}

void GameFixture::tap(rt::Vec2 design) {
  stage_->pointerDown(design);
  stage_->pointerUp(design);
}

rt::Vec2 GameFixture::buttonCentre(const rt::Clip& button) {
  const rt::Clip* bt = button.child("bt");
  // A point far outside the design area, where a tap should meet nothing.
  if (!bt) return {-10000, -10000};
  rt::Rect box;
  if (!rt::artBounds(bt->art(), bt->currentFrame(), box)) return bt->localToGlobal({0, 0});
  // The centre is worked out in the hit area's own units and then mapped, so the scale and
  // position of its parents count. A box from -20 with width 40 gives 0.
  return bt->localToGlobal({box.x + box.w / 2, box.y + box.h / 2});
}

bool GameFixture::tapButton(const rt::Clip* button) {
  // Null is accepted, so a failed lookup can be passed straight in. True means only that the tap
  // was sent, not that the game acted on it.
  if (!button || !button->child("bt")) return false;
  tap(buttonCentre(*button));
  return true;
}

rt::Clip* GameFixture::find(std::string_view path) const {
  return root_ ? rt::childPath(*root_, path) : nullptr;
}

rt::Clip* GameFixture::screen() const {
  rt::Clip* holder = root_ ? root_->holderHere() : nullptr;
  const rt::ClipRef* boxx = holder ? holder->field("boxx").clip() : nullptr;
  return boxx ? boxx->get() : nullptr;
}

rt::Clip* GameFixture::screenButton(std::string_view name) const {
  rt::Clip* s = screen();
  return s ? s->child(name) : nullptr;
}

std::string_view GameFixture::screenClass() const {
  rt::Clip* s = screen();
  return s ? std::string_view(s->className()) : std::string_view();
}

void GameFixture::runToMainMenu() {
  if (!root_) start();
  const bool ok = tickUntil(
      [&] {
        rt::Clip* s = screen();
        // The root gets to this frame before the screen is ready, so the screen is waited for as
        // well. The limit leaves room for the splash of over 200 frames.
        return root_->currentFrame() == r::kMainMenu && s && s->className() == "menuu_2" &&
               s->visible();
      },
      400);
  if (!ok) ADD_FAILURE() << "the main menu did not show";
}

void GameFixture::pressPlay() {
  // The result is not needed: if no screen comes up, the button lookup below fails and reports it.
  tickUntil([&] { return screen() && screen()->visible(); }, 5);
  if (!tapButton(screenButton("mc_1"))) ADD_FAILURE() << "no play button";
  const bool ok = tickUntil(
      [&] {
        rt::Clip* s = screen();
        const bool chapterStart = s && s->className() == "submenuu_6" && s->visible();
        // Play can end in three ways: on the chapter start, outside Scene 1 at the story place, or
        // on the loading frame when there is no story clip.
        return chapterStart || !root_->inScene(r::kScene1) || root_->currentFrame() == r::kLoading;
      },
      20);
  if (!ok) ADD_FAILURE() << "play led nowhere";
}

void GameFixture::storeProgress(std::initializer_list<int> killsDone) {
  rt::RecordRef record = core::freshProgress();
  for (int n : killsDone) record->set(core::killKey(1, n), 2);
  ports.store.entries["userVars"] = record;
}

void GameFixture::runToGameplay() {
  pressPlay();
  tickUntil([&] { return screen() && screen()->visible(); }, 5);
  // Without a chapter start there is nothing to tap, and the wait below covers the rest, including
  // the long load of 151 ticks.
  const bool chapterStart = screen() && screen()->className() == "submenuu_6";
  if (chapterStart && !tapButton(screenButton("mc_1"))) ADD_FAILURE() << "no start button";
  if (!tickUntil([&] { return root_->inScene(r::kScene2); }, 400))
    ADD_FAILURE() << "gameplay not reached";
}

}  // namespace qm::test
