#pragma once
// Debug traces to a stream (standard error), only when asked for (--trace).
#include <ostream>

#include "runtime/ports.h"

namespace qm {

class StreamTrace : public rt::TracePort {
 public:
  StreamTrace(std::ostream& out, bool on) : out_(out), on_(on) {}
  bool enabled() const override { return on_; }
  void write(std::string_view line) override { out_ << "trace: " << line << '\n'; }

 private:
  std::ostream& out_;
  bool on_;
};

}  // namespace qm
