/*
 * Gives the conversion tests a temporary folder, whole-file reading and writing, and a KML parser
 * built on libxml2. Failures of the file helpers are thrown, so a test stops at the cause. A
 * document that does not parse is reported in the result instead, because that may be what a test
 * wants to see.
 */
#include "tests/convert/test_support.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace routemill::testing {
namespace {

// Anything but exactly one match gives "<missing>", while an empty element gives an empty string.
// The content is a copy that libxml2 allocates, hence xmlFree after it has been taken over.
std::string NodeText(xmlXPathContextPtr context, const char* expression) {
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> found(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context),
      &xmlXPathFreeObject);
  if (!found || !found->nodesetval || found->nodesetval->nodeNr != 1) return "<missing>";
  xmlChar* content = xmlNodeGetContent(found->nodesetval->nodeTab[0]);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "routemill-XXXXXX").string();
  // mkdtemp replaces the X's in the buffer itself, so afterwards pattern holds the real name.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // A test may have taken away the folder's permissions, and without them its entries could not be
  // removed. The error_code overloads keep the destructor from throwing on a failure.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no particular order; sorting lets tests compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // Catches a file that could not be opened too, since writing to such a stream leaves it failed.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ParsedKml ParseKml(const std::string& document) {
  ParsedKml result;
  // Network access is off, and messages are kept from being printed; the last error can still be
  // fetched below.
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
      xmlReadMemory(document.data(), static_cast<int>(document.size()), "out.kml", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      &xmlFreeDoc);
  if (!doc) {
    const xmlError* error = xmlGetLastError();
    result.error = error && error->message ? error->message : "unknown parse error";
    return result;
  }
  result.well_formed = true;
  // Declared after the document, so it is freed before the document it refers to.
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
      xmlXPathNewContext(doc.get()), &xmlXPathFreeContext);
  // XPath matches names without a prefix only outside any namespace, so the KML elements need this
  // one.
  xmlXPathRegisterNs(context.get(), reinterpret_cast<const xmlChar*>("k"),
                     reinterpret_cast<const xmlChar*>("http://earth.google.com/kml/2.0"));
  result.folder_name = NodeText(context.get(), "/k:kml/k:Folder/k:name");
  result.placemark_name = NodeText(context.get(), "/k:kml/k:Folder/k:Placemark/k:name");
  result.description = NodeText(context.get(), "//k:Placemark/k:description");
  result.width = NodeText(context.get(), "//k:LineStyle/k:width");
  result.coordinates = NodeText(context.get(), "//k:LineString/k:coordinates");
  return result;
}

}  // namespace routemill::testing
