#pragma once
// The converter's command line on Windows, as the system holds it.
#include <string>
#include <vector>

namespace routemill {

// The arguments after the program's name, split by the rules of the C runtime, from the UTF-16
// command line (GetCommandLineW) into the program's code page: every name the system gives
// arrives whole once that is UTF-8 (UseUtf8CodePage).
std::vector<std::string> CommandLineArguments();

// The path with every "/" turned into "\": Windows takes both between the parts of a path, but
// the rules that split a path into folder and name (platform/path_parts.h) and the "\\?\" form
// of long paths know only "\".
std::string WithBackslashes(std::string path);

}  // namespace routemill
