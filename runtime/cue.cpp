/*
 * Runs the cues a sheet lists for one frame on a clip. runCues finds the frame's rows and hands
 * each cue to runOne, which tries the runtime's own ops first and then the handler the stage holds
 * for that op number. Ops on a child resolve their dotted path from the running clip. The text
 * form of a cue is built just for the trace.
 */
#include "runtime/cue.h"

#include <algorithm>
#include <cstdio>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace qm::rt {

// Takes one name off the front per turn: "ironMaiden.boxx" asks `from` for "ironMaiden", then that
// clip for "boxx". An empty path gives `from` itself, and the first missing child ends the walk
// with null.
Clip* childPath(Clip& from, std::string_view path) {
  Clip* c = &from;
  while (c && !path.empty()) {
    const std::size_t dot = path.find('.');
    c = c->child(path.substr(0, dot));
    // Without a dot the rest must be emptied by hand: npos + 1 wraps to 0, which would keep the
    // same name and never finish the path.
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return c;
}

void gotoTarget(Clip& target, const GotoArgs& to, bool play) {
  if (!to.label.empty()) {
    play ? target.gotoAndPlay(to.label) : target.gotoAndStop(to.label);
  } else {
    play ? target.gotoAndPlay(to.frame) : target.gotoAndStop(to.frame);
  }
}

namespace {

// What the trace says of a cue: its op and up to two names and a number.
struct Said {
  // The views point at the text the cue refers to, not at copies, so that text must outlive this
  // record.
  const char* op;
  std::string_view a, b;
  double n = 0;
};

Said said(const Cue& c) {
  switch (c.op) {
    case kStop:
      return {"stop"};
    case kPlay:
      return {"play"};
    case kGotoPlay:
    case kGotoStop: {
      const auto a = c.as<GotoArgs>();
      return {c.op == kGotoPlay ? "gotoPlay" : "gotoStop", a.label, {}, double(a.frame)};
    }
    case kChildGotoPlay:
    case kChildGotoStop: {
      const auto a = c.as<ChildGotoArgs>();
      return {c.op == kChildGotoPlay ? "childGotoPlay" : "childGotoStop", a.child, a.to.label,
              double(a.to.frame)};
    }
    case kChildPlay:
    case kChildStop:
      return {c.op == kChildPlay ? "playChild" : "stopChild", c.as<ChildArgs>().child};
    case kChildShow:
      return {c.as<ChildShowArgs>().visible ? "showChild" : "hideChild",
              c.as<ChildShowArgs>().child};
    case kRootNum:
      return {"setRoot", c.as<FieldValue>().field, {}, c.as<FieldValue>().value};
    case kHook:
      return {"hook", c.as<HookArgs>().name};
    default:
      // A game op has no name here, so its number goes in `n`: op 40 reads as op "" "" 40.
      return {"op", {}, {}, double(c.op)};
  }
}

const char* chars(std::string_view v) {
  // A default view has a null data(), which must not reach %s.
  return v.empty() ? "" : v.data();
}

}  // namespace

void describeCue(const Cue& c, char* buf, std::size_t n) {
  const Said s = said(c);
  // Views need not end in a zero byte, so each is printed with its length. Text longer than the
  // buffer is cut, still terminated.
  std::snprintf(buf, n, "%s \"%.*s\" \"%.*s\" %g", s.op, int(s.a.size()), chars(s.a),
                int(s.b.size()), chars(s.b), s.n);
}

namespace {

// The clip a child op acts on; null, with a trace, when the path leads nowhere.
Clip* childTarget(Clip& self, std::string_view path) {
  // An empty path resolves to `self`, so the trace below runs only with a path that has
  // characters.
  Clip* target = childPath(self, path);
  if (!target)
    self.stage().tracef("cue: %s has no child \"%.*s\"", self.className().c_str(), int(path.size()),
                        path.data());
  return target;
}

// The runtime's own ops; false for the game's.
bool runTimelineOp(Clip& self, const Cue& c) {
  // True means the op was recognised, even if its child is missing or its hook is null; otherwise
  // runOne would go on to look for a game handler.
  switch (c.op) {
    case kStop:
      self.stop();
      return true;
    case kPlay:
      self.play();
      return true;
    case kGotoPlay:
    case kGotoStop:
      gotoTarget(self, c.as<GotoArgs>(), c.op == kGotoPlay);
      return true;
    case kChildGotoPlay:
    case kChildGotoStop: {
      const auto a = c.as<ChildGotoArgs>();
      if (Clip* t = childTarget(self, a.child)) gotoTarget(*t, a.to, c.op == kChildGotoPlay);
      return true;
    }
    case kChildPlay:
    case kChildStop:
      if (Clip* t = childTarget(self, c.as<ChildArgs>().child))
        c.op == kChildPlay ? t->play() : t->stop();
      return true;
    case kChildShow: {
      const auto a = c.as<ChildShowArgs>();
      if (Clip* t = childTarget(self, a.child)) t->setVisible(a.visible);
      return true;
    }
    case kRootNum: {
      const auto a = c.as<FieldValue>();
      self.root().setNum(a.field, a.value);
      return true;
    }
    case kHook:
      if (HookFn fn = c.as<HookArgs>().fn) fn(self);
      return true;
    default:
      return false;
  }
}

void runOne(Clip& self, const Cue& c) {
  if (runTimelineOp(self, c)) return;
  Stage& st = self.stage();
  if (CueFn fn = st.cueOp(c.op)) {
    fn(self, c);
  } else {
    st.tracef("cue: unknown op %u in %s", unsigned(c.op), self.className().c_str());
  }
}

}  // namespace

void runCues(Clip& self, std::span<const CueRow> sheet, int frame) {
  // A cue may drop the last other reference to this clip; this one keeps it alive until the loop
  // ends. The clip must already be owned by a shared_ptr.
  ClipRef keep = self.shared_from_this();
  Stage& st = self.stage();
  // With rows at frames 1, 5, 5, 9, frame 5 starts at the second row and runs both 5s in sheet
  // order; frame 6 lands on 9 and runs nothing.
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
