/*
 * Compares the previous positions of two selectors and moves such a position into strings the
 * selector owns. Afterwards its views no longer depend on the text the lines came from, so that
 * text may go away while selection continues.
 */
#include "convert/track_selection.h"

namespace routemill {

using selection_text::SameText;

bool TTrackPointSelector::SamePreviousPosition(const TTrackPointSelector& other) const {
  return knows_previous_ == other.knows_previous_ &&
         SameText(previous_longitude_, other.previous_longitude_) &&
         SameText(previous_latitude_, other.previous_latitude_) &&
         SameText(previous_height_, other.previous_height_);
}

namespace {

void Keep(std::string_view& view, std::string& storage, std::string_view from) {
  // The constant is recognised by its address, not its text, and the view keeps pointing at it
  // without a copy.
  if (from.data() == selection_text::kClampedHeight.data()) {
    view = selection_text::kClampedHeight;
    return;
  }
  // A view that already lies at the start of storage, as when the position is kept twice in a row,
  // needs no copy. The view is set last because assign may move the characters.
  if (from.data() != storage.data()) storage.assign(from);
  view = storage;
}

}  // namespace

void TTrackPointSelector::KeepPreviousPosition() {
  Keep(previous_longitude_, kept_longitude_, previous_longitude_);
  Keep(previous_latitude_, kept_latitude_, previous_latitude_);
  Keep(previous_height_, kept_height_, previous_height_);
}

void TTrackPointSelector::TakePreviousPosition(const TTrackPointSelector& other) {
  knows_previous_ = other.knows_previous_;
  Keep(previous_longitude_, kept_longitude_, other.previous_longitude_);
  Keep(previous_latitude_, kept_latitude_, other.previous_latitude_);
  Keep(previous_height_, kept_height_, other.previous_height_);
}

}  // namespace routemill
