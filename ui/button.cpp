/*
 * Runs a button as a small state machine on its frames, with a record through which its owner and
 * the button talk. The build frame creates the record, hooks the clip up to its hit area and
 * starts the per-frame handler, which carries the record over to the frame, label, icon and mark.
 * Clicks come in through the hit area and set `act` to 2; the owner collects that with takePress,
 * which sets it back to 1. Leaving the tree drops the record, so the hit callbacks, field and
 * takePress test for it first.
 */
#include "ui/button.h"

#include <string>

#include "core/game_root.h"

namespace qm::ui {

namespace {

const rt::FieldTable<ButtonRecord>& recordFields() {
  static const rt::FieldTable<ButtonRecord> fields{
      {"act", &ButtonRecord::act},         {"blocked", &ButtonRecord::blocked},
      {"txx", &ButtonRecord::txx},         {"uppercase", &ButtonRecord::uppercase},
      {"txxSize", &ButtonRecord::txxSize}, {"iconn", &ButtonRecord::iconn},
      {"casee", &ButtonRecord::casee},     {"dalink", &ButtonRecord::dalink},
      {"sfx", &ButtonRecord::sfx},         {"checked", &ButtonRecord::checked},
  };
  return fields;
}

constexpr int kIconFrameBase = 10, kLastIcon = 31;

}  // namespace

void Button::frameScript(int frame) {
  if (frame == kButtonBuild) {
    aa_.emplace();
    if (kind_ == ButtonKind::Icon || kind_ == ButtonKind::CheckBox) aa_->iconn = 1;
    if (kind_ == ButtonKind::Icon) aa_->checked = {};  // lit only where its owner says so
    if (kind_ == ButtonKind::ChapterCard) aa_->sfx = 6;
    listen(this);
    startEveryFrame();
  } else if (frame == kButtonNormal) {
    stop();
  }
}

rt::FieldRef Button::field(std::string_view name) {
  if (!aa_) return {};
  if (!hasLabel() && (name == "txx" || name == "uppercase" || name == "txxSize")) return {};
  if (kind_ == ButtonKind::ChapterCard && name == "iconn") return {};
  if (!hasCheck() && name == "checked") return {};
  return recordFields().find(*aa_, name);
}

void Button::listen(HitListener* l) {
  if (auto* bt = childAs<HitArea>("bt")) bt->listen(l);
}

void Button::btClick() {
  if (!aa_) return;
  core::GameRoot& root = core::gameRoot(*this);
  // A disabled button takes no press and opens no link, though its click sound still plays.
  if (enabledFrame()) {
    aa_->act = 2;
    if (!aa_->dalink.empty()) root.openLink(aa_->dalink);
  }
  root.sfxGo(rt::toInt(aa_->sfx), 1, 2);
}

void Button::btOver() {
  if (!aa_) return;
  if (enabledFrame()) gotoAndStop(kButtonHover);
  core::gameRoot(*this).sfxGo(kind_ == ButtonKind::ChapterCard ? 4 : 2, 1, 2);
}

void Button::btOut() {
  if (aa_ && enabledFrame()) gotoAndStop(kButtonNormal);
}

void Button::leftTree() {  // drops the record and every listener
  aa_.reset();
  listen(nullptr);
}

// Clicks go by the frame, not the record, so a change to `blocked` takes effect when this next
// runs.
void Button::everyFrame() {
  if (aa_->blocked == 2) {
    gotoAndStop(kButtonDisabled);
  } else if (currentFrame() == kButtonDisabled) {
    gotoAndStop(kButtonNormal);
  }
  if (hasLabel()) showLabel();
  if (hasIcon()) showIcon();
  if (hasCheck())
    if (rt::Clip* dot = child("checkDot")) dot->setVisible(aa_->checked.set && aa_->checked.value);
  if (rt::Clip* c = child("casee")) c->gotoAndStop(rt::toInt(aa_->casee));
}

void Button::showLabel() {
  if (core::gameRoot(*this).langue != 1) aa_->txxSize = 2;
  rt::Clip* label = child("txx");
  if (!label) return;
  const int size = aa_->txxSize == 2 ? 2 : 1;
  label->gotoAndStop(size);
  // The -1 that labelSize_ starts with matches no size, so the first run writes the label.
  if (labelSource_ == aa_->txx && labelUpper_ == aa_->uppercase && labelSize_ == size) return;
  labelSource_ = aa_->txx;
  labelUpper_ = aa_->uppercase;
  labelSize_ = size;
  // Only a value of 1 keeps the text as written; the default 2 puts it in capitals.
  label->setText(size == 2 ? "txx_2" : "txx_1",
                 aa_->uppercase == 1 ? aa_->txx : core::upperCase(aa_->txx));
}

void Button::showIcon() {
  auto* holder = childAs<IconHolder>("iconn");
  const int icon = rt::toInt(aa_->iconn);
  if (!holder || icon < 0 || icon > kLastIcon) return;
  // The holder's frame doubles as the memory of the icon shown: icon 7 is frame 17, and a second
  // run with 7 leaves here without making a new clip.
  if (holder->currentFrame() == kIconFrameBase + icon) return;
  holder->gotoAndStop(kIconFrameBase + icon);
  if (holder->newIcon && holder->newIcon->parent() == holder)
    holder->removeChild(holder->newIcon.get());
  holder->newIcon = icon == 0 ? nullptr : stage().make("iconn_" + std::to_string(icon));
  if (holder->newIcon) holder->addChild(holder->newIcon);
}

bool takePress(rt::Clip* button) {
  auto* b = dynamic_cast<Button*>(button);
  ButtonRecord* r = b ? b->aa() : nullptr;
  if (!r || r->act != 2) return false;
  r->act = 1;
  return true;
}

rt::FieldRef IconHolder::field(std::string_view name) {
  static const rt::FieldTable<IconHolder> fields{{"newIcon", &IconHolder::newIcon}};
  return fields.find(*this, name);
}

}  // namespace qm::ui
