#pragma once
// The rule for links on the way to a file the program writes (POSIX only), as the kernel's
// protected_symlinks keeps it for shared folders: a link is followed only when it belongs to the
// process's user or to the owner of the folder holding it. Another user's link planted in a
// shared folder could otherwise lead a write of the user (or of root) to any file of theirs.
#include <string>

namespace routemill {

// The path with every link on the way resolved (folders and the last part alike), each one by
// the rule above; an absolute path whose existing parts hold no link. Parts from the first
// missing one on are kept as given; a dangling link as the last part stays itself, so that it is
// replaced by the file. Returns 0, EACCES for a link that may not be followed, ELOOP for more
// than 40 links, or the error of reading a link or the current folder.
int ResolveByLinkRule(const std::string& path, std::string& resolved);

}  // namespace routemill
