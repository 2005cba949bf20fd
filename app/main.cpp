// quillmoor: the game in its window, or `--headless` for tests, benchmarks and autoplay.
#include <iostream>
#include <string_view>
#include <vector>

#include "platform/headless/runner.h"
#include "platform/launch_options.h"
#include "platform/sdl/windowed.h"

int main(int argc, char** argv) {
  // argv[0], the program's own name, is left out, so the parser sees only the arguments. The views
  // point into argv, which lasts as long as main.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  qm::LaunchOptions options;
  std::string error;
  if (!qm::parseLaunchOptions(args, options, error)) {
    std::cerr << "quillmoor: " << error << '\n' << qm::launchUsage();
    return 2;
  }
  // Tested before the mode, so `--headless --help` prints the usage and runs nothing.
  if (options.help) {
    std::cout << qm::launchUsage();
    return 0;
  }
  if (options.headless) return qm::headless::run(options, std::cout, std::cerr);
  return qm::sdl::runWindowed(options);
}
