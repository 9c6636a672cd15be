/*
 * Checks a zip that was just written by reading it back with pread. It finds the end record in the
 * file's last 22 bytes and reads the directory that record points to. For each entry it follows
 * the local header to the data, which PartWhole copies or inflates in fixed chunks. CPartEnds
 * keeps only the byte count and the first and last kEnd bytes, so XmlClosed can match the root
 * opened at the head against the closing tag at the tail. Any read error, bad signature, unknown
 * method, overlap or size mismatch makes the whole check false.
 */
#include "io/ZipParts.h"

#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kChunk = 64 * 1024;
// The bytes kept of each end of a part: enough for an XML declaration and a root's name.
constexpr size_t kEnd = 512;
// A directory larger than this is not one the library writes.
constexpr uint32_t kMaxDirectory = 1 << 20;

// Little-endian, as zip stores its fields: the bytes 0x50 0x4b give 0x4b50, and U32 joins two such
// halves, low half first.
uint32_t U16(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
}

uint32_t U32(const unsigned char* p) {
    return U16(p) | U16(p + 2) << 16;
}

// pread reads at an explicit offset without moving the file position. A read interrupted by a
// signal is retried; an error, or end of file before n bytes, gives false.
bool ReadAt(int fd, int64_t nOffset, unsigned char* pOut, size_t n) {
    while (n > 0) {
        const ssize_t nRead = ::pread(fd, pOut, n, nOffset);
        if (nRead < 0 && errno == EINTR) {
            continue;
        }
        if (nRead <= 0) {
            return false;
        }
        pOut += nRead;
        nOffset += nRead;
        n -= static_cast<size_t>(nRead);
    }
    return true;
}

// A part's first and last bytes and its size, as it inflates.
struct CPartEnds {
    std::string head;
    std::string tail;
    uint64_t nSize = 0;

    // head fills only once, up to kEnd bytes; tail always holds the last kEnd bytes seen. With
    // kEnd 512 and chunks of 300 then 400 bytes, head takes 300 and then 212, while tail grows to
    // 700 and is cut back to the last 512.
    void Add(const unsigned char* p, size_t n) {
        const std::string_view bytes(reinterpret_cast<const char*>(p), n);
        nSize += n;
        if (head.size() < kEnd) {
            head.append(bytes.substr(0, kEnd - head.size()));
        }
        // Appending at most the chunk's last kEnd bytes keeps tail under 2 x kEnd before the
        // erase, whatever the chunk size.
        tail.append(bytes.size() > kEnd ? bytes.substr(bytes.size() - kEnd) : bytes);
        if (tail.size() > kEnd) {
            tail.erase(0, tail.size() - kEnd);
        }
    }
};

// XML ends by closing the root element it opened; anything else is taken as it is.
bool XmlClosed(const CPartEnds& ends) {
    std::string_view head = ends.head;
    // An XML declaration is skipped; one whose "?>" does not fall within the kept head fails.
    if (head.substr(0, 5) == "<?xml") {
        const size_t nEnd = head.find("?>");
        if (nEnd == std::string_view::npos) {
            return false;
        }
        head.remove_prefix(nEnd + 2);
    }
    const size_t nStart = head.find_first_not_of(" \t\r\n");
    if (nStart == std::string_view::npos || head[nStart] != '<') {
        // With no element after it, a part that began with a declaration fails. A part without a
        // declaration that does not open with '<' is not XML and passes.
        return ends.head.substr(0, 5) != "<?xml";
    }
    head.remove_prefix(nStart + 1);
    // The root's name ends at whitespace, '/' or '>': for "<worksheet xmlns=...>" the name is
    // "worksheet", and the tail, with trailing whitespace trimmed, must end in "</worksheet>".
    const size_t nNameEnd = head.find_first_of(" \t\r\n/>");
    if (nNameEnd == std::string_view::npos || nNameEnd == 0) {
        return false;
    }
    std::string_view tail = ends.tail;
    const size_t nLast = tail.find_last_not_of(" \t\r\n");
    tail = nLast == std::string_view::npos ? std::string_view() : tail.substr(0, nLast + 1);
    const std::string closing = "</" + std::string(head.substr(0, nNameEnd)) + ">";
    return tail.size() >= closing.size() && tail.substr(tail.size() - closing.size()) == closing;
}

// One part's data at nOffset: stored (0) or deflated (8), inflating to nSize bytes.
bool PartWhole(int fd, int64_t nOffset, uint32_t nCompressed, uint32_t nSize, uint32_t nMethod) {
    CPartEnds ends;
    std::vector<unsigned char> in(kChunk);
    std::vector<unsigned char> out(kChunk);
    // A stored part is copied through unchanged, so its compressed size is its size.
    if (nMethod == 0) {
        for (uint32_t nDone = 0; nDone < nCompressed;) {
            const size_t n = std::min<size_t>(kChunk, nCompressed - nDone);
            if (!ReadAt(fd, nOffset + nDone, in.data(), n)) {
                return false;
            }
            ends.Add(in.data(), n);
            nDone += static_cast<uint32_t>(n);
        }
    } else if (nMethod == 8) {
        z_stream z{};
        // A negative window size makes zlib read raw deflate data without a zlib header, which is
        // how zip stores it.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
            return false;
        }
        int nResult = Z_OK;
        for (uint32_t nDone = 0; nResult != Z_STREAM_END;) {
            // Input is refilled only once it is used up. n of 0 means the compressed bytes ran out
            // before the stream ended, which breaks out and fails.
            if (z.avail_in == 0) {
                const size_t n = std::min<size_t>(kChunk, nCompressed - nDone);
                if (n == 0 || !ReadAt(fd, nOffset + nDone, in.data(), n)) {
                    break;
                }
                nDone += static_cast<uint32_t>(n);
                z.next_in = in.data();
                z.avail_in = static_cast<uInt>(n);
            }
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            // Each call gets the whole out buffer again, and whatever it produced is passed to
            // ends before the next call.
            nResult = inflate(&z, Z_NO_FLUSH);
            if (nResult != Z_OK && nResult != Z_STREAM_END) {
                break;
            }
            ends.Add(out.data(), out.size() - z.avail_out);
        }
        // Runs on every path once init succeeded, including the breaks, so zlib's state is always
        // freed.
        inflateEnd(&z);
        if (nResult != Z_STREAM_END) {
            return false;
        }
    } else {
        return false;
    }
    // The inflated byte count must equal the size in the directory, which catches a part cut
    // short.
    return ends.nSize == nSize && XmlClosed(ends);
}

} // namespace

bool ZipPartsWhole(int fd) {
    struct stat info {};
    // 22 bytes is the end record without a comment; a file shorter than that cannot hold one.
    if (::fstat(fd, &info) != 0 || info.st_size < 22) {
        return false;
    }
    const int64_t nFileSize = info.st_size;
    unsigned char end[22];
    if (!ReadAt(fd, nFileSize - 22, end, sizeof end) || U32(end) != 0x06054b50) {
        return false;
    }
    const uint32_t nEntries = U16(end + 10);
    const uint32_t nDirectorySize = U32(end + 12);
    const uint32_t nDirectoryOffset = U32(end + 16);
    // The directory must end exactly where the end record begins, so a file with an archive
    // comment or stray bytes there is refused. kMaxDirectory bounds the allocation below.
    if (nDirectorySize > kMaxDirectory ||
        int64_t{nDirectoryOffset} + nDirectorySize != nFileSize - 22) {
        return false;
    }
    std::vector<unsigned char> directory(nDirectorySize);
    if (!ReadAt(fd, nDirectoryOffset, directory.data(), directory.size())) {
        return false;
    }
    size_t nAt = 0;
    for (uint32_t i = 0; i < nEntries; ++i) {
        // Each directory entry has a fixed part of 46 bytes that must fit in what is left and
        // start with its signature.
        if (nAt + 46 > directory.size() || U32(&directory[nAt]) != 0x02014b50) {
            return false;
        }
        const unsigned char* p = &directory[nAt];
        const uint32_t nMethod = U16(p + 10);
        const uint32_t nCompressed = U32(p + 20);
        const uint32_t nSize = U32(p + 24);
        const uint32_t nLocal = U32(p + 42);
        // Moves past the fixed 46 bytes and the entry's name, extra field and comment lengths: a
        // 19-byte name with no extra field or comment puts the next entry 65 bytes on.
        nAt += 46 + U16(p + 28) + U16(p + 30) + U16(p + 32);
        unsigned char local[30];
        if (!ReadAt(fd, nLocal, local, sizeof local) || U32(local) != 0x04034b50) {
            return false;
        }
        // The data starts after the local header's 30 bytes plus its own name and extra lengths,
        // which are read here rather than taken from the directory's.
        const int64_t nData = int64_t{nLocal} + 30 + U16(local + 26) + U16(local + 28);
        // A part's data must end before the directory starts.
        if (nData + nCompressed > nDirectoryOffset ||
            !PartWhole(fd, nData, nCompressed, nSize, nMethod)) {
            return false;
        }
    }
    // The entries must use up the directory exactly, with no bytes left over.
    return nAt == directory.size();
}
