#pragma once
// A link port that opens only the allowed addresses and records what it did.
#include <functional>
#include <string>
#include <vector>

#include "runtime/ports.h"

namespace qm {

class GuardedLinks : public rt::LinkPort {
 public:
  // `opener` opens an allowed address (a browser, or nothing in headless runs).
  using Opener = std::function<bool(const std::string&)>;
  explicit GuardedLinks(Opener opener, rt::TracePort* trace = nullptr)
      : opener_(std::move(opener)), trace_(trace) {}

  void open(std::string_view address) override;

  std::vector<std::string> opened;   // allowed addresses, in order
  std::vector<std::string> refused;  // every other address asked for

 private:
  Opener opener_;
  rt::TracePort* trace_;
};

}  // namespace qm
