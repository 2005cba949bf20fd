#pragma once
// The recording record `rec`: samples of the scene frame and the camera every 15 ticks,
// and each role child's latest recorded frame.
#include <array>
#include <string_view>
#include <vector>

namespace qm::core {

struct Recording {
  struct Sample {
    int frame = 1;
    double camX = 0, camY = 0, camS = 1;
  };
  static constexpr int kRoles = 4;
  static constexpr std::array<std::string_view, kRoles> kRoleNames{"killer", "lisa", "patrick",
                                                                   "dog"};
  static constexpr int kPerRole = 11;                         // role_1 .. role_10
  std::vector<Sample> samples;                                // sample n is samples[n - 1]
  std::array<std::array<int, kPerRole>, kRoles> roleFrame{};  // 0 = none recorded

  void reset() {
    samples.clear();
    samples.reserve(4096);  // a long visit records without reallocating mid-level
    for (auto& r : roleFrame) r.fill(0);
  }
};

}  // namespace qm::core
