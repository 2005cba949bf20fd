#include "scenes/pieces/hooks.h"

#include <cstdio>

#include "runtime/num.h"
#include "runtime/stage.h"
#include "scenes/pieces/reach.h"

namespace qm::pieces::hooks {

namespace {
constexpr int kSegments = 5, kWords = 5, kFirstRunning = 31;
}  // namespace

// The finale near: 19 of the chapter's 20 kills done, or all of them.
void latchTest(rt::Clip& self) {
  rt::Clip& g = self.root();
  if (g.num("killsTotal") >= g.num("killsTotalMax") - 1 && g.num("anim") >= kFirstRunning) {
    playSound(self, 424, 3);
    self.gotoAndPlay(2);
  } else {
    self.stop();
  }
}

void blastSegment(rt::Clip& self) {
  const double shots = self.root().num("shots");
  const int n = rt::toInt(shots);
  if (n < 1 || n > kSegments || n != shots) {
    self.setVisible(false);
    self.stop();
    return;
  }
  char label[16];
  std::snprintf(label, sizeof label, "part_%d", n);
  self.gotoAndPlay(std::string_view(label));
}

void nextWord(rt::Clip& self) {
  rt::Clip* p = self.parent();
  rt::Num* word = p ? p->field("bangOnomato").num() : nullptr;
  if (!word) {
    self.stage().tracef("%s: the parent keeps no bangOnomato", self.className().c_str());
    return;
  }
  *word = *word + 1;
  if (*word > kWords) *word = 1;
  if (rt::Clip* box = self.child("boxx")) box->gotoAndStop(rt::toInt(*word));
}

// The word just called is the only one out: its parent's other word clouds go until they call
// theirs, so that no two words lie over one another.
void soleWord(rt::Clip& self) {
  self.setVisible(true);
  if (rt::Clip* p = self.parent())
    for (const rt::ClipRef& c : p->children())
      if (c.get() != &self && c->className() == self.className()) c->setVisible(false);
}

void playCase(rt::Clip& self) {
  rt::Clip* up = self.parent();
  for (int i = 1; i < 3 && up; ++i) up = up->parent();
  if (rt::Clip* c = up ? up->child("casee") : nullptr) c->play();
}

void transparent(rt::Clip& self) {
  self.setAlpha(0);
}

}  // namespace qm::pieces::hooks
