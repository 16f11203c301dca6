// The converter's quoting of file names: whatever the bytes of a name, the printed form holds no
// control character (C0, DEL, and in UTF-8 no U+0080 to U+009F; in ASCII no byte above it), and
// a name of printable ASCII is printed as it is.
//
// Input: the first byte chooses the character set (even: UTF-8, odd: the C locale's ASCII); the
// rest is the name.
#include <clocale>
#include <string>

#include "cli/quoted_name.h"
#include "fuzz_input.h"

namespace {

using namespace routemill::fuzz;

bool IsC0OrDel(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// In UTF-8 a C1 control is 0xC2 followed by 0x80..0x9F.
bool HoldsControl(std::string_view text, bool utf8) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsC0OrDel(byte)) return true;
    if (!utf8 && byte >= 0x80) return true;
    if (utf8 && byte == 0xC2 && i + 1 < text.size() &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9F)
      return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool utf8 = data[0] % 2 == 0;
  static const bool have_utf8 = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  Check(have_utf8, "the C.UTF-8 locale can be chosen");
  std::setlocale(LC_CTYPE, utf8 ? "C.UTF-8" : "C");
  const std::string_view name = AsText(data + 1, size - 1);

  const std::string shown = routemill::QuotedName(name);
  Check(!HoldsControl(shown, utf8), "the printed name holds no control character");
  // Printable ASCII is valid in either character set.
  if (!HoldsControl(name, false)) Check(shown == name, "a plain name is printed as it is");
  if (shown != name) Check(shown.back() == '\'', "a quoted name ends with its quote");
  return 0;
}
