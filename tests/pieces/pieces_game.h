#pragma once
// The scene harness (its library holds the props and pieces) and helpers to place a piece in the
// running scene, in the level or under an emitter.
#include <string>
#include <string_view>

#include "tests/scenes/harness.h"

namespace qm::test {

class PiecesGame : public Harness {
 public:
  explicit PiecesGame(std::uint64_t seed = 1) : Harness(seed) {
    scene_ = startScene("testHolder", 2);
  }
  // The stand-in running scene (cnt.lvl.anims.boxx).
  rt::Clip& runningScene() { return *scene_; }
  // A piece at x, y under `parent` (the running scene by default); its frame 1 has run.
  rt::Clip* place(std::string_view cls, double x = 0, double y = 0, rt::Clip* parent = nullptr,
                  std::string name = {}) {
    rt::Clip* c = add(cls, parent ? parent : scene_, std::move(name));
    if (c) {
      c->setX(x);
      c->setY(y);
    }
    return c;
  }
  // An emitter aimed with a set of four numbers, at x, y in the running scene.
  rt::Clip* emitter(double x, double y, double rangeX, double minusX, double rangeY,
                    double minusY) {
    rt::Clip* e = place("bloodEmitter", x, y);
    e->setNum("speedRangeX", rangeX);
    e->setNum("speedMinusX", minusX);
    e->setNum("speedRangeY", rangeY);
    e->setNum("speedMinusY", minusY);
    return e;
  }
  double rootNum(std::string_view name) { return root().num(name); }
  void setRoot(std::string_view name, double v) { root().setNum(name, v); }
  int soundCount(int n) const {
    int k = 0;
    for (int s : sounds()) k += s == n;
    return k;
  }

 private:
  rt::Clip* scene_ = nullptr;
};

}  // namespace qm::test
