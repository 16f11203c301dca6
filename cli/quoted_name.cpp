/*
 * Makes file names fit for printing by quoting those that hold control characters or invalid
 * bytes. A name is first cut into pieces, each marked as shown or not; a name whose pieces are all
 * shown can be returned unchanged, and otherwise runs of like pieces are quoted in one of two
 * shell styles. The cutting differs by platform, the quoting does not.
 */
#include "cli/quoted_name.h"

#include <cwchar>
#include <vector>

#include "platform/text_helpers.h"

namespace routemill {
namespace {

// One character of the name, or one byte that is not valid in the character set.
struct TPiece {
  // A view into the caller's name, so the pieces are valid only as long as that text is.
  std::string_view bytes;
  bool shown;
};

bool IsControl(wchar_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

#ifdef _WIN32
// The converter's texts on Windows are UTF-8, whatever the C runtime's locale.
std::vector<TPiece> PiecesOf(std::string_view name) {
  std::vector<TPiece> pieces;
  while (!name.empty()) {
    std::size_t length = Utf8SequenceLength(name);
    const bool valid = length != 0;
    if (!valid) length = 1;
    const auto first = static_cast<unsigned char>(name[0]);
    // Control characters take one or two bytes in UTF-8, so longer sequences need no decoding and
    // get 0xFFFF, which is none. The bytes C2 9B give (2 << 6) | 0x1B = 0x9B, a control character.
    const wchar_t c = length == 2 ? static_cast<wchar_t>(((first & 0x1F) << 6) | (name[1] & 0x3F))
                                  : static_cast<wchar_t>(length == 1 ? first : 0xFFFF);
    pieces.push_back({name.substr(0, length), valid && !IsControl(c)});
    name.remove_prefix(length);
  }
  return pieces;
}
#else
std::vector<TPiece> PiecesOf(std::string_view name) {
  std::vector<TPiece> pieces;
  std::mbstate_t state{};
  while (!name.empty()) {
    wchar_t c = 0;
    std::size_t length = std::mbrtowc(&c, name.data(), name.size(), &state);
    // mbrtowc returns -1 for an invalid sequence, -2 for one cut off by the end of the name and 0
    // for a null character. Each is escaped as a single byte, and decoding goes on at the next.
    const bool valid = length != static_cast<std::size_t>(-1) &&
                       length != static_cast<std::size_t>(-2) && length != 0;
    if (!valid) {
      // After a failed conversion the state is not usable for the following bytes, so it starts
      // afresh.
      state = std::mbstate_t{};
      length = 1;
    }
    pieces.push_back({name.substr(0, length), valid && !IsControl(c)});
    name.remove_prefix(length);
  }
  return pieces;
}
#endif

void AppendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kLetters[] = "abtnvfr";  // \a (7) to \r (13)
  out += '\\';
  if (byte >= 7 && byte <= 13) {
    out += kLetters[byte - 7];
    return;
  }
  // Three digits in all cases, so a digit that follows in the name is not read as part of the
  // escape: byte 27 gives \033.
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

std::string ShellQuoted(const std::vector<TPiece>& pieces) {
  if (pieces.empty()) return "''";
  std::string out;
  // One pass per run of like pieces, and the inner loop advances i: a, line feed, b becomes
  // 'a'$'\n''b'.
  for (std::size_t i = 0; i < pieces.size();) {
    const bool shown = pieces[i].shown;
    out += shown ? "'" : "$'";
    for (; i < pieces.size() && pieces[i].shown == shown; ++i) {
      if (!shown) {
        for (const char byte : pieces[i].bytes) AppendEscaped(out, static_cast<unsigned char>(byte));
      } else if (pieces[i].bytes == "'") {
        out += "'\\''";
      } else {
        out += pieces[i].bytes;
      }
    }
    out += '\'';
  }
  return out;
}

}  // namespace

// An empty name has no pieces and comes back empty, whereas QuotedNameInQuotes gives ''.
std::string QuotedName(std::string_view name) {
  const std::vector<TPiece> pieces = PiecesOf(name);
  bool plain = true;
  for (const TPiece& piece : pieces) plain = plain && piece.shown;
  return plain ? std::string(name) : ShellQuoted(pieces);
}

std::string QuotedNameInQuotes(std::string_view name) { return ShellQuoted(PiecesOf(name)); }

}  // namespace routemill
