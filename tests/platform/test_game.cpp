/*
 * Supplies the small game and the disk helpers that the platform's tests share.
 * registerTestClasses() describes the clips, and the root's script for frame 1 then takes the
 * input, opens the store and hooks up the spinner. A click goes from the button to the root's
 * markKill(), which changes the record under "userVars" in place, so the next flush of the store
 * carries it to disk. The helpers at the end work on real files and know nothing of the game.
 */
#include "tests/platform/test_game.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/class_library.h"

namespace qm::test {

namespace {

using rt::Align;
using rt::Colour;
using rt::Shape;
using rt::ShapeKind;
using rt::Vec2;

// The points average to (0, 0), so the triangle is centred on the clip's own origin.
constexpr Vec2 kTriangle[] = {{0, -60}, {52, 30}, {-52, 30}};
constexpr Vec2 kZigzag[] = {{-70, 70}, {-35, 50}, {0, 70}, {35, 50}, {70, 70}};

// The text shape has no words of its own: it names the field txx_1, which frameScript() fills.
constexpr Shape kRootArt[] = {
    // Reaches into the margins on every side, as a level's backdrop does.
    {.kind = ShapeKind::Rect, .box = {-300, -200, 1400, 850}, .fill = {20, 24, 40, 255}},
    {.kind = ShapeKind::Rect,
     .box = {20, 20, 760, 410},
     .fill = {40, 30, 30, 255},
     .stroke = {200, 190, 120, 255},
     .strokeWidth = 3},
    {.kind = ShapeKind::Text,
     .box = {40, 30, 720, 40},
     .fill = {240, 230, 200, 255},
     .textField = "txx_1",
     .fontSize = 28,
     .align = Align::Centre},
};

constexpr Shape kSpinnerArt[] = {
    {.kind = ShapeKind::Ellipse, .box = {-80, -80, 160, 160}, .fill = {90, 20, 20, 200}},
    {.kind = ShapeKind::Polygon, .fill = {230, 60, 40, 255}, .points = kTriangle},
    {.kind = ShapeKind::Line, .stroke = {120, 220, 120, 255}, .strokeWidth = 4, .points = kZigzag},
};

// The box is 120 by 44 and the clip is placed at (640, 370), so its centre is (700, 392), where
// the windowed test clicks. Moving or resizing the button means changing that test.
constexpr Shape kButtonArt[] = {
    {.kind = ShapeKind::Rect,
     .box = {0, 0, 120, 44},
     .fill = {60, 90, 160, 255},
     .stroke = {255, 255, 255, 255},
     .strokeWidth = 2},
    {.kind = ShapeKind::Text,
     .box = {0, 8, 120, 30},
     .fill = {255, 255, 255, 255},
     .text = "TAP",
     .fontSize = 20,
     .align = Align::Centre},
};

class TestButton : public rt::Clip {
 public:
  using Clip::Clip;
  bool isButton() const override { return true; }
  void onClick() override {
    // Under a root of another class the cast gives null: no kill is marked, but the link is still
    // opened.
    auto* r = dynamic_cast<TestRoot*>(stage().root());
    if (r) r->markKill();
    if (rt::LinkPort* l = stage().ports().links) l->open("https://quillmoor.example/walkthrough");
  }
};

// Keeps the clip on frames 1 to 60, the whole length of the root, with a single key frame so that
// it stays where it is put.
rt::Placement place(std::string name, std::string cls, double x, double y) {
  rt::Placement p;
  p.name = std::move(name);
  p.className = std::move(cls);
  p.from = 1;
  p.to = 60;
  p.keys = {rt::Keyframe{0, x, y, 1, 1, 0, 1}};
  return p;
}

constexpr ClassRegistration kRegistrations[] = {&registerTestClasses};

}  // namespace

void TestRoot::frameScript(int frame) {
  // Frame 1 can come round again. Without the flag each return would add another "prog" handler
  // and reset the counter.
  if (frame != 1 || started_) return;
  started_ = true;
  activations = 0;
  stage().setInputListener(this);
  setText("txx_1", "Quillmoor test");
  boxx = childRef("btn");
  menuOn = 0;
  pausedd = 1;
  act = 1;
  if (rt::StorePort* s = stage().ports().store) {
    s->open("Quillmoor");
    // A record read from disk is kept, so earlier kills survive. Anything else under this key is
    // replaced, because markKill() writes only into a record.
    if (!std::holds_alternative<rt::RecordRef>(s->get("userVars")))
      s->set("userVars", std::make_shared<rt::StoreRecord>());
  }
  addHandler("prog", [this] {
    // The spinner is looked up on each run, so the handler does nothing while it is absent.
    if (rt::Clip* s = child("spinner")) {
      // Rotation draws from the random source before the position does. Swapping the two would
      // change what a given seed produces.
      s->setRotation(s->rotation() + stage().random().r() * 40);
      s->setX(300 + stage().random().r() * 200);
    }
  });
}

rt::FieldRef TestRoot::field(std::string_view name) {
  // Built on the first call and shared by all roots: it holds pointers to members, which find()
  // applies to this object.
  static const rt::FieldTable<TestRoot> table{{"menuOn", &TestRoot::menuOn},
                                              {"pausedd", &TestRoot::pausedd},
                                              {"act", &TestRoot::act},
                                              {"anim", &TestRoot::anim},
                                              {"animFinished", &TestRoot::animFinished},
                                              {"killsTotal", &TestRoot::killsTotal},
                                              {"clicks", &TestRoot::clicks},
                                              {"active", &TestRoot::active},
                                              {"activations", &TestRoot::activations},
                                              {"boxx", &TestRoot::boxx}};
  return table.find(*this, name);
}

void TestRoot::key(const rt::KeyEvent& e) {
  if (e.key == rt::Key::Text) lastKeys += static_cast<char>(e.ch);
  if (e.key == rt::Key::Back) lastKeys += "<back>";
  // The letter has already been added to lastKeys by the time the game quits.
  if (e.key == rt::Key::Text && e.ch == U'q' && stage().ports().app) stage().ports().app->quit();
}

void TestRoot::appActive(bool a) {
  // Both states are nonzero, 2 for active and 1 for inactive, and the counter below goes up for
  // either.
  active = a ? 2 : 1;
  activations = activations + 1;
}

// The click count names the kill: the first click stores kill_1_1 = 2, the third kill_1_3 = 2.
// Clicks are counted even when there is no store.
void TestRoot::markKill() {
  clicks = clicks + 1;
  killsTotal = clicks;
  rt::StorePort* s = stage().ports().store;
  if (!s) return;
  // The value holds a shared pointer, so writing through it changes the store's own record and no
  // set() is needed.
  const rt::StoreValue v = s->get("userVars");
  if (const rt::RecordRef* r = std::get_if<rt::RecordRef>(&v); r && *r)
    (*r)->set("kill_1_" + std::to_string(static_cast<int>(clicks)), 2);
}

void registerTestClasses(rt::ClassLibrary& lib) {
  rt::ClassDef root;
  root.name = "gameRoot";
  root.frames = 60;
  // Scene 1 covers frames 1 to 30 and Scene 2 frames 31 to 60.
  root.scenes = {{"Scene 1", 1}, {"Scene 2", 31}};
  root.art.shapes = kRootArt;
  // The class names here have to match those registered below.
  root.placements = {place("spinner", "testSpinner", 400, 240),
                     place("btn", "testButton", 640, 370)};
  root.make = [](rt::Stage& s, const rt::ClassDef& d) -> rt::ClipRef {
    return std::make_shared<TestRoot>(s, d);
  };
  lib.add(std::move(root));

  // No make function is given: the spinner has no class of its own and is moved by the root's
  // handler.
  rt::ClassDef spinner;
  spinner.name = "testSpinner";
  spinner.art.shapes = kSpinnerArt;
  lib.add(std::move(spinner));

  rt::ClassDef button;
  button.name = "testButton";
  button.art.shapes = kButtonArt;
  button.make = [](rt::Stage& s, const rt::ClassDef& d) -> rt::ClipRef {
    return std::make_shared<TestButton>(s, d);
  };
  lib.add(std::move(button));
}

std::span<const ClassRegistration> testRegistrations() {
  return kRegistrations;
}

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/qm_platform_XXXXXX";
  // mkdtemp() writes the unique name over the X's, so it needs the string's own buffer. On failure
  // path_ stays empty and the destructor removes nothing.
  if (char* p = ::mkdtemp(tmpl.data())) path_ = p;
}

static void removeTree(const std::string& path) {
  if (DIR* d = ::opendir(path.c_str())) {
    while (dirent* e = ::readdir(d)) {
      const std::string n = e->d_name;
      if (n == "." || n == "..") continue;
      const std::string p = path + "/" + n;
      struct stat st {};
      // lstat() does not follow links, so a link to a folder is itself unlinked and what it points
      // to is left alone.
      if (::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        removeTree(p);
      else
        ::unlink(p.c_str());
    }
    ::closedir(d);
  }
  ::rmdir(path.c_str());
}

TempDir::~TempDir() {
  if (!path_.empty()) removeTree(path_);
}

// Gives null for a missing key, for a value of another kind and for an empty record pointer alike.
// Otherwise the caller shares the record.
rt::RecordRef recordOf(rt::StorePort& store, std::string_view key) {
  const rt::StoreValue v = store.get(key);
  const rt::RecordRef* r = std::get_if<rt::RecordRef>(&v);
  return r ? *r : nullptr;
}

// True for anything stat() can reach, including folders and pipes, which the tests of set-aside
// files rely on.
bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream closes on return, so a store opened next sees the whole text. The folder has to exist
// already.
void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace qm::test
