#pragma once
// The writers of the formats that need libraries of their own: KMZ (libzip) and GPX (libxml2).
// On Linux they lie in a module, routemill-formats.so, that the converter loads when the first
// track is written in one of them: a conversion to KML loads neither library, nor the ICU,
// compression and crypto libraries they load in turn. The module uses the program's own layers
// (extras, convert, platform), which the converter exports to it. On Windows, and in a test
// program that links the writers, they are part of the program.
#include <memory>
#include <string>

#include "convert/document_output.h"
#include "extras/format_job.h"
#include "extras/output_format.h"
#include "platform/errors.h"

namespace routemill {

// A document that takes its bytes and is put in place at Commit, or never if Commit is not
// called.
class TCommittedOutput : public TDocumentOutput {
 public:
  virtual void Commit() = 0;
};

// The module's writers (TFormatWriter): their rows in the table of formats reach them through
// WriteWithModule. OpenKmz opens a KMZ archive at path for a KML document written into it
// (--merge); it raises EFCreateError naming the path.
struct TModuleWriters {
  TFormatWriter Kmz = nullptr;
  TFormatWriter Gpx = nullptr;
  std::unique_ptr<TCommittedOutput> (*OpenKmz)(const std::string& path) = nullptr;
};

// The module's entry, looked up by this name.
using TModuleWritersEntry = const TModuleWriters* (*)();
inline constexpr const char* kModuleWritersName = "RoutemillModuleWriters";
inline constexpr const char* kFormatsModuleName = "routemill-formats.so";

// The module cannot be loaded; the message names its file and the reason.
class EFormatsModuleError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// The module's writers, loaded on the first call from any thread: the writers linked into the
// program, else those of the module beside the program (a build tree) or in the program's
// library folder (<prefix>/lib/.../routemill/ for <prefix>/bin/routemill-convert). When the
// module cannot be loaded, raises EFormatsModuleError on every call, its message naming format
// (the one a track asks for), the module's file and the reason.
const TModuleWriters& ModuleWriters(const TOutputFormat& format);

// The writer of a row whose format lies in the module: loads it, then writes with its Writer.
// A module that cannot be loaded fails this track only, with the format's name in the message.
template <TFormatWriter TModuleWriters::*Writer>
TTrackLineCounts WriteWithModule(TFormatJob& job) {
  return (ModuleWriters(*job.Options.Format).*Writer)(job);
}

}  // namespace routemill
