/*
 * Computes a CRC-32 byte by byte through a table built once, on the first call.
 */
#include "record/codec.h"

namespace codec {

uint32_t crc32(const void *data, size_t n, uint32_t crc) {
    static const struct Table {
        uint32_t t[256];
        Table() {
            for (uint32_t i = 0; i < 256; ++i) {
                uint32_t c = i;
                for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[i] = c;
            }
        }
    } table;
    const unsigned char *p = static_cast<const unsigned char *>(data);
    // Undoes the closing inversion of an earlier call, so pieces chain; 0 becomes all ones.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table.t[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

}  // namespace codec
