/*
 * Copies a window's client area from the screen and writes it as a PNG file without an image
 * library. SaveClientArea reads the pixels through a 32-bit bitmap and turns them into RGB rows.
 * Stored wraps the rows as a zlib stream without compressing them, and PutChunk adds the length
 * and checksum that each part of the file needs. The whole file is built in memory before it is
 * opened for writing.
 */
#include "png_file.h"

#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace routemill::testing {
namespace {

// The value is inverted on entry and on return, so passing an earlier result continues the sum
// over further bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0) {
  crc = ~crc;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    // Subtracting the low bit from 0 gives a mask of all ones or all zeros, which applies the
    // polynomial only when a 1 is shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Both sums stay below 65521 and so fit in 16 bits each. For the single byte "a" (97) both are 98,
// giving 0x00620062.
std::uint32_t Adler32(std::string_view bytes) {
  std::uint32_t a = 1, b = 0;
  for (const char byte : bytes) {
    a = (a + static_cast<std::uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  // Highest byte first: 258 is written as 00 00 01 02.
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  // The length counts the data alone, while the checksum also covers the type.
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + std::string(data);
  out += body;
  PutBigEndian(out, Crc32(body));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string Stored(std::string_view raw) {
  std::string out = "\x78\x01";
  std::size_t at = 0;
  // Runs at least once, so empty input still gets its final block. The length field has 16 bits:
  // 100000 bytes become a block of 65535 marked 0 and a last one of 34465 marked 1.
  do {
    const std::size_t size = std::min<std::size_t>(raw.size() - at, 65535);
    out += static_cast<char>(at + size == raw.size() ? 1 : 0);
    out += static_cast<char>(size & 0xFF);
    out += static_cast<char>(size >> 8);
    // The length is repeated with its bits inverted, as the format demands.
    out += static_cast<char>(~size & 0xFF);
    out += static_cast<char>((~size >> 8) & 0xFF);
    out.append(raw.substr(at, size));
    at += size;
  } while (at < raw.size());
  PutBigEndian(out, Adler32(raw));
  return out;
}

}  // namespace

bool SaveClientArea(HWND window, const std::string& path) {
  // Paints the window and its children before returning, so the copy below does not pick up stale
  // pixels.
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT client;
  GetClientRect(window, &client);
  const int width = client.right;
  const int height = client.bottom;
  if (width <= 0 || height <= 0) return false;

  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;  // top row first
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP picture = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, picture);
  const bool copied = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY) != FALSE;
  // GDI may still hold the copy in its batch; it has to be finished before the bitmap's memory is
  // read directly.
  GdiFlush();

  std::string raw;
  // One filter byte and three colour bytes per pixel in each row: 329 by 441 pixels need 441 * 988
  // = 435708 bytes.
  raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int y = 0; y < height; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];  // 0xRRGGBB
      raw += static_cast<char>(pixel >> 16);
      raw += static_cast<char>(pixel >> 8);
      raw += static_cast<char>(pixel);
    }
  }
  // A bitmap cannot be deleted while it is selected, so the old one goes back first. A failed copy
  // is reported only after everything is released.
  SelectObject(memory, old);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  if (!copied) return false;

  std::string png = "\x89PNG\r\n\x1A\n";
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(width));
  PutBigEndian(header, static_cast<std::uint32_t>(height));
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  header +=
      std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Stored(raw));
  PutChunk(png, "IEND", {});
  // Binary mode, or Windows would write each 0x0A byte as two bytes and ruin the file.
  std::ofstream file(path, std::ios::binary);
  file.write(png.data(), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}

}  // namespace routemill::testing
