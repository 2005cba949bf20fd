// Determinism: the shipped game played twice in one process from the same seed, with the same
// input (the autoplay's taps through kills 1 to 4), traces the same lines and reaches the same
// state, tick by tick.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/autoplay/autoplay.h"
#include "platform/file_store.h"
#include "platform/game.h"
#include "platform/guarded_links.h"
#include "platform/headless/ports.h"
#include "runtime/clip.h"

namespace qm::test {
namespace {

// Collects every trace line of a tick.
class TickTrace : public rt::TracePort {
 public:
  bool enabled() const override { return true; }
  void write(std::string_view line) override {
    lines.append(line);
    lines += '\n';
  }
  std::string lines;
};

// Folds each value in by xor and a multiply that wraps at 64 bits, so the order of the values
// counts as well as the values.
class Hash {
 public:
  void add(std::uint64_t v) { h_ = (h_ ^ v) * 0x100000001B3ull; }
  // The exact bits count, with no tolerance: even 0.0 and -0.0 hash differently.
  void add(double v) { add(std::bit_cast<std::uint64_t>(v)); }
  void add(std::string_view s) {
    for (char c : s) add(std::uint64_t(static_cast<unsigned char>(c)));
    // The length marks where a string ends, so "ab" then "c" differs from "a" then "bc".
    add(std::uint64_t(s.size()));
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xCBF29CE484222325ull;
};

void addTree(Hash& h, const rt::Clip& c) {
  h.add(c.className());
  h.add(c.name());
  // One word packs three fields without overlap: frame 5, playing and visible, gives 20 + 2 + 1 =
  // 23.
  h.add(std::uint64_t(c.currentFrame()) << 2 | std::uint64_t(c.isPlaying()) << 1 |
        std::uint64_t(c.visible()));
  for (double v : {c.x(), c.y(), c.scaleX(), c.scaleY(), c.rotation(), c.alpha()}) h.add(v);
  // The count records the tree's shape: a child holding a grandchild gives 1, 1, 0 where two
  // siblings give 2, 0, 0.
  h.add(std::uint64_t(c.children().size()));
  for (const rt::ClipRef& child : c.children()) addTree(h, *child);
}

void addStore(Hash& h, FileStore& store) {
  const rt::StoreValue v = store.get("userVars");
  if (const rt::RecordRef* r = std::get_if<rt::RecordRef>(&v); r && *r)
    for (const auto& [key, value] : (*r)->values) {
      h.add(key);
      // A value that is not a double counts by its key alone.
      if (const double* d = std::get_if<double>(&value)) h.add(*d);
    }
}

struct Tick {
  std::uint64_t state = 0;
  std::string trace;
};

// Plays until the autoplay is done (kills 1 to 4 and what else the game has), one entry a tick.
std::vector<Tick> play(std::uint64_t seed) {
  // The trace and the ports are declared before the game that is given their addresses, so they
  // are destroyed after it.
  TickTrace trace;
  headless::HeadlessApp app(1280, 720);
  headless::HeadlessSound sound(nullptr);
  FileStore store("", &trace);
  GuardedLinks links(nullptr, &trace);
  Game game({&sound, &store, &links, &app, &trace});
  std::string error;
  // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and this function
  // has to return one.
  EXPECT_TRUE(game.start(seed, error)) << error;
  autoplay::Autoplay player(game.stage());
  std::vector<Tick> ticks;
  for (int t = 0; t < 200000; ++t) {
    player.beforeTick();
    game.tick();
    const autoplay::Status status = player.afterTick();
    Hash h;
    addTree(h, *game.root());
    addStore(h, store);
    h.add(sound.plays);
    h.add(std::uint64_t(sound.musicTrack));
    ticks.push_back({h.value(), std::move(trace.lines)});
    // A moved-from string has unspecified contents, so it is emptied before the next tick appends
    // to it.
    trace.lines.clear();
    if (status != autoplay::Status::Playing) {
      EXPECT_EQ(status, autoplay::Status::Finished) << player.problem();
      break;
    }
  }
  return ticks;
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameTraceAndStateEveryTick) {
  const std::vector<Tick> first = play(3), second = play(3);
  ASSERT_GT(first.size(), 8000u) << "kills 1 to 4 take thousands of ticks";
  ASSERT_EQ(first.size(), second.size());
  std::size_t traced = 0;
  for (std::size_t t = 0; t < first.size(); ++t) {
    // The trace is compared first, as it shows the differing text where the hash shows only a
    // number; ASSERT stops at the first tick that diverges.
    ASSERT_EQ(first[t].trace, second[t].trace) << "tick " << t + 1;
    ASSERT_EQ(first[t].state, second[t].state) << "tick " << t + 1;
    traced += !first[t].trace.empty();
  }
  EXPECT_GT(traced, 100u) << "the traces compared say something";
  const std::vector<Tick> other = play(4);
  std::size_t same = 0;
  for (std::size_t t = 0; t < std::min(first.size(), other.size()); ++t)
    same += first[t].state == other[t].state;
  // A single tick whose state differs is enough to pass.
  EXPECT_LT(same, first.size()) << "the hash sees the seed's effects";
}

}  // namespace
}  // namespace qm::test
