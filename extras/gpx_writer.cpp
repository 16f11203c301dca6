/*
 * Streams a track as GPX through libxml2, which pushes its bytes into a callback that forwards
 * them to the document output. The constructor opens gpx and trk and leaves them open, segments
 * and points nest inside them, and Finish closes what is still open and hands on the rest. Results
 * of the writing calls go through Check, where an exception caught inside the callback comes out
 * again.
 */
#include "extras/gpx_writer.h"

#include <libxml/xmlwriter.h>

#include <exception>
#include <string>
#include <string_view>

#include "convert/kml_text.h"
#include "extras/track_date.h"
#include "platform/errors.h"

namespace routemill {
namespace {

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
const xmlChar* Xml(const std::string& text) { return Xml(text.c_str()); }

}  // namespace

struct TGpxWriter::TState {
  explicit TState(TDocumentOutput& out) : pieces(out) {}
  // Freeing the writer can still push buffered bytes through Write, which uses pieces and failure.
  // The destructor's body runs before the members are destroyed, so both still exist then.
  ~TState() { xmlFreeTextWriter(writer); }

  // libxml2 hands its output here; an error of the output waits until libxml2 has returned.
  // libxml2 is told that the bytes went, or it would print an error line of its own besides ours.
  static int Write(void* context, const char* bytes, int length) {
    TState& state = *static_cast<TState*>(context);
    // After the first failure later bytes are dropped, so the output gets no more writes and the
    // first exception is the one kept.
    if (state.failure) return length;
    try {
      state.pieces.Write(std::string_view(bytes, static_cast<std::size_t>(length)));
    } catch (...) {
      state.failure = std::current_exception();
    }
    return length;
  }

  // The stored exception comes first because Write reports success even after a failure, so result
  // alone would not show it. As libxml2 buffers, it may surface at a later call than the one whose
  // bytes failed.
  void Check(int result) const {
    if (failure) std::rethrow_exception(failure);
    if (result >= 0) return;
    throw EPlatformError("Das GPX-Dokument kann nicht geschrieben werden.");
  }

  void WriteElement(const char* name, const std::string& text) const {
    Check(xmlTextWriterWriteElement(writer, Xml(name), Xml(text)));
  }

  TDocumentPieces pieces;
  std::exception_ptr failure;
  xmlTextWriterPtr writer = nullptr;
  bool times = false;
  bool heights = false;
  std::string value;  // a text of a point, ended by a NUL for libxml2
};

TGpxWriter::TGpxWriter(const TConversionSettings& settings, bool times, TDocumentOutput& out)
    : state_(std::make_unique<TState>(out)) {
  TState& state = *state_;
  state.times = times;
  state.heights = HeightModeOf(settings) != THeightMode::hmClamped;
  // The state lives on the heap behind state_, so the address given to libxml2 stays valid as long
  // as the writer does.
  xmlOutputBufferPtr buffer = xmlOutputBufferCreateIO(&TState::Write, nullptr, &state, nullptr);
  state.writer = buffer ? xmlNewTextWriter(buffer) : nullptr;
  if (!state.writer) {
    xmlOutputBufferClose(buffer);
    state.Check(-1);
  }
  state.Check(xmlTextWriterSetIndent(state.writer, 1));
  state.Check(xmlTextWriterStartDocument(state.writer, "1.0", "UTF-8", nullptr));
  state.Check(xmlTextWriterStartElement(state.writer, Xml("gpx")));
  state.Check(xmlTextWriterWriteAttribute(state.writer, Xml("version"), Xml("1.1")));
  state.Check(xmlTextWriterWriteAttribute(state.writer, Xml("creator"), Xml("Routemill")));
  state.Check(xmlTextWriterWriteAttribute(state.writer, Xml("xmlns"),
                                          Xml("http://www.topografix.com/GPX/1/1")));
  state.Check(xmlTextWriterStartElement(state.writer, Xml("metadata")));
  state.WriteElement("name", DocumentText(settings.FolderName));
  state.Check(xmlTextWriterEndElement(state.writer));
  state.Check(xmlTextWriterStartElement(state.writer, Xml("trk")));
  state.WriteElement("name", DocumentText(settings.PlacemarkName));
  state.WriteElement("desc", DocumentText(settings.Description));
}

TGpxWriter::~TGpxWriter() = default;

void TGpxWriter::BeginSegment(int) {
  state_->Check(xmlTextWriterStartElement(state_->writer, Xml("trkseg")));
}

void TGpxWriter::AddPoint(const TTrackPoint& point, std::int64_t seconds) {
  TState& state = *state_;
  state.Check(xmlTextWriterStartElement(state.writer, Xml("trkpt")));
  state.value = point.Latitude;
  state.Check(xmlTextWriterWriteAttribute(state.writer, Xml("lat"), Xml(state.value)));
  state.value = point.Longitude;
  state.Check(xmlTextWriterWriteAttribute(state.writer, Xml("lon"), Xml(state.value)));
  if (state.heights) {
    state.value = point.Height;
    state.WriteElement("ele", state.value);
  }
  // The GPX 1.1 schema fixes the order within a trkpt: ele before time.
  if (state.times) state.WriteElement("time", UtcTimeText(seconds));
  state.Check(xmlTextWriterEndElement(state.writer));
}

void TGpxWriter::EndSegment() { state_->Check(xmlTextWriterEndElement(state_->writer)); }

void TGpxWriter::Finish() {
  // The order matters: closing trk and gpx produces the last bytes, the flush moves them from
  // libxml2's buffer into pieces, and only then can HandOn pass on the whole tail.
  state_->Check(xmlTextWriterEndDocument(state_->writer));
  state_->Check(xmlTextWriterFlush(state_->writer));
  state_->pieces.HandOn();
}

}  // namespace routemill
