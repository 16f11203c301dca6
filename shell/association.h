#pragma once
// The .trk file-type association: registration, removal and detection.
#include <functional>
#include <string>

namespace routemill {

// Button codes of the Yes/No question.
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Shows the question box (text, caption) and returns the pressed button's code.
using UserQuestion = std::function<int(const std::string& text, const std::string& caption)>;

// Writes the four values; asks whether double-click converts automatically. A key that cannot
// be opened with full access ends it silently; a value that cannot be written raises
// ERegistryException. When the desktop's association cannot be installed afterwards, the keys
// are deleted again and its error is raised.
void RegisterTrackAssociation(const std::string& executable_path, const UserQuestion& ask);

// Removes .trk and the type's key with everything below them, and then the desktop's association
// unless .trk is still there; failures are silent, except a type name that is not a string,
// which raises ERegistryException. A .trk that cannot be opened with full access has no type name.
void RemoveTrackAssociation();

// True when .trk names "TrackingFile" (exactly). Writes nothing. May raise ERegistryException.
bool TrackAssociationInPlace();

}  // namespace routemill
