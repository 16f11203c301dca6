#pragma once
// How the start-up sequence reads its command line.
#include <string>
#include <vector>

namespace routemill {

inline constexpr const char* kAutoKeyword = "auto";

struct TCommandLine {
  bool Automatic = false;    // argument 1 is exactly "auto"
  std::string FileArgument;  // argument 2 with the keyword, else argument 1; empty when absent
};

// arguments: the arguments after the program name.
inline TCommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  const auto argument = [&](std::size_t n) {
    return n <= arguments.size() ? arguments[n - 1] : std::string();
  };
  TCommandLine command_line;
  command_line.Automatic = argument(1) == kAutoKeyword;
  command_line.FileArgument = argument(command_line.Automatic ? 2 : 1);
  return command_line;
}

}  // namespace routemill
