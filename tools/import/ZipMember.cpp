// minizip reads through a table of file functions; these serve it the archive's bytes from
// memory, so that a path in any encoding, on either system, is opened by the caller alone.
#include "tools/import/ZipMember.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>

namespace qs::importer {

namespace {

// The stream minizip hands back to each callback: a pointer to the caller's archive bytes, which
// must outlive the reading, and the offset of the next byte to read.
struct MemoryFile {
    const std::string* bytes;
    ZPOS64_T position = 0;
};

// The opaque pointer is the MemoryFile itself, so every later callback gets that one object as its
// stream; the name and mode are ignored.
voidpf ZCALLBACK Open(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK Read(voidpf, voidpf stream, void* buffer, uLong size) {
    MemoryFile& file = *static_cast<MemoryFile*>(stream);
    // These are the bytes left after the position, or zero when the position lies past the end.
    // With 100 bytes, position 90 and 16 asked for, 10 are copied and the position becomes 100.
    const ZPOS64_T available = file.bytes->size() - std::min<ZPOS64_T>(file.position, file.bytes->size());
    const uLong count = static_cast<uLong>(std::min<ZPOS64_T>(size, available));
    std::memcpy(buffer, file.bytes->data() + file.position, count);
    file.position += count;
    return count;
}

// Nothing is ever written, and a count of zero tells minizip that no byte went out.
uLong ZCALLBACK Write(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) { return static_cast<MemoryFile*>(stream)->position; }

long ZCALLBACK Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    MemoryFile& file = *static_cast<MemoryFile*>(stream);
    ZPOS64_T base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = file.position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END) base = file.bytes->size();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET) return -1;
    // A target past the last byte is refused, and seeking exactly to the end is allowed. The check
    // subtracts from the size rather than adding to base, so a huge offset cannot wrap around.
    if (offset > file.bytes->size() - std::min<ZPOS64_T>(base, file.bytes->size())) return -1;
    file.position = base + offset;
    return 0;
}

// Reading from memory holds nothing to release and has no pending error to report.
int ZCALLBACK Close(voidpf, voidpf) { return 0; }
int ZCALLBACK Error(voidpf, voidpf) { return 0; }

}  // namespace

bool ReadZipMember(const std::string& archive, const std::string& member, std::uint64_t limit, std::string& bytes,
                   std::string& error) {
    MemoryFile file{&archive};
    zlib_filefunc64_def functions{};
    functions.zopen64_file = Open;
    functions.zread_file = Read;
    functions.zwrite_file = Write;
    functions.ztell64_file = Tell;
    functions.zseek64_file = Seek;
    functions.zclose_file = Close;
    functions.zerror_file = Error;
    functions.opaque = &file;
    // The empty name never reaches a file system, because Open returns the MemoryFile whatever
    // name it is given.
    unzFile zip = unzOpen2_64("", &functions);
    if (!zip) {
        error = "not a zip archive, or a damaged one";
        return false;
    }
    struct Closer {
        unzFile zip;
        ~Closer() { unzClose(zip); }
    } closer{zip};
    // The 1 asks minizip for a case-sensitive match of the member's name.
    if (unzLocateFile(zip, member.c_str(), 1) != UNZ_OK) {
        error = "the archive holds no " + member;
        return false;
    }
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        error = "the archive's entry for " + member + " is damaged";
        return false;
    }
    // The declared size is checked before the buffer is sized from it, so an entry's header cannot
    // make the reader allocate beyond limit.
    if (info.uncompressed_size > limit) {
        error = "its " + member + " declares " + std::to_string(info.uncompressed_size) + " bytes, more than the " +
                std::to_string(limit) + " this importer reads";
        return false;
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) {
        error = "its " + member + " cannot be opened (an encryption or a compression this importer does not read)";
        return false;
    }
    bytes.assign(static_cast<std::size_t>(info.uncompressed_size), '\0');
    std::size_t filled = 0;
    for (;;) {
        char chunk[16384];
        const int read = unzReadCurrentFile(zip, chunk, sizeof chunk);
        if (read < 0) {
            unzCloseCurrentFile(zip);
            error = "its " + member + " does not inflate (damaged)";
            return false;
        }
        if (read == 0) break;
        // An archive whose entry understates the size: what goes beyond it is refused.
        if (static_cast<std::size_t>(read) > bytes.size() - filled) {
            unzCloseCurrentFile(zip);
            error = "its " + member + " inflates to more than the " + std::to_string(info.uncompressed_size) +
                    " bytes it declares";
            return false;
        }
        std::memcpy(&bytes[filled], chunk, static_cast<std::size_t>(read));
        filled += static_cast<std::size_t>(read);
    }
    // The entry's check sum, compared by minizip when the member is closed.
    if (unzCloseCurrentFile(zip) != UNZ_OK || filled != bytes.size()) {
        error = "its " + member + " is damaged (its size or check sum does not match)";
        return false;
    }
    return true;
}

}  // namespace qs::importer
