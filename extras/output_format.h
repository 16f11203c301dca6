#pragma once
// The converter's output formats, one table of them (output_formats.cpp): a row per format with
// the name it is chosen by, the extension of its files, what it can hold, and its writer. The
// option parser, the output naming and the checks of the options all read it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/track_reader.h"

namespace routemill {

struct TFormatJob;

// What a format can hold beyond the line itself.
struct TFormatSupport {
  bool Times = false;        // the time of every point
  bool Segments = false;     // a line in several pieces
  bool SpeedColors = false;  // pieces coloured by speed class
};

// Writes the track of job as a document of the format into job.Settings.OutputFile, which is
// replaced only when the document is complete; returns the counts of the points written. Raises
// the file errors of reading and saving.
using TFormatWriter = TTrackLineCounts (*)(TFormatJob& job);

// How the documents of several tracks make one (--merge, merged_document.h): the first
// document up to and with HeadEnd, then every document's body between its HeadEnd and its Tail,
// the bodies joined by Separator, then the Tail.
struct TDocumentSplice {
  std::string_view HeadEnd;
  std::string_view Tail;
  std::string_view Separator;
};

struct TOutputFormat {
  std::string_view Name;       // as typed after --format: "gpx"
  std::string_view Label;      // in messages: "GPX"
  std::string_view Extension;  // of its files: ".gpx"
  TFormatSupport Supports;
  TFormatWriter Write = nullptr;
  TDocumentSplice Splice = {};
  // The format of the document that a zip archive of this format holds ("kml" in KMZ); empty for
  // a format that is that document itself.
  std::string_view Packs = {};
};

// Every format, the default one first: KML, the document of the window.
std::span<const TOutputFormat> OutputFormats();
const TOutputFormat& DefaultOutputFormat();

// The format of that name, or nullptr when there is none.
const TOutputFormat* OutputFormatNamed(std::string_view name);

// The texts as a list of alternatives: "a", "a or b", "a, b or c".
std::string AlternativesText(const std::vector<std::string>& texts);

}  // namespace routemill
