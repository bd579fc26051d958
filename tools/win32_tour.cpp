/*
 * Gives the walk a Win32 hand on the front end's windows and a camera for them. Win32Screen sends
 * or posts mouse and key messages to the windows the front end made for forms and controls, then
 * calls settle, which flushes the forms into their windows, drains the thread's message queue and
 * repaints what is visible. pictureOf copies a window's inside into a 32-bit bitmap that writePng
 * encodes through WIC. DialogWatch polls on a thread timer for a newly shown dialog window and
 * hands it to its callback, which may call answerLeast to post the button press that ends it.
 */
#include "tools/win32_tour.h"

#include <commctrl.h>
#include <wincodec.h>

#include <utility>

#include "win32/editor_windows.h"
#include "win32/front_end.h"
#include "win32/pictures.h"
#include "win32/text.h"

namespace tour {

Win32Screen::Win32Screen(Editor& editor, win::FrontEnd& front)
    : front_(front), forms_(win::windowsOf(editor)) {}

// Drains the queue without waiting; the front end's preTranslate sees each message first, and a
// message it reports as handled is neither translated nor dispatched.
void handleMessages(win::FrontEnd& front) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the message loop that ends the program.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (front.preTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Flush comes first so the windows match their forms before the resulting messages are handled;
// UpdateWindow then paints any region still invalid at once rather than at the next idle loop.
void Win32Screen::settle() {
  front_.flush();
  handleMessages(front_);
  for (const ui::Form* form : forms_) {
    HWND window = front_.window(*form);
    if (window && IsWindowVisible(window)) UpdateWindow(window);
  }
}

// The messages are sent, not posted, so the click has been handled when this returns, though
// nothing is settled afterwards.
void Win32Screen::click(const ui::Control& control) {
  HWND target = front_.controlWindow(control);
  POINT middle{};
  if (target) {
    RECT inside{};
    GetClientRect(target, &inside);
    middle = {inside.right / 2, inside.bottom / 2};
  } else {
    // What the form's window draws itself is clicked on that window.
    target = front_.window(control.form());
    // Form coordinates go through FrontEnd::scaled: a control at left 100, width 50 is clicked at
    // scaled(125).
    middle = {win::FrontEnd::scaled(control.left() + control.width() / 2),
              win::FrontEnd::scaled(control.top() + control.height() / 2)};
  }
  // Neither the control nor its form has a window: the click is dropped.
  if (!target) return;
  const LPARAM at = MAKELPARAM(middle.x, middle.y);
  SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(target, WM_LBUTTONUP, 0, at);
}

void Win32Screen::moveToCorner(const ui::Form& form) {
  HWND window = front_.window(form);
  if (!window) return;
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  SetWindowPos(window, nullptr, area.left, area.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Screen::pressKey(const ui::Form& form, int key, char typed) {
  HWND window = front_.window(form);
  if (!window) return;
  const ui::Control* on = front_.keysOn(form);
  // A label that has the keys is ringed by its window, which takes them.
  HWND target = on ? front_.controlWindow(*on) : nullptr;
  if (!target) target = window;
  // A non-zero `typed` posts only WM_CHAR and ignores `key`; otherwise a key down and up pair is
  // posted. Both are delivered by the settle at the end.
  if (typed) {
    // What the key types, as the message loop makes it of the key.
    const std::wstring character = win::toWide(std::string(1, typed));
    PostMessageW(target, WM_CHAR, character.empty() ? 0 : character.front(), 1);
  } else {
    PostMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
    // The key-up lParam sets bits 30 and 31 (key was down, key is being released) along with a
    // repeat count of 1.
    PostMessageW(target, WM_KEYUP, static_cast<WPARAM>(key), 1 | (3u << 30));
  }
  settle();
}

const ui::Control* Win32Screen::keysOn(const ui::Form& form) const { return front_.keysOn(form); }

int Win32Screen::topRowShown(const ui::Grid& grid) const {
  HWND list = front_.controlWindow(grid);
  if (!list) return -1;
  const int shown = static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
  // LVM_GETTOPINDEX counts list items; one is added when the grid has fixed rows, so a top item of
  // 4 is reported as row 5.
  return shown < 0 ? -1 : shown + (grid.fixedRows() > 0 ? 1 : 0);
}

void Win32Screen::wheel(const ui::Control& control, int notches) {
  HWND target = front_.controlWindow(control);
  if (!target) return;
  RECT inside{};
  GetClientRect(target, &inside);
  POINT middle{inside.right / 2, inside.bottom / 2};
  ClientToScreen(target, &middle);
  // Each notch is one WHEEL_DELTA, negated so positive notches scroll towards the end: 2 notches
  // send -240. WM_MOUSEWHEEL takes the pointer in screen coordinates, hence ClientToScreen.
  SendMessageW(target, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA * notches),
               MAKELPARAM(middle.x, middle.y));
  settle();
}

const ui::Form* Win32Screen::activeWindow() const {
  // Only a foreground window that belongs to one of the forms counts; a dialog or another
  // program's window gives nullptr.
  HWND active = GetForegroundWindow();
  for (const ui::Form* form : forms_) {
    if (active && front_.window(*form) == active) return form;
  }
  return nullptr;
}

// As the keyboard sends them: the system hands them to the window that has the keys.
void Win32Screen::pressAltF4() {
  INPUT keys[4] = {};
  // Alt down, F4 down, F4 up, Alt up; entries 2 and 3 carry KEYEVENTF_KEYUP.
  const WORD codes[4] = {VK_MENU, VK_F4, VK_F4, VK_MENU};
  for (int i = 0; i < 4; ++i) {
    keys[i].type = INPUT_KEYBOARD;
    keys[i].ki.wVk = codes[i];
    keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
  }
  SendInput(4, keys, sizeof(INPUT));
  settle();
  // The close box's handling was posted while the keys were handled.
  settle();
}

// Returns nullptr for a null window or an empty client area, before anything is moved or redrawn.
HBITMAP pictureOf(HWND window) {
  RECT inside{};
  if (!window || !GetClientRect(window, &inside) || inside.right <= 0 || inside.bottom <= 0)
    return nullptr;
  // Drawn afresh now, over every other window, so nothing stale or covering is pictured.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  HBITMAP picture = win::newBitmap(inside.right, inside.bottom);
  if (!picture) return nullptr;
  HDC from = GetDC(window);
  HDC into = CreateCompatibleDC(from);
  HGDIOBJ old = SelectObject(into, picture);
  const bool copied = BitBlt(into, 0, 0, inside.right, inside.bottom, from, 0, 0, SRCCOPY) != FALSE;
  SelectObject(into, old);
  DeleteDC(into);
  ReleaseDC(window, from);
  // On a failed copy the bitmap is deleted here, so the caller never owns a failed picture.
  if (!copied) {
    DeleteObject(picture);
    return nullptr;
  }
  return picture;
}

namespace {

// Holds one COM interface pointer and releases it on destruction; out() hands its address to the
// creating call, and copying is forbidden so it is released only once.
template <typename T>
class Com {
 public:
  Com() = default;
  ~Com() {
    if (p) p->Release();
  }
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  T* operator->() const { return p; }
  T** out() { return &p; }
  T* p = nullptr;
};

}  // namespace

bool writePng(HBITMAP picture, const std::wstring& file) {
  BITMAP shape{};
  // Only a 32-bit bitmap whose pixel bits are reachable is written, as from a DIB section;
  // anything else returns false before COM is touched.
  if (!picture || !GetObjectW(picture, sizeof(shape), &shape) || shape.bmBitsPixel != 32 ||
      !shape.bmBits)
    return false;
  Com<IWICImagingFactory> factory;
  Com<IWICStream> stream;
  Com<IWICBitmapEncoder> encoder;
  Com<IWICBitmapFrameEncode> frame;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(factory.out()))) ||
      FAILED(factory->CreateStream(stream.out())) ||
      FAILED(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE)) ||
      FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) ||
      FAILED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(frame.out(), nullptr)) || FAILED(frame->Initialize(nullptr)))
    return false;
  const UINT width = static_cast<UINT>(shape.bmWidth), height = static_cast<UINT>(shape.bmHeight);
  // SetPixelFormat may replace this format with the nearest one the encoder supports, which picks
  // the branch below.
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
  if (FAILED(frame->SetSize(width, height)) || FAILED(frame->SetPixelFormat(&format))) return false;
  // A PNG without the unused fourth byte of each pixel, when the encoder asks for that.
  const UINT stride = static_cast<UINT>(shape.bmWidthBytes);
  if (format != GUID_WICPixelFormat32bppBGR) {
    Com<IWICBitmap> source;
    Com<IWICFormatConverter> converter;
    if (FAILED(factory->CreateBitmapFromMemory(width, height, GUID_WICPixelFormat32bppBGR, stride,
                                               stride * height, static_cast<BYTE*>(shape.bmBits),
                                               source.out())) ||
        FAILED(factory->CreateFormatConverter(converter.out())) ||
        FAILED(converter->Initialize(source.p, format, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(frame->WriteSource(converter.p, nullptr)))
      return false;
  } else if (FAILED(frame->WritePixels(height, stride, stride * height,
                                       static_cast<BYTE*>(shape.bmBits)))) {
    return false;
  }
  return SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

namespace {

// One pointer for the whole program: a second watch would take over from the first, and the first
// one's destructor clears it for both.
DialogWatch* watching = nullptr;

bool isDialog(HWND window) {
  wchar_t type[16] = {};
  GetClassNameW(window, type, 16);
  return lstrcmpW(type, L"#32770") == 0;
}

}  // namespace

DialogWatch::DialogWatch(std::function<void(HWND)> person) : person_(std::move(person)) {
  watching = this;
  // A timer of the thread: the dialogs' own message loops run it too.
  timer_ = SetTimer(nullptr, 0, 10, &DialogWatch::tick);
}

DialogWatch::~DialogWatch() {
  KillTimer(nullptr, timer_);
  watching = nullptr;
}

void CALLBACK DialogWatch::tick(HWND, UINT, UINT_PTR, DWORD) {
  DialogWatch* watch = watching;
  if (!watch) return;
  // A destroyed dialog is forgotten, so a later dialog that reuses its handle is still reported.
  if (watch->last_ && !IsWindow(watch->last_)) watch->last_ = nullptr;
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM into) {
        // Stops at the first visible window of the dialog class; hidden ones are skipped.
        if (!IsWindowVisible(window) || !isDialog(window)) return TRUE;
        *reinterpret_cast<HWND*>(into) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  // The dialog reported last and still up is not reported again on later ticks.
  if (!found || found == watch->last_) return;
  watch->last_ = found;
  watch->person_(found);
}

void answerLeast(HWND dialog) {
  // Tries Cancel, then No, then OK; the first button the dialog has is clicked with a posted
  // WM_COMMAND, so the dialog acts on it in its own loop after this returns. With none of them,
  // the dialog is asked to close.
  for (const int button : {IDCANCEL, IDNO, IDOK}) {
    if (HWND shown = GetDlgItem(dialog, button)) {
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                   reinterpret_cast<LPARAM>(shown));
      return;
    }
  }
  PostMessageW(dialog, WM_CLOSE, 0, 0);
}

}  // namespace tour
