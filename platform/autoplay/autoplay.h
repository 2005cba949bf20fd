#pragma once
// The autoplay: plays the game through its real screens as a player would, one finger on the
// visible screen. From start-up it goes through the splash and the menus into the chapter,
// taps object 21 at the intro's wait, then plays each kill whose scene clips exist by its
// object or pair, continues on its banner, and waits through the rewind and the reload. Last
// it plays the losing scene once to its failure panel and retries, back to the hub. The
// finale is planned when 19 other kills stand done by then, saved or played; its marks are
// touched in their windows, and the chapter-complete screen after it ends the play.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_root.h"
#include "platform/autoplay/progress_watch.h"
#include "platform/autoplay/routes.h"
#include "runtime/stage.h"

namespace qm::autoplay {

enum class Status { Playing, Finished, Failed };

struct Skip {
  int kill;
  std::string why;
};

class Autoplay {
 public:
  // The stage's root must be the game root, made already.
  explicit Autoplay(rt::Stage& stage);

  // The finger's move for the coming tick, between ticks.
  void beforeTick();
  // What the tick left: play on, done, or a failure (a stall or a kill that cannot end).
  Status afterTick();

  const std::vector<Route>& plan() const { return plan_; }
  const std::vector<Skip>& skipped() const { return skipped_; }
  // Why the play failed, with the place, screen and scene where it stood.
  const std::string& problem() const { return problem_; }
  // One line per skipped kill and one naming the kills to play.
  std::vector<std::string> planLines() const;
  // The place, screen and scene where the game stands.
  std::string where() const { return describeWhere(game()); }
  // What the last tick did that the run reports (the losing scene's panel and retry); each
  // line once, then empty.
  std::string takeNote() { return std::exchange(note_, {}); }
  // True once, after the tick on which the chapter-complete screen first showed.
  bool takeChapterComplete() { return std::exchange(chapterLine_, false); }

 private:
  // The losing scene: not played, still to play, retried from its panel, back on the hub.
  enum class Losing { Skipped, Pending, Retried, Done };
  struct Hover {
    int object = 0;
    rt::Vec2 at;
    std::size_t tries = 0;
  };
  struct Drag {
    bool on = false, firstTick = false, release = false;
    int object = 0;
    rt::Vec2 at, to, targetBefore;
    double wanted = 0;  // how far the object should move on screen
  };

  core::GameRoot& game() const;
  void makePlan();
  int killsBeforeFinale() const;
  bool finalePlanned() const;
  void decide();
  void menus(core::GameRoot& g);
  void gameplay(core::GameRoot& g);
  void picking(core::GameRoot& g);
  void pickObject(core::GameRoot& g, int n);
  // Ends the play: why, with where the game stands.
  void giveUp(core::GameRoot& g, const std::string& why);
  void quickTimeChecks(core::GameRoot& g);
  void findChecks(rt::Clip& scene);
  void noteFailurePanel(rt::Clip& panel);
  void failurePanel(core::GameRoot& g, rt::Clip& panel);
  bool losingScene(core::GameRoot& g);
  bool press(const rt::Clip* button);
  void tapAt(rt::Vec2 p);
  void startDrag(core::GameRoot& g, int n, rt::Vec2 target);
  void stepDrag();
  void skipEverything(const std::string& why);

  rt::Stage& stage_;
  core::GameRoot* game_;
  std::vector<Route> plan_;
  std::vector<Skip> skipped_;
  std::size_t next_ = 0;
  int wait_ = 0;
  Hover hover_;
  Drag drag_;
  int stuckObject_ = 0;  // the camera cannot bring it nearer: tap it where it is
  int place_ = 0;        // the root's frame last seen
  std::vector<std::weak_ptr<rt::Clip>> checksTapped_;
  std::vector<rt::Clip*> walk_;    // the quick-time checks' walk of the scene
  std::vector<rt::Clip*> checks_;  // the checks it found, while the tree keeps its shape
  const rt::Clip* checksScene_ = nullptr;
  std::uint64_t checksVersion_ = 0;
  std::vector<rt::Vec2> points_;  // the hovered object's points on screen
  std::weak_ptr<rt::Clip> failurePanel_;
  int failures_ = 0;
  bool finished_ = false;
  Losing losing_ = Losing::Skipped;
  Route losingRoute_;
  std::string note_;
  bool chapterComplete_ = false, chapterLine_ = false;
  std::string problem_;
  ProgressWatch watch_;
};

// "kill N done at tick T".
std::string killDoneLine(int kill, std::uint64_t tick);
// "chapter complete at tick T".
std::string chapterCompleteLine(std::uint64_t tick);
// The closing line: the kills done, the ticks run, their rate and how many times faster than
// real time they ran (`played`: the seconds those ticks last at the game's frame rate).
std::string summaryLine(const std::vector<int>& killsDone, std::size_t skipped, std::uint64_t ticks,
                        double played, double seconds);

}  // namespace qm::autoplay
