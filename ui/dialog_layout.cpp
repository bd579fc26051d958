#include "ui/dialog_layout.h"

#include <algorithm>

namespace ui {

namespace {

// The text's width for a given width it wraps at: its natural width up to that, at least what
// the title needs beside the frame, at most what the screen leaves beside the frame.
int fitted(const DialogRoom& room, int wrapAt) {
  const int most = std::max(1, room.screenWidth - room.frameWidth);
  const int title = room.titleWidth - room.frameWidth;
  return std::clamp(std::max(std::min(room.naturalWidth, wrapAt), title), 1, most);
}

}  // namespace

int promptTextWidth(const DialogRoom& room) {
  const int window =
      room.ownerWidth > 0 ? std::max(room.ownerWidth, readingWidth) : room.screenWidth * 2 / 3;
  return fitted(room, window - room.frameWidth);
}

int messageTextWidth(const DialogRoom& room, int heightRoom,
                     const std::function<int(int width)>& heightAt) {
  const int width = fitted(room, std::min(messageWidth, room.screenWidth / 2));
  if (!heightAt || heightAt(width) <= heightRoom) return width;
  // The narrowest width from here to the screen's at which the text fits in the height; the
  // height only falls as the width grows.
  int fits = std::max(width, room.screenWidth - room.frameWidth);
  if (heightAt(fits) > heightRoom) return fits;
  int tooNarrow = width;
  while (fits - tooNarrow > 1) {
    const int middle = tooNarrow + (fits - tooNarrow) / 2;
    (heightAt(middle) <= heightRoom ? fits : tooNarrow) = middle;
  }
  return fits;
}

ScreenBox dialogPlace(const ScreenBox& owner, int width, int height, const ScreenBox& area) {
  const auto along = [](int ownerStart, int ownerLength, int length, int areaStart,
                        int areaLength) {
    const int centred = ownerStart + (ownerLength - length) / 2;
    return std::max(areaStart, std::min(centred, areaStart + areaLength - length));
  };
  return {along(owner.left, owner.width, width, area.left, area.width),
          along(owner.top, owner.height, height, area.top, area.height), width, height};
}

}  // namespace ui
