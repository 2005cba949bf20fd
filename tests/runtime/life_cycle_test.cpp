// The clip's life cycle: built, every frame, left the tree; and its place among the handlers.
#include "tests/runtime/fixture.h"

namespace qm::rt::test {
namespace {

// A clip that logs its hooks; a test gives it extra work for each of them.
class LifeClip : public Clip {
 public:
  LifeClip(Stage& s, const ClassDef& d, std::vector<std::string>* log) : Clip(s, d), log_(log) {}
  void start() { startEveryFrame(); }
  std::function<void()> onEvery, onLeft;
  int builtCalls = 0;
  // Starts at -1 so that a clip whose built() never ran differs from one built without children.
  int childrenWhenBuilt = -1;

 protected:
  void built() override {
    ++builtCalls;
    childrenWhenBuilt = numChildren();
  }
  void everyFrame() override {
    // Logged before the extra work, so the clip's own entry comes ahead of what that work causes.
    log_->push_back(name() + "@" + std::to_string(currentFrame()));
    if (onEvery) onEvery();
  }
  void leftTree() override {
    log_->push_back(name() + " left");
    if (onLeft) onLeft();
  }

 private:
  std::vector<std::string>* log_;
};

class LifeCycle : public RuntimeTest {
 protected:
  // Holds plain references, which do not keep the clips alive: once a removed clip has cleaned up,
  // its reference here must not be used.
  struct World {
    Stage& stage;
    Clip& root;
    LifeClip& a;  // root's child
    LifeClip& b;  // root's child, above a
    LifeClip& c;  // inside `mid`, above b
    std::vector<std::string>& log;
  };

  World build() {
    addLife("Life", {});
    addLife("Mid", {{"c", "Life", 1, 10, {Keyframe{}}, true}});
    addClass("Root", 10, {},
             {{"a", "Life", 1, 10, {Keyframe{}}, true},
              {"b", "Life", 1, 10, {Keyframe{}}, true},
              {"mid", "Mid", 1, 10, {Keyframe{}}, true}});
    Clip& root = makeRoot("Root");
    // The cast gives null, and the dereference fails, unless the child's class was registered
    // through addLife.
    auto life = [](Clip* c) -> LifeClip& { return *dynamic_cast<LifeClip*>(c); };
    return {*stage,
            root,
            life(root.child("a")),
            life(root.child("b")),
            life(root.child("mid")->child("c")),
            hooks};
  }

  void addLife(const std::string& name, std::vector<Placement> placements) {
    ClassDef& d = addClass(name, 10, {}, std::move(placements));
    // Replaces the factory addClass has set, so these clips log to `hooks` and not to `log`. Root
    // stays a scripted clip, and its frame scripts do not mix with the hook entries.
    d.make = [this](Stage& st, const ClassDef& def) -> ClipRef {
      return std::make_shared<LifeClip>(st, def, &hooks);
    };
  }

  std::vector<std::string> hooks;
};

TEST_F(LifeCycle, HooksFollowTheHandlerRules) {
  struct Case {
    const char* what;
    std::function<void(World&)> before;  // between ticks, before the first
    const char* expected;                // hooks of three ticks, "|" between ticks
  };
  const Case cases[] = {
      {"each frame in the tree, in registration order",
       [](World& w) {
         // Started in the reverse of their order in the tree, so the result shows that
         // registration decides who runs first.
         w.b.start();
         w.a.start();
       },
       "b@2 a@2 | b@3 a@3 | b@4 a@4"},
      {"starting twice runs once",
       [](World& w) {
         w.a.start();
         w.a.start();
       },
       "a@2 | a@3 | a@4"},
      {"among keyed handlers by registration, before the root's last handler",
       [](World& w) {
         // Registered before the others but expected after them in each tick: the final true puts
         // it last.
         w.stage.addHandler(
             w.root, "loop", [&w] { w.log.push_back("loop"); }, true);
         w.b.addHandler("prog", [&w] { w.log.push_back("b prog"); });
         w.a.start();
       },
       "b prog a@2 loop | b prog a@3 loop | b prog a@4 loop"},
      {"started during the handler phase: from the next tick",
       [](World& w) {
         w.a.start();
         // Asks for b again on each tick, but b is already running from the second one and is not
         // added twice.
         w.a.onEvery = [&w] { w.b.start(); };
       },
       "a@2 | a@3 b@3 | a@4 b@4"},
      {"started by a script: from the next tick",
       [this](World& w) { scripts["Root"][2] = [&w](Clip&) { w.b.start(); }; }, "| b@3 | b@4"},
      {"left the tree between ticks: cleans up once, then nothing",
       [](World& w) {
         w.a.start();
         w.b.start();
         w.root.removeChild(&w.a);
       },
       "a left b@2 | b@3 | b@4"},
      {"an ancestor left: the clip inside cleans up too",
       [](World& w) {
         w.c.start();
         w.root.removeChild(w.root.child("mid"));
       },
       "c left | |"},
      {"removed by an earlier handler in the run: cleans up in the same run",
       [](World& w) {
         w.a.start();
         w.b.start();
         w.a.onEvery = [&w] {
           if (Clip* b = w.root.child("b")) w.root.removeChild(b);  // b is gone once cleaned up
         };
       },
       "a@2 b left | a@3 | a@4"},
      {"back in the tree after cleaning up: ended until started again",
       [](World& w) {
         w.a.start();
         w.root.removeChild(&w.a);
         // Runs in the first tick, which puts a back at frame 1 and starts b for the next one. The
         // second tick moves a to frame 2, and b starts it there without its running yet. The
         // third gives "b@4 a@3".
         w.a.onLeft = [&w] {
           w.root.addChild(w.a.shared_from_this());
           w.b.start();
           w.b.onEvery = [&w] { w.a.start(); };
         };
       },
       "a left | b@3 | b@4 a@3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hooks.clear();
    scripts.clear();
    // A fresh stage drops the last case's clips and handlers, whose functions captured a World
    // that no longer exists.
    stage = std::make_unique<Stage>(lib, ports.ports());
    World w = build();
    c.before(w);
    std::string got;
    for (int t = 0; t < 3; ++t) {
      hooks.clear();
      stage->tick();
      // Entries are joined with spaces and the trailing ones are cut below, so silent ticks leave
      // only their bars: one entry in the first tick and none later reads "c left | |".
      for (const std::string& h : hooks) got += h + " ";
      if (t < 2) got += "| ";
    }
    while (!got.empty() && got.back() == ' ') got.pop_back();
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(LifeCycle, BuiltOnceWithItsChildrenAndReleasedOnceCleanedUp) {
  World w = build();
  EXPECT_EQ(w.root.child("mid")->numChildren(), 1);
  auto& mid = *dynamic_cast<LifeClip*>(w.root.child("mid"));
  EXPECT_EQ(mid.builtCalls, 1);
  EXPECT_EQ(mid.childrenWhenBuilt, 1) << "its placed children exist when it is built";
  ClipWeak a = w.root.childRef("a");
  w.a.start();
  w.root.removeChild(&w.a);
  EXPECT_FALSE(a.expired()) << "its every-frame handler holds it until it cleans up";
  EXPECT_TRUE(w.a.runsEveryFrame());
  // The handler sees that its clip is off the tree, cleans up and lets go of it. After this tick
  // `w.a` refers to a freed clip, so it is read only above.
  stage->tick();
  EXPECT_TRUE(a.expired());
  EXPECT_EQ(stage->handlerCount(), 0u);
}

}  // namespace
}  // namespace qm::rt::test
