#include "actors/held_figure.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace qm::actors {

namespace {

constexpr int kStep = 2;  // ticks a rig

struct Hold {
  int frame;
  std::vector<const rt::Rig*> rigs;  // a rig every kStep ticks of the hold
};
using Holds = std::vector<Hold>;

// Each rig the hold's keys shifted so that, shown on the held frame, it is posed as they are
// `t` ticks into the hold.
Hold rigsFor(rt::ClassLibrary& lib, const rt::Rig& own, const HeldKeys& h) {
  Hold hold{h.frame, {}};
  std::vector<kit::figure::Key> keys(h.keys.begin(), h.keys.end());
  for (int t = 0; t <= h.keys.back().frame; t += kStep) {
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i].frame = h.frame + h.keys[i].frame - t;
    hold.rigs.push_back(
        kit::figure::rig(lib, kit::figure::Kind::Person, keys, own.scale, own.mirrored));
  }
  return hold;
}

class MovesWhileHeld final : public rt::Clip {
 public:
  MovesWhileHeld(rt::Stage& stage, const rt::ClassDef& def, std::shared_ptr<const Holds> holds)
      : rt::Clip(stage, def), holds_(std::move(holds)) {}

 protected:
  void built() override { startEveryFrame(); }
  void everyFrame() override {
    const Hold* hold = nullptr;
    if (!isPlaying())
      for (const Hold& h : *holds_)
        if (h.frame == currentFrame()) hold = &h;
    ticks_ = hold && hold == held_ ? ticks_ + 1 : 0;
    held_ = hold;
    const rt::Rig* rig =
        hold ? hold->rigs[std::min(std::size_t(ticks_ / kStep), hold->rigs.size() - 1)]
             : def().art.rig;
    if (art().rig != rig) setArt({art().shapes, rig});
  }

 private:
  std::shared_ptr<const Holds> holds_;
  const Hold* held_ = nullptr;
  int ticks_ = 0;  // how long it has stood in this hold
};

}  // namespace

void moveWhileHeld(rt::ClassLibrary& lib, rt::ClassDef& d, std::span<const HeldKeys> holds) {
  auto made = std::make_shared<Holds>();
  for (const HeldKeys& h : holds) made->push_back(rigsFor(lib, *d.art.rig, h));
  std::shared_ptr<const Holds> all = std::move(made);
  d.make = [all](rt::Stage& st, const rt::ClassDef& def) {
    return rt::ClipRef(st.makeClip<MovesWhileHeld>(def, all));
  };
}

}  // namespace qm::actors
