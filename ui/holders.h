#pragma once
// The three screen holders. Each has one frame per screen number and keeps its screen in `boxx`;
// its script frame opens the first screen of its place.
#include "runtime/clip.h"

namespace qm::ui {

class ScreenHolder : public rt::Clip {
 public:
  using rt::Clip::Clip;
  rt::FieldRef field(std::string_view name) override;
  rt::ClipRef boxx;
};

class MainMenuHolder : public ScreenHolder {  // Menuu_14
 public:
  using ScreenHolder::ScreenHolder;
  void frameScript(int frame) override;
};

class ChapterHolder : public ScreenHolder {  // SubMenuu_15
 public:
  using ScreenHolder::ScreenHolder;
  void frameScript(int frame) override;
};

class PanelHolder : public ScreenHolder {  // Panell_110
 public:
  using ScreenHolder::ScreenHolder;
  void frameScript(int frame) override;
};

}  // namespace qm::ui
