// The REGEDIT4 text of the registry store: a text that reads is written so that it reads as the
// same tree, and writing that tree again gives the same text.
#include "fuzz_input.h"
#include "platform/registry_reg_file.h"

namespace {

using namespace routemill;
using namespace routemill::fuzz;

// Line numbers belong to the file read, not to the tree.
void ForgetLineNumbers(RegistryKeyNode& key) {
  key.first_unreadable_line = 0;
  for (RegistryKeyNode& sub : key.subkeys) ForgetLineNumbers(sub);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RegistryKeyNode tree;
  try {
    tree = ParseRegFile(AsText(data, size), "fuzz.reg");
  } catch (const ERegistryException&) {
    return 0;  // a text without the header
  }
  const std::string written = FormatRegFile(tree);
  RegistryKeyNode again;
  try {
    again = ParseRegFile(written, "fuzz.reg");
  } catch (const ERegistryException&) {
    Fail("a written text reads");
  }
  ForgetLineNumbers(tree);
  ForgetLineNumbers(again);
  Check(again == tree, "the written text reads as the same tree");
  Check(FormatRegFile(again) == written, "the tree read back is written as the same text");
  return 0;
}
