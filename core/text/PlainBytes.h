#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pelvarin {

// The fast path both decoders share: copies the bytes from `from` on, each as the code unit of its value, up to
// the first byte above highest, and returns where it stopped; eight at a time while they are all ASCII, since a
// data file is mostly digits and commas. The highest byte that stands for itself is the encoding's: in UTF-8
// only ASCII does (0x7F, every byte above starts or continues a sequence); in code page 932 0x80 does too (it
// is U+0080, as Windows maps it, and no lead byte), so the code page passes 0x80.
// Index is the caller's own index type (std::size_t, qsizetype).
template<typename Index>
Index copyPlainBytes(unsigned char highest, const unsigned char* data, Index from, Index size, char16_t* out,
                     Index& written)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    Index i = from;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & HighBits)
            break;
        for (int k = 0; k < 8; ++k)
            out[written++] = data[i + k];
    }
    while (i < size && data[i] <= highest)
        out[written++] = data[i++];
    return i;
}

} // namespace pelvarin
