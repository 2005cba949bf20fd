#pragma once
// The clips that the root's own timeline places: the start-up splash, the branding button,
// the loading screen and the custom pointer.
#include <optional>
#include <string_view>

#include "runtime/clip.h"
#include "ui/hit_area.h"

namespace qm::ui {

// Tollbrook_SplashScreen_Mc_11_3: jolts on frame 37, resumes the root on frame 215.
class Splash : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  struct Record {
    double shake = 0, sx = 0, sy = 0;
  };
  std::optional<Record> allVars;

 protected:
  void everyFrame() override;
  void leftTree() override { allVars.reset(); }
};

// Gnarlwood_1_1324: opens the maker's catalogue page.
class Branding : public rt::Clip, public HitListener {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  void btClick() override;

 private:
  std::string_view address_;
};

// loading: shows one of five pictures, drawn afresh each time it is made.
class LoadingScreen : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
};

// cursorMc: follows the touch point inside the visible area, over everything.
class Pointer : public rt::Clip {
 public:
  using rt::Clip::Clip;
  void frameScript(int frame) override;
  struct Record {
    bool visible = true;
    double sx = 0, sy = 0;
  };
  std::optional<Record> aa;

 protected:
  void everyFrame() override;
  void leftTree() override { aa.reset(); }

 private:
  bool shouldShow() const;
  bool systemPointerHidden_ = false;
};

}  // namespace qm::ui
