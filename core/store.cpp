// The progress store and the stored settings.
#include <cmath>
#include <string>
#include <vector>

#include "core/game_root.h"
#include "core/progress.h"

namespace qm::core {

namespace {

// A whole number from lo to hi, or nothing.
bool wholeIn(const rt::StoreValue& v, double lo, double hi, double& out) {
  // Another stored type gives null here, and NaN or infinity fails the finite test. out is written
  // on success only, so callers keep their default.
  const double* d = std::get_if<double>(&v);
  if (!d || !std::isfinite(*d) || *d != std::floor(*d) || *d < lo || *d > hi) return false;
  out = *d;
  return true;
}

}  // namespace

void GameRoot::loadGo() {
  if (!user) return;
  const rt::StoreValue v = user->get("userVars");
  const rt::RecordRef* stored = std::get_if<rt::RecordRef>(&v);
  // With no stored record, userVars stays as it was.
  if (!stored || !*stored) return;
  userVars = *stored;  // the live record is the entry itself
  std::vector<std::string_view> dropped;
  checkProgress(*userVars, dropped);
  for (std::string_view key : dropped) user->noteDropped(std::string("userVars.").append(key));
}

void GameRoot::saveGo() {
  if (!user || !userVars) return;
  user->set("userVars", userVars);
  user->flush();
}

void GameRoot::markKillDone(std::string_view key) {
  // In a kill's entry 2 means done. Skipping an entry that already holds 2 avoids a needless write
  // and flush.
  if (!userVars || key.empty() || userVars->num(key) == 2) return;
  userVars->set(key, 2);
  saveGo();  // a kill shown as done survives a crash
}

void GameRoot::clearChapter(int c) {
  if (!userVars) return;
  // Some numbers may have no key, so empty keys are passed over. Setting 1 makes getKillsTotal
  // stop counting the kill.
  for (int n = 1; n <= kKillsPerChapter; ++n)
    if (const std::string_view key = killKey(c, n); !key.empty()) userVars->set(key, 1);
  saveGo();
}

void GameRoot::resetTutos() {
  if (!userVars) return;
  // This changes the record in memory only; unlike clearChapter it does not call saveGo.
  for (int n = 1; n <= kTutos; ++n) userVars->set(tutoKey(n), 1);
}

void GameRoot::loadQual() {
  double q = 0;
  // A missing, fractional or out-of-range entry leaves st_qual at its present value, such as the 2
  // that startUp sets.
  if (user && wholeIn(user->get("qual"), 0, 3, q)) st_qual = q;
}

void GameRoot::saveQual() {
  if (!user) return;
  user->set("qual", st_qual.value());
  user->flush();
}

void GameRoot::loadLangue() {
  double l = 0;
  // The range matches the ten language names set in startUp.
  if (user && wholeIn(user->get("langue"), 1, 10, l)) langue = l;
}

int GameRoot::getKillsTotal(int c) {
  // Passing 0 asks for the current chapter.
  if (c == 0) c = rt::toInt(chapter);
  int count = 0;
  if (userVars)
    for (int n = 1; n <= kKillsPerChapter; ++n)
      if (const std::string_view key = killKey(c, n); !key.empty() && userVars->num(key) == 2)
        ++count;
  // The field takes the count of whichever chapter was asked for, and becomes 0 when there is no
  // record.
  killsTotal = count;
  return count;
}

void GameRoot::flushStore() {
  if (user) user->flush();
}

}  // namespace qm::core
