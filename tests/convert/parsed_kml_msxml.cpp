// The document read by MSXML, the XML parser of Windows.
#include <msxml2.h>
#include <objbase.h>
#include <windows.h>

#include <string>

#include "parsed_kml.h"

namespace routemill::testing {
namespace {

// MSXML 3's document class and its document interface (the import library lacks them).
constexpr CLSID kDomDocument30 = {
    0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};
// The interface numbered 2 is asked for because it is the one that offers setProperty, which the
// XPath queries need.
constexpr IID kXmlDomDocument2 = {
    0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

// Releases a COM object at the end of the scope.
template <typename T>
class Com {
 public:
  Com() = default;
  // A copy would own the same reference a second time, and the object would be released once too
  // often.
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (object_) object_->Release();
  }
  T* operator->() const { return object_; }
  T* get() const { return object_; }
  // Takes the reference a COM call hands over, already counted. A pointer held before is
  // overwritten without a Release, so fill each holder only once.
  T** Out() { return &object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

// Owns a BSTR, allocated from a text or filled through Out(). SysFreeString accepts null, so a
// holder that was never filled needs no check.
class Bstr {
 public:
  explicit Bstr(const wchar_t* text) : text_(::SysAllocString(text)) {}
  Bstr() = default;
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { ::SysFreeString(text_); }
  BSTR get() const { return text_; }
  BSTR* Out() { return &text_; }

 private:
  BSTR text_ = nullptr;
};

std::string Utf8(const wchar_t* text) {
  if (text == nullptr || *text == L'\0') return {};
  // The length -1 makes the count include the NUL: a text of one "é" gives 3, and pop_back leaves
  // its 2 bytes.
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  result.pop_back();  // the final NUL
  return result;
}

// Gives "<missing>" unless exactly one node matches, so an absent element and a doubled one both
// show up in a test, while an empty element gives an empty string.
std::string NodeText(IXMLDOMDocument2* document, const wchar_t* expression) {
  Com<IXMLDOMNodeList> found;
  const Bstr query(expression);
  long count = 0;
  if (FAILED(document->selectNodes(query.get(), found.Out())) || !found ||
      FAILED(found->get_length(&count)) || count != 1) {
    return "<missing>";
  }
  Com<IXMLDOMNode> node;
  Bstr text;
  if (FAILED(found->get_item(0, node.Out())) || FAILED(node->get_text(text.Out())))
    return "<missing>";
  return Utf8(text.get());
}

void SetProperty(IXMLDOMDocument2* document, const wchar_t* name, const wchar_t* value) {
  const Bstr property(name);
  VARIANT variant;
  ::VariantInit(&variant);
  variant.vt = VT_BSTR;
  // The variant owns this string until VariantClear frees it.
  variant.bstrVal = ::SysAllocString(value);
  document->setProperty(property.get(), variant);
  ::VariantClear(&variant);
}

// The document's bytes as the stream MSXML reads them from, so that it decodes them itself.
bool Load(IXMLDOMDocument2* document, const std::string& bytes) {
  Com<IStream> stream;
  if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, stream.Out()))) return false;
  ULONG written = 0;
  stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
  LARGE_INTEGER start{};
  // Writing leaves the position at the end, where the parser would find nothing to read.
  stream->Seek(start, STREAM_SEEK_SET, nullptr);
  VARIANT source;
  ::VariantInit(&source);
  source.vt = VT_UNKNOWN;
  // The variant only borrows the pointer. The stream's holder releases it, so source must not be
  // passed to VariantClear.
  source.punkVal = reinterpret_cast<IUnknown*>(stream.get());
  VARIANT_BOOL loaded = VARIANT_FALSE;
  // For a document that does not parse, load returns S_FALSE, which SUCCEEDED lets through; the
  // flag has to be checked as well.
  return SUCCEEDED(document->load(source, &loaded)) && loaded == VARIANT_TRUE;
}

}  // namespace

ParsedKml ParseKml(const std::string& document) {
  ParsedKml result;
  const HRESULT initialized = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    // The inner block ends the life of every COM object before CoUninitialize runs.
    Com<IXMLDOMDocument2> parsed;
    if (FAILED(::CoCreateInstance(kDomDocument30, nullptr, CLSCTX_INPROC_SERVER, kXmlDomDocument2,
                                  reinterpret_cast<void**>(parsed.Out())))) {
      result.error = "MSXML is not available";
    } else {
      // Makes load return only when the document is complete, so the queries never meet a
      // half-read one.
      parsed->put_async(VARIANT_FALSE);
      parsed->put_validateOnParse(VARIANT_FALSE);
      parsed->put_resolveExternals(VARIANT_FALSE);
      parsed->put_preserveWhiteSpace(VARIANT_TRUE);
      if (!Load(parsed.get(), document)) {
        Com<IXMLDOMParseError> error;
        Bstr reason;
        if (SUCCEEDED(parsed->get_parseError(error.Out())) && error)
          error->get_reason(reason.Out());
        result.error = reason.get() ? Utf8(reason.get()) : "unknown parse error";
      } else {
        result.well_formed = true;
        // MSXML 3 starts with its older XSL pattern language, so XPath has to be chosen before the
        // first query.
        SetProperty(parsed.get(), L"SelectionLanguage", L"XPath");
        // In XPath a name without a prefix matches only elements in no namespace, hence the prefix
        // k in each query.
        SetProperty(parsed.get(), L"SelectionNamespaces",
                    L"xmlns:k='http://earth.google.com/kml/2.0'");
        result.folder_name = NodeText(parsed.get(), L"/k:kml/k:Folder/k:name");
        result.placemark_name = NodeText(parsed.get(), L"/k:kml/k:Folder/k:Placemark/k:name");
        result.description = NodeText(parsed.get(), L"//k:Placemark/k:description");
        result.width = NodeText(parsed.get(), L"//k:LineStyle/k:width");
        result.coordinates = NodeText(parsed.get(), L"//k:LineString/k:coordinates");
      }
    }
  }
  // S_FALSE, given when the thread was already initialised, is a success too and needs its own
  // CoUninitialize; a failed call must not be balanced.
  if (SUCCEEDED(initialized)) ::CoUninitialize();
  return result;
}

}  // namespace routemill::testing
