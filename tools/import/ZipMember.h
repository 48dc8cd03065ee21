// One file of a zip archive held in memory (Firefox's omni.ja), read with zlib's minizip.
#pragma once
#include <cstdint>
#include <string>

namespace qs::importer {

// The member's bytes; false, with a one-line reason, when the archive cannot be read, holds no
// such member, or the member is larger than limit bytes (checked against the size the
// archive declares before anything is inflated, and again while inflating).
bool ReadZipMember(const std::string& archive, const std::string& member, std::uint64_t limit, std::string& bytes,
                   std::string& error);

}  // namespace qs::importer
