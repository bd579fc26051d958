#include "win32/pictures.h"

#include <wincodec.h>

#include <cstdint>
#include <utility>

#include "ui/controls.h"
#include "ui/picture_preview.h"

namespace win {

namespace {

// Releases a COM interface when it goes out of scope.
template <typename T>
struct Com {
  T* p = nullptr;
  ~Com() {
    if (p) p->Release();
  }
  T** out() { return &p; }
  T* operator->() const { return p; }
};

IWICImagingFactory* factory() {
  static IWICImagingFactory* made = [] {
    IWICImagingFactory* f = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&f))))
      return static_cast<IWICImagingFactory*>(nullptr);
    return f;
  }();
  return made;
}

}  // namespace

HBITMAP newBitmap(int width, int height, void** pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (pixels) *pixels = bits;
  return bitmap;
}

namespace {

// The first frame of the picture in some bytes, as WIC reads it; the bytes must outlive it.
struct Frame {
  Com<IWICStream> stream;
  Com<IWICBitmapDecoder> decoder;
  Com<IWICBitmapFrameDecode> frame;
  UINT width = 0, height = 0;  // as its header says
};

// Opens the first frame of the picture in these bytes; false when they are no picture.
bool openFrame(const void* bytes, std::size_t size, Frame& open) {
  IWICImagingFactory* wic = factory();
  return wic && bytes && size > 0 && size <= 0x7FFFFFFF &&
         SUCCEEDED(wic->CreateStream(open.stream.out())) &&
         SUCCEEDED(open.stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)),
                                                     static_cast<DWORD>(size))) &&
         SUCCEEDED(wic->CreateDecoderFromStream(
             open.stream.p, nullptr, WICDecodeMetadataCacheOnDemand, open.decoder.out())) &&
         SUCCEEDED(open.decoder->GetFrame(0, open.frame.out())) &&
         SUCCEEDED(open.frame->GetSize(&open.width, &open.height)) && open.width > 0 &&
         open.height > 0;
}

// A new 32-bit bitmap of width x height pixels from a picture, stretched to that size as it is
// decoded: WIC converts and scales row by row as the pixels are copied, so the picture's own
// size is never held. nullptr when it can't be decoded.
HBITMAP copyPixels(IWICBitmapSource* source, UINT width, UINT height) {
  IWICImagingFactory* wic = factory();
  Com<IWICFormatConverter> converter;
  Com<IWICBitmapScaler> scaler;
  if (FAILED(wic->CreateFormatConverter(converter.out())) ||
      FAILED(converter->Initialize(source, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom)))
    return nullptr;
  IWICBitmapSource* pixels = converter.p;
  UINT sourceWidth = 0, sourceHeight = 0;
  if (FAILED(converter->GetSize(&sourceWidth, &sourceHeight))) return nullptr;
  if (sourceWidth != width || sourceHeight != height) {
    if (FAILED(wic->CreateBitmapScaler(scaler.out())) ||
        FAILED(scaler->Initialize(converter.p, width, height, WICBitmapInterpolationModeFant)))
      return nullptr;
    pixels = scaler.p;
  }
  void* bits = nullptr;
  HBITMAP bitmap = newBitmap(static_cast<int>(width), static_cast<int>(height), &bits);
  if (!bitmap) return nullptr;
  const UINT stride = width * 4;
  if (FAILED(pixels->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
    DeleteObject(bitmap);
    return nullptr;
  }
  return bitmap;
}

}  // namespace

HBITMAP decodePicture(const void* bytes, std::size_t size) {
  // A header that claims a huge picture is believed only as far as the picture boxes' limit.
  Frame open;
  if (!openFrame(bytes, size, open) || !ui::ImageBox::tooLarge(open.width, open.height).empty())
    return nullptr;
  return copyPixels(open.frame.p, open.width, open.height);
}

HBITMAP previewPicture(const std::string& pathText, std::uint64_t fileSize, int width, int height,
                       std::string& refused) {
  if (width <= 0 || height <= 0) {
    // A box with no room reads nothing; a file too large to preview still says so.
    refused = ui::ImageBox::tooLarge(fileSize);
    return nullptr;
  }
  ui::PreviewFile file = ui::readPreviewFile(pathText, fileSize);
  refused = std::move(file.refused);
  // A GIF decoder may decode every frame as it opens the file (Wine's does): its screen's size is
  // checked before that.
  if (refused.empty()) refused = ui::ImageBox::tooLargeScreen(file.bytes);
  Frame open;
  if (!refused.empty() || !openFrame(file.bytes.data(), file.bytes.size(), open)) return nullptr;
  // The header's dimensions, before anything is decoded.
  refused = ui::ImageBox::tooLarge(open.width, open.height);
  if (!refused.empty()) return nullptr;
  return copyPixels(open.frame.p, static_cast<UINT>(width), static_cast<UINT>(height));
}

HBITMAP resourcePicture(const wchar_t* name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!found) return nullptr;
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  return bytes ? decodePicture(bytes, SizeofResource(module, found)) : nullptr;
}

void drawStretched(HDC dc, HBITMAP picture, const RECT& where) {
  BITMAP size{};
  if (!picture || !GetObjectW(picture, sizeof(size), &size)) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture);
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, where.left, where.top, where.right - where.left, where.bottom - where.top, source,
             0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace win
