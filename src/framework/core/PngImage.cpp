/*
 * Compresses an array of 32-bit pixels into a PNG held in memory through libpng's simplified API,
 * and separately turns a string of bytes into base64 text.
 */
#include "framework/core/PngImage.h"

#include <bit>

#include <png.h>

std::string PngOf(int width, int height, const std::uint32_t* pixels)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    // 0xAARRGGBB in the machine's order: blue, green, red, alpha on a
    // little-endian machine, the other way round on a big-endian one.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // Without a buffer the call only works out the size, so the image is compressed twice. The
    // zero stride means rows follow each other without gaps.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr))
        return {};
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels, 0, nullptr))
        return {};
    png.resize(size);
    return png;
}

std::string Base64Of(const std::string& bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Unused low bytes stay zero. The single byte 0x4d makes 0x4d0000, whose digits 19 and 16
        // give "TQ", padded to "TQ==". The unsigned cast keeps bytes from 0x80 up from
        // sign-extending over the group.
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (left > 1)
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (left > 2)
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        text += kDigits[group >> 18 & 63];
        text += kDigits[group >> 12 & 63];
        text += left > 1 ? kDigits[group >> 6 & 63] : '=';
        text += left > 2 ? kDigits[group & 63] : '=';
    }
    return text;
}
