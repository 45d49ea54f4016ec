// The small codes the game's files share: the varint (seven bits a byte, low
// first, the top bit saying more follows), zigzag for signed values, the
// 32-bit FNV-1a hash and the CRC-32 of zip and PNG. One of each: the replay
// file (replay_format.cpp), the saved game (save_file.cpp) and the PNG
// writer (shell/png_save.cpp) write them the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace codec {

inline void put_varint(std::string &out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}
inline uint64_t zigzag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
inline int64_t unzigzag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

constexpr uint32_t FNV_START = 2166136261u;
inline uint32_t fnv(uint32_t h, const void *data, size_t n) {
    const unsigned char *p = static_cast<const unsigned char *>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 16777619u;
    }
    return h;
}

// The CRC-32 of n bytes, going on from `crc` (0 to begin).
uint32_t crc32(const void *data, size_t n, uint32_t crc = 0);

}  // namespace codec
