#pragma once
// How a document's writer spells a point as one line, so that the matching threads of a stream
// can make the lines of their blocks without knowing the document's syntax.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "convert/track_reader.h"

namespace routemill {

// A line of a point: its longitude, latitude and height in the format's order, each text of the
// format before, between and after them (four texts of at most 16 bytes each).
class TPointLineFormat {
 public:
  enum class TField : std::uint8_t { kLongitude, kLatitude, kHeight };
  using TOrder = std::array<TField, 3>;

  // texts[0] before the first field, texts[1] and texts[2] between the fields, texts[3] after the
  // last. A text longer than 16 bytes is a programming error (it is cut).
  constexpr TPointLineFormat(TOrder order, std::array<std::string_view, 4> texts)
      : order_(order),
        natural_order_(order == TOrder{TField::kLongitude, TField::kLatitude, TField::kHeight}) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts_[i].Size = static_cast<std::uint8_t>(texts[i].size() < 16 ? texts[i].size() : 16);
      for (std::size_t b = 0; b < texts_[i].Size; ++b) texts_[i].Bytes[b] = texts[i][b];
    }
  }

  // The bytes of the line of a point whose three texts take field_bytes.
  std::size_t LineBytes(std::size_t field_bytes) const {
    return field_bytes + texts_[0].Size + texts_[1].Size + texts_[2].Size + texts_[3].Size;
  }
  std::size_t LineBytes(const TTrackPoint& point) const {
    return LineBytes(point.Longitude.size() + point.Latitude.size() + point.Height.size());
  }

  // Puts the line at at, which has room for LineBytes, and returns its end.
  char* Put(char* at, std::string_view longitude, std::string_view latitude,
            std::string_view height) const {
    const std::array<std::string_view, 3> fields = {longitude, latitude, height};
    for (std::size_t i = 0; i < 3; ++i) {
      at = PutText(at, texts_[i]);
      at = PutField(at, fields[static_cast<std::size_t>(order_[i])]);
    }
    return PutText(at, texts_[3]);
  }
  char* Put(char* at, const TTrackPoint& point) const {
    return Put(at, point.Longitude, point.Latitude, point.Height);
  }

  // The same for fields of at most 16 bytes, 16 of which may be read from each, where 16 bytes
  // more than the line may be written: each piece is copied as one word of 16 bytes. Inline: it
  // runs once a point.
  char* PutShort(char* at, std::string_view longitude, std::string_view latitude,
                 std::string_view height) const {
    if (natural_order_) return PutShortInOrder(at, longitude, latitude, height);
    const std::array<std::string_view, 3> fields = {longitude, latitude, height};
    return PutShortInOrder(at, fields[static_cast<std::size_t>(order_[0])],
                           fields[static_cast<std::size_t>(order_[1])],
                           fields[static_cast<std::size_t>(order_[2])]);
  }

 private:
  struct TText {
    char Bytes[16] = {};
    std::uint8_t Size = 0;
  };

  // The fields as they are to follow each other, without looking up the order for each.
  char* PutShortInOrder(char* at, std::string_view first, std::string_view second,
                        std::string_view third) const {
    at = PutShortPiece(at, texts_[0].Bytes, texts_[0].Size);
    at = PutShortPiece(at, first.data(), first.size());
    at = PutShortPiece(at, texts_[1].Bytes, texts_[1].Size);
    at = PutShortPiece(at, second.data(), second.size());
    at = PutShortPiece(at, texts_[2].Bytes, texts_[2].Size);
    at = PutShortPiece(at, third.data(), third.size());
    return PutShortPiece(at, texts_[3].Bytes, texts_[3].Size);
  }
  static char* PutShortPiece(char* at, const char* from, std::size_t size) {
    std::memcpy(at, from, 16);
    return at + size;
  }
  static char* PutText(char* at, const TText& text) {
    std::memcpy(at, text.Bytes, text.Size);
    return at + text.Size;
  }
  // A field's text is a few bytes: copied in two overlapping words, without a library call.
  static char* PutField(char* at, std::string_view text) {
    const char* const from = text.data();
    const std::size_t size = text.size();
    if (size >= 8 && size <= 16) {
      std::memcpy(at, from, 8);
      std::memcpy(at + size - 8, from + size - 8, 8);
    } else if (size >= 4 && size < 8) {
      std::memcpy(at, from, 4);
      std::memcpy(at + size - 4, from + size - 4, 4);
    } else {
      std::memcpy(at, from, size);
    }
    return at + size;
  }

  TOrder order_;
  bool natural_order_;
  std::array<TText, 4> texts_{};
};

}  // namespace routemill
