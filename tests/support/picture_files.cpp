/*
 * Builds small picture files byte by byte in memory for tests: BMP headers and one-colour BMPs,
 * GIFs, and JPEGs cut from one fixed byte string. put writes numbers least significant byte first,
 * as both BMP and GIF store them. rowBytes gives the padded size of a BMP row, which the header's
 * size fields and bitmapFile's rows both rely on. jpegFile writes the size into the frame header
 * and repeats the scan.
 */
#include "tests/support/picture_files.h"

namespace {

// Appends a number of `size` bytes, least significant first.
void put(std::string& bytes, std::uint32_t value, int size) {
  // Byte i holds bits 8*i to 8*i+7, so put(bytes, 0x0102, 2) appends 02 then 01; the callers here
  // pass sizes of 2 or 4.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Three bytes a pixel, rounded up to a multiple of four: width 5 gives 15 bytes, and (15 + 3) / 4
// * 4 = 16; width 4 gives exactly 12.
std::uint32_t rowBytes(std::uint32_t width) { return (width * 3 + 3) / 4 * 4; }

}  // namespace

std::string bitmapHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes = "BM";
  // The file's size and the pixels' offset of 54 (this 14-byte header plus the 40-byte one that
  // follows) come from width and height alone, so a bare header claims pixels it doesn't hold.
  put(bytes, 54 + rowBytes(width) * height, 4), put(bytes, 0, 4), put(bytes, 54, 4);
  put(bytes, 40, 4), put(bytes, width, 4), put(bytes, height, 4), put(bytes, 1, 2);
  put(bytes, 24, 2), put(bytes, 0, 4), put(bytes, rowBytes(width) * height, 4);
  put(bytes, 2835, 4), put(bytes, 2835, 4), put(bytes, 0, 4), put(bytes, 0, 4);
  return bytes;
}

std::string bitmapFile(std::uint32_t width, std::uint32_t height, unsigned char b, unsigned char g,
                       unsigned char r) {
  std::string row;
  for (std::uint32_t pixel = 0; pixel < width; ++pixel)
    row += {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
  row.resize(rowBytes(width), '\0');  // rows are padded to four bytes
  std::string bytes = bitmapHeader(width, height);
  bytes.reserve(bytes.size() + row.size() * height);
  // Every row is the same padded row, so it is appended height times; a height of 0 leaves only
  // the header.
  for (std::uint32_t y = 0; y < height; ++y) bytes += row;
  return bytes;
}

std::string gifFile(std::uint16_t width, std::uint16_t height) {
  std::string bytes = "GIF89a";
  put(bytes, width, 2), put(bytes, height, 2);
  bytes += std::string("\x80\x00\x00", 3);              // two colours follow
  bytes += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);  // black, white
  bytes += ',';                                         // the picture
  put(bytes, 0, 2), put(bytes, 0, 2), put(bytes, width, 2), put(bytes, height, 2);
  bytes += std::string("\x00\x02\x02\x44\x01\x00", 6);  // codes of 2 bits; a few pixels
  bytes += ';';
  return bytes;
}

std::string jpegFile(std::uint16_t width, std::uint16_t height, int scans) {
  std::string bytes(
      "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x01\x00\x60\x00\x60\x00\x00"
      "\xFF\xDB\x00\x43\x00\x50\x37\x3C\x46\x3C\x32\x50\x46\x41\x46\x5A\x55\x50\x5F\x78"
      "\xC8\x82\x78\x6E\x6E\x78\xF5\xAF\xB9\x91\xC8\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01"
      "\x11\x00\xFF\xC4\x00\x1F\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\xFF\xC4\x00\xB5\x10"
      "\x00\x02\x01\x03\x03\x02\x04\x03\x05\x05\x04\x04\x00\x00\x01\x7D\x01\x02\x03\x00"
      "\x04\x11\x05\x12\x21\x31\x41\x06\x13\x51\x61\x07\x22\x71\x14\x32\x81\x91\xA1\x08"
      "\x23\x42\xB1\xC1\x15\x52\xD1\xF0\x24\x33\x62\x72\x82\x09\x0A\x16\x17\x18\x19\x1A"
      "\x25\x26\x27\x28\x29\x2A\x34\x35\x36\x37\x38\x39\x3A\x43\x44\x45\x46\x47\x48\x49"
      "\x4A\x53\x54\x55\x56\x57\x58\x59\x5A\x63\x64\x65\x66\x67\x68\x69\x6A\x73\x74\x75"
      "\x76\x77\x78\x79\x7A\x83\x84\x85\x86\x87\x88\x89\x8A\x92\x93\x94\x95\x96\x97\x98"
      "\x99\x9A\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA"
      "\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xE1\xE2"
      "\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFF\xDA"
      "\x00\x08\x01\x01\x00\x00\x3F\x00\x2B\xFF\xD9",
      331);
  // The frame's header: FF C0, its length, the precision, then the height and the width.
  const std::size_t frame = bytes.find("\xFF\xC0");
  // Height, then width, each with its high byte first, so a width of 300 is written as 0x01 then
  // 0x2C.
  bytes[frame + 5] = static_cast<char>(height >> 8);
  bytes[frame + 6] = static_cast<char>(height & 0xFF);
  bytes[frame + 7] = static_cast<char>(width >> 8);
  bytes[frame + 8] = static_cast<char>(width & 0xFF);
  // The scan: its header (FF DA) and coded data, up to the end (FF D9).
  const std::size_t scan = bytes.find("\xFF\xDA");
  // One copy runs from the scan's FF DA up to the last two bytes, leaving the closing FF D9 out.
  const std::string one = bytes.substr(scan, bytes.size() - 2 - scan);
  // Copies go in ahead of the original, so scans = 3 inserts two, giving three scans before FF D9;
  // a value of 1 or less inserts none.
  for (int more = 1; more < scans; ++more) bytes.insert(scan, one);
  return bytes;
}
