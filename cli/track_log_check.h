#pragma once
// Whether a file is a GoPal track log at all, before it is converted.
#include <string>

namespace routemill {

// Whether the file is empty or one of its lines is a track record (kTrackRecordPattern). Reads up
// to the first record only. Raises the file errors of reading (EFOpenError).
bool IsEmptyOrHoldsATrackRecord(const std::string& path);

}  // namespace routemill
