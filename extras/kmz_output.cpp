#include "extras/kmz_output.h"

#include <zip.h>

#include <cstdio>
#include <exception>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace routemill {
namespace {

// The archive libzip writes: a scratch file that starts empty and takes writes anywhere, with
// the error of the last command that failed.
struct TArchiveScratch {
  TScratchFile file;
  zip_error_t error;
  std::exception_ptr failure;

  TArchiveScratch() { zip_error_init(&error); }
  ~TArchiveScratch() { zip_error_fini(&error); }

  zip_int64_t Failed(int zip_code, std::exception_ptr cause = nullptr) {
    zip_error_set(&error, zip_code, 0);
    failure = cause;
    return -1;
  }
};

zip_int64_t SeekWrite(TArchiveScratch& archive, void* data, zip_uint64_t length) {
  const zip_int64_t position = zip_source_seek_compute_offset(
      archive.file.Position(), archive.file.Size(), data, length, &archive.error);
  if (position < 0) return -1;
  archive.file.SeekTo(static_cast<std::uint64_t>(position));
  return 0;
}

// libzip's commands to the scratch archive.
zip_int64_t ArchiveCommand(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  TArchiveScratch& archive = *static_cast<TArchiveScratch*>(state);
  try {
    switch (command) {
      case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
      case ZIP_SOURCE_STAT: {
        auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &archive.error);
        if (stat == nullptr) return -1;
        zip_stat_init(stat);
        stat->size = 0;  // a new archive
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&archive.error, data, length);
      case ZIP_SOURCE_BEGIN_WRITE:
        archive.file.Clear();
        return 0;
      case ZIP_SOURCE_WRITE:
        archive.file.Write(std::string_view(static_cast<const char*>(data), length));
        return static_cast<zip_int64_t>(length);
      case ZIP_SOURCE_SEEK_WRITE:
        return SeekWrite(archive, data, length);
      case ZIP_SOURCE_TELL_WRITE:
        return static_cast<zip_int64_t>(archive.file.Position());
      case ZIP_SOURCE_SEEK:
        return zip_source_seek_compute_offset(0, 0, data, length, &archive.error) < 0 ? -1 : 0;
      case ZIP_SOURCE_OPEN:
      case ZIP_SOURCE_READ:  // nothing to read from the empty archive
      case ZIP_SOURCE_TELL:
      case ZIP_SOURCE_CLOSE:
      case ZIP_SOURCE_COMMIT_WRITE:
      case ZIP_SOURCE_ROLLBACK_WRITE:
      case ZIP_SOURCE_REMOVE:
      case ZIP_SOURCE_FREE:
        return 0;
      default:
        return archive.Failed(ZIP_ER_OPNOTSUPP);
    }
  } catch (...) {
    return archive.Failed(ZIP_ER_WRITE, std::current_exception());
  }
}

[[noreturn]] void RaiseArchiveError(const std::string& path, const zip_error_t* error) {
  zip_error_t copy;
  zip_error_init(&copy);
  zip_error_set(&copy, zip_error_code_zip(error), zip_error_code_system(error));
  if (zip_error_system_type(&copy) == ZIP_ET_SYS)
    RaiseCreateError(path, TFileOperation::kWrite, zip_error_code_system(&copy));
  const std::string reason = zip_error_strerror(&copy);
  zip_error_fini(&copy);
  RaiseCreateErrorWithReason(path, TFileOperation::kWrite, reason);
}

// A new archive open in libzip, written into the scratch archive at Close; discarded unless
// closed.
class TZipArchive {
 public:
  TZipArchive(TArchiveScratch& scratch, const std::string& path) : scratch_(scratch), path_(path) {
    zip_error_t error;
    zip_error_init(&error);
    const TErrorScope scope{&error};
    zip_source_t* source = zip_source_function_create(&ArchiveCommand, &scratch, &error);
    if (source != nullptr) zip_ = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    if (zip_ == nullptr) {
      zip_source_free(source);
      RaiseArchiveError(path_, &error);
    }
  }
  TZipArchive(const TZipArchive&) = delete;
  TZipArchive& operator=(const TZipArchive&) = delete;
  ~TZipArchive() {
    if (zip_ != nullptr) zip_discard(zip_);
  }

  // Adds the document's bytes as doc.kml, deflated at zlib's usual level (libzip's own default,
  // the best compression, takes several times as long for a few per cent).
  void AddDocument(TScratchFile& document) {
    const auto size = static_cast<zip_int64_t>(document.Size());
    std::FILE* bytes = document.Release();
    zip_source_t* entry = zip_source_filep_create(bytes, 0, size, nullptr);
    if (entry == nullptr) {
      std::fclose(bytes);  // taken over only by a source that was made
      RaiseArchiveError(path_, zip_get_error(zip_));
    }
    const zip_int64_t index = zip_file_add(zip_, "doc.kml", entry, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(entry);
      Raise();
    }
    if (zip_set_file_compression(zip_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6) < 0)
      Raise();
  }

  void Close() {
    if (zip_close(zip_) < 0) Raise();
    zip_ = nullptr;
  }

 private:
  struct TErrorScope {
    zip_error_t* error;
    ~TErrorScope() { zip_error_fini(error); }
  };

  // The error of the scratch archive when it failed, else libzip's.
  [[noreturn]] void Raise() const {
    if (scratch_.failure) std::rethrow_exception(scratch_.failure);
    RaiseArchiveError(path_, zip_get_error(zip_));
  }

  TArchiveScratch& scratch_;
  const std::string& path_;
  zip_t* zip_ = nullptr;
};

}  // namespace

TKmzFile::TKmzFile(const std::string& path) : path_(path), target_(path) {}

void TKmzFile::Commit() {
  TArchiveScratch scratch;
  TZipArchive archive(scratch, path_);
  archive.AddDocument(document_);
  archive.Close();
  scratch.file.CopyTo(target_);
  target_.Commit();
}

}  // namespace routemill
