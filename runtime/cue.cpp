#include "runtime/cue.h"

#include <algorithm>
#include <cstdio>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace qm::rt {

Clip* childPath(Clip& from, std::string_view path) {
  Clip* c = &from;
  while (c && !path.empty()) {
    const std::size_t dot = path.find('.');
    c = c->child(path.substr(0, dot));
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return c;
}

void describeCue(const Cue& c, char* buf, std::size_t n) {
  std::snprintf(buf, n, "op %u a=%g b=%g c=%g d=%g s=\"%.*s\" t=\"%.*s\"", unsigned(c.op), c.a, c.b,
                c.c, c.d, int(c.s.size()), c.s.data(), int(c.t.size()), c.t.data());
}

namespace {

void gotoTarget(Clip& target, const Cue& c, bool play) {
  if (!c.s.empty()) {
    play ? target.gotoAndPlay(c.s) : target.gotoAndStop(c.s);
  } else {
    play ? target.gotoAndPlay(toInt(c.a)) : target.gotoAndStop(toInt(c.a));
  }
}

void runOne(Clip& self, const Cue& c) {
  Stage& st = self.stage();
  Clip* target = nullptr;
  if (c.op >= kChildGotoPlay && c.op <= kChildShow) {
    target = childPath(self, c.t);
    if (!target) {
      st.tracef("cue: %s has no child \"%.*s\"", self.className().c_str(), int(c.t.size()),
                c.t.data());
      return;
    }
  }
  switch (c.op) {
    case kStop:
      self.stop();
      return;
    case kPlay:
      self.play();
      return;
    case kGotoPlay:
      gotoTarget(self, c, true);
      return;
    case kGotoStop:
      gotoTarget(self, c, false);
      return;
    case kChildGotoPlay:
      gotoTarget(*target, c, true);
      return;
    case kChildGotoStop:
      gotoTarget(*target, c, false);
      return;
    case kChildPlay:
      target->play();
      return;
    case kChildStop:
      target->stop();
      return;
    case kChildShow:
      target->setVisible(c.a != 0);
      return;
    case kRootNum:
      self.root().setNum(c.s, c.a);
      return;
    case kHook:
      if (c.fn) c.fn(self);
      return;
    default:
      break;
  }
  if (CueFn fn = st.cueOp(c.op)) {
    fn(self, c);
  } else {
    st.tracef("cue: unknown op %u in %s", unsigned(c.op), self.className().c_str());
  }
}

}  // namespace

void runCues(Clip& self, std::span<const CueRow> sheet, int frame) {
  ClipRef keep = self.shared_from_this();
  Stage& st = self.stage();
  auto it = std::lower_bound(sheet.begin(), sheet.end(), frame,
                             [](const CueRow& r, int f) { return r.frame < f; });
  for (; it != sheet.end() && it->frame == frame; ++it) {
    for (const Cue& c : it->cues) {
      if (st.tracing()) {
        char buf[256];
        describeCue(c, buf, sizeof buf);
        st.tracef("cue %s f%d: %s", self.className().c_str(), frame, buf);
      }
      runOne(self, c);
    }
  }
}

}  // namespace qm::rt
