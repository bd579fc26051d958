#pragma once
// Picture files for the tests of the picture boxes, byte by byte as their formats lay them out:
// pictures that show, and headers that claim pictures far larger than the file holds.

#include <cstdint>
#include <string>

// A 24-bit BMP file of width x height pixels of one colour (blue, green, red).
std::string bitmapFile(std::uint32_t width, std::uint32_t height, unsigned char b, unsigned char g,
                       unsigned char r);
// The header of a 24-bit BMP file of width x height pixels, and no pixels.
std::string bitmapHeader(std::uint32_t width, std::uint32_t height);
// A GIF file whose screen and one picture are width x height pixels, with a few bytes of pixels.
std::string gifFile(std::uint16_t width, std::uint16_t height);
// A grey JPEG file of 8 x 8 pixels whose header says it is width x height pixels, with its one
// scan there `scans` times.
std::string jpegFile(std::uint16_t width = 8, std::uint16_t height = 8, int scans = 1);
