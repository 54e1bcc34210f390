#pragma once

#include <cstdint>
#include <string>

// The image as a PNG file: width by height pixels, row by row, each
// 0xAARRGGBB, not premultiplied. Empty when it cannot be compressed.
std::string PngOf(int width, int height, const std::uint32_t* pixels);

// The bytes in base64, as a data: address holds them.
std::string Base64Of(const std::string& bytes);
