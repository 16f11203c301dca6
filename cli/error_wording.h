#pragma once
// The converter's English wording of the file layer's errors, with the system's own reason in the
// user's language: "cannot create 'out/a.kml': No such file or directory". The window words the
// same errors in German (their messages).
#include <string>

#include "platform/errors.h"

namespace routemill {

// "cannot <what was done> '<path>': <reason>", the path as the program named it and quoted by
// QuotedNameInQuotes (cli/quoted_name.h), "a temporary file" for one without a name. The reason
// is the system's text for the error code (SystemReason), else the library's. An error that
// tells neither is given by its message.
std::string FileErrorWording(const EFileError& error);

}  // namespace routemill
