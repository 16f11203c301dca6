/*
 * Parses a KML document with libxml2 and picks out the texts that the writer tests compare.
 * ParseKml first decides whether the document is well-formed; only then does NodeText look up each
 * value by an XPath expression. The libxml2 objects are held by smart pointers with their own free
 * functions, so early returns release them too.
 */
#include "parsed_kml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <memory>

namespace routemill::testing {
namespace {

std::string NodeText(xmlXPathContextPtr context, const char* expression) {
  std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> found(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context),
      &xmlXPathFreeObject);
  // Exactly one node must match; none or several give this marker, which differs from the empty
  // text of an empty element.
  if (!found || !found->nodesetval || found->nodesetval->nodeNr != 1) return "<missing>";
  xmlChar* content = xmlNodeGetContent(found->nodesetval->nodeTab[0]);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  // xmlNodeGetContent returns a copy that the caller has to free.
  xmlFree(content);
  return text;
}

}  // namespace

ParsedKml ParseKml(const std::string& document) {
  ParsedKml result;
  // The length is passed along, so a zero byte does not cut the document short.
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
  std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
      xmlXPathNewContext(doc.get()), &xmlXPathFreeContext);
  // XPath has no default namespace, so the elements are found only through a prefix bound to the
  // document's namespace.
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
