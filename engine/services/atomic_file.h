// Replacing a file so that a crash or power loss at any moment leaves either the old contents or
// the new ones, never a mix: write a temporary file beside it, fsync, rename over, fsync the folder.
//
// The temporary file has a name of its own for each write and is created exclusively, so two
// writers never share one, and a name planted in advance (a symbolic link among them) is never
// opened: its target cannot be overwritten.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What a write may replace at the file's path. The rename replaces the entry itself and never
// writes through it, but an entry that is no file of ours (a device node, a FIFO) is lost to it.
enum class ReplacePolicy {
    AnyEntry,        // the program's own file in its own folder: a link there is replaced, not followed
    RegularFileOnly, // a path someone gave: a regular file or nothing; anything else is refused
};

// Creates the parent folders as needed. On failure returns false with the reason in `error`; the
// old file is untouched and the temporary file removed (none is made beside an entry the policy
// refuses).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error,
                         ReplacePolicy policy = ReplacePolicy::AnyEntry);

// Removes the temporary files that writes of `file` left behind when their process died mid-write.
// Only for a caller that knows no other process is writing `file` now (it holds the folder's lock).
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

} // namespace engine
