/*
 * Walks a path one part at a time, asking the system about each prefix instead of resolving the
 * whole at once. Parts still to visit wait in a queue while the resolved prefix grows beside it. A
 * link's target goes back to the front of the queue, so links met inside it pass the same owner
 * check and count towards the same limit. The caller's output is set only on success.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <string>
#include <string_view>

#include "platform/posix/link_rule.h"

namespace routemill {
namespace {

constexpr int kMaxLinks = 40;  // as the kernel's limit

// The parts of path between its separators, empty ones left out, in front of rest.
void PutPartsInFront(std::string_view path, std::deque<std::string>& rest) {
  std::deque<std::string> parts;
  while (!path.empty()) {
    const std::size_t end = path.find('/');
    // A separator at position 0 marks an empty part, so "/a//b" gives "a" and "b".
    if (end != 0) parts.emplace_back(path.substr(0, end));
    path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
  }
  rest.insert(rest.begin(), parts.begin(), parts.end());
}

bool MayFollow(const std::string& folder, const struct stat& link) {
  if (link.st_uid == ::geteuid()) return true;
  struct stat holder {};
  return ::stat(folder.c_str(), &holder) == 0 && holder.st_uid == link.st_uid;
}

int ReadLink(const std::string& path, std::string& to) {
  to.assign(PATH_MAX, '\0');
  const ssize_t length = ::readlink(path.c_str(), to.data(), to.size());
  if (length < 0) return errno;
  // readlink cuts a long target without an error, so a full buffer counts as too long.
  if (static_cast<std::size_t>(length) >= to.size()) return ENAMETOOLONG;
  to.resize(static_cast<std::size_t>(length));
  return 0;
}

int CurrentFolder(std::string& folder) {
  folder.assign(PATH_MAX, '\0');
  if (::getcwd(folder.data(), folder.size()) == nullptr) return errno;
  folder.resize(folder.find('\0'));
  return 0;
}

}  // namespace

int ResolveByLinkRule(const std::string& path, std::string& resolved) {
  std::deque<std::string> rest;
  PutPartsInFront(path, rest);
  if (path.empty() || path.front() != '/') {
    std::string current;
    if (const int error = CurrentFolder(current)) return error;
    PutPartsInFront(current, rest);
  }
  std::string done;  // the parts resolved so far, each after a "/"; empty for the root
  std::string last_link;
  int links = 0;
  while (!rest.empty()) {
    std::string part = std::move(rest.front());
    rest.pop_front();
    if (part == ".") continue;
    if (part == "..") {
      // Links in done are already resolved, so cutting "/a/b" to "/a" gives the real parent; at
      // the root it stays empty.
      done.resize(done.empty() ? 0 : done.rfind('/'));
      continue;
    }
    const std::string next = done + "/" + part;
    struct stat info {};
    if (::lstat(next.c_str(), &info) != 0) {  // missing: the rest is kept as given
      done = next;
      for (const std::string& missing : rest) (done += '/') += missing;
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      done = next;
      continue;
    }
    if (++links > kMaxLinks) return ELOOP;
    if (!MayFollow(done.empty() ? "/" : done, info)) return EACCES;
    std::string to;
    if (const int error = ReadLink(next, to)) return error;
    // Kept only when no parts follow the link; in a chain the latest such link wins.
    last_link = rest.empty() ? next : std::string();
    if (to.starts_with('/')) done.clear();
    // A relative target continues from done, the folder holding the link.
    PutPartsInFront(to, rest);
  }
  resolved = done.empty() ? "/" : done;
  struct stat info {};
  if (!last_link.empty() && ::lstat(resolved.c_str(), &info) != 0) resolved = last_link;
  return 0;
}

}  // namespace routemill
