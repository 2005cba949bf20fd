// quillmoor-headless: the headless runner alone (`quillmoor --headless` without the window,
// the mixer or the image library), for tests, benchmarks and the autoplay.
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/headless/runner.h"
#include "platform/launch_options.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args{"--headless"};
  for (std::string_view a : std::vector<std::string_view>(argv + 1, argv + argc))
    if (a != "--headless") args.push_back(a);
  qm::LaunchOptions options;
  std::string error;
  if (!qm::parseLaunchOptions(args, options, error)) {
    std::cerr << "quillmoor-headless: " << error << '\n' << qm::launchUsage();
    return 2;
  }
  if (options.help) {
    std::cout << qm::launchUsage();
    return 0;
  }
  return qm::headless::run(options, std::cout, std::cerr);
}
