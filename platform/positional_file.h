#pragma once
// Reading a file at any offset, from several threads at once: each block of a track read by the
// thread that matches it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace routemill {

// Bytes read at an offset; the calls may come from several threads at once.
class TPositionalReader {
 public:
  virtual ~TPositionalReader() = default;
  // Fills buffer with the bytes at offset and after; fewer than size only at the end of the file,
  // 0 from there on. Raises EFOpenError when the file cannot be read.
  virtual std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) = 0;
  // The size the file had when it was opened (it may grow while it is read).
  virtual std::uint64_t SizeWhenOpened() const = 0;
};

// A regular file open for reading at any offset (pread on POSIX, a read at an OVERLAPPED offset
// on Windows). Other programs may read it meanwhile. Opening raises EFOpenError as ReadWholeFile
// does, also for what is no regular file (a pipe may never end).
class TPositionalFile final : public TPositionalReader {
 public:
  explicit TPositionalFile(const std::string& path);
  ~TPositionalFile() override;
  TPositionalFile(const TPositionalFile&) = delete;
  TPositionalFile& operator=(const TPositionalFile&) = delete;

  std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size) override;
  std::uint64_t SizeWhenOpened() const override { return size_; }

 private:
  std::string path_;
  std::intptr_t handle_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace routemill
