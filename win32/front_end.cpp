#include "win32/front_end.h"

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "win32/control_style.h"
#include "win32/control_views.h"
#include "win32/drawn_controls.h"
#include "win32/fonts.h"
#include "win32/pictures.h"
#include "win32/text.h"

namespace win {

namespace {

const wchar_t formClass[] = L"DuvazariEditorWindow";

// The system's arrow and hourglass cursors: IDC_ARROW and IDC_WAIT, whose own macros give narrow
// names to the wide LoadCursorW.
const LPCWSTR arrowCursor = MAKEINTRESOURCEW(32512);
const LPCWSTR waitCursor = MAKEINTRESOURCEW(32514);

void registerFormClass(WNDPROC proc) {
  static const bool registered = [proc] {
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    type.style = CS_DBLCLKS;
    type.lpfnWndProc = proc;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hCursor = LoadCursorW(nullptr, arrowCursor);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    type.lpszClassName = formClass;
    // The editor's own icon, from the program's resources, at both sizes the system shows.
    type.hIcon =
        static_cast<HICON>(LoadImageW(type.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    type.hIconSm = static_cast<HICON>(LoadImageW(type.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    return RegisterClassExW(&type) != 0;
  }();
  (void)registered;
}

const DWORD formStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The window size whose client area is the form's design size.
SIZE outerSize(int width, int height) {
  RECT frame{0, 0, FrontEnd::scaled(width), FrontEnd::scaled(height)};
  AdjustWindowRectEx(&frame, formStyle, FALSE, 0);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

FrontEnd::FrontEnd(std::vector<ui::Form*> forms) : ui::WindowOrder(forms) {
  registerFormClass(&FrontEnd::formProc);
  for (ui::Form* form : forms) {
    auto state = std::make_unique<FormState>();
    state->front = this;
    state->form = form;
    for (ui::Control* control : form->controls()) {
      auto controlState = std::make_unique<ControlState>();
      controlState->control = control;
      controls_[control] = controlState.get();
      state->controls.push_back(std::move(controlState));
    }
    forms_.push_back(std::move(state));
  }
}

FrontEnd::~FrontEnd() {
  for (auto& state : forms_) {
    for (auto& control : state->controls) {
      control->view.reset();
      if (control->picture) DeleteObject(control->picture);
    }
    if (state->window) DestroyWindow(state->window);
    if (state->picture) DeleteObject(state->picture);
  }
}

int FrontEnd::scaled(int designPixels) {
  static const int dpi = [] {
    HDC screen = GetDC(nullptr);
    const int dots = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dots > 0 ? dots : 96;
  }();
  return MulDiv(designPixels, dpi, 96);
}

HFONT FrontEnd::font(int pixels, bool bold) {
  static const int faces = registerEditorFont();
  (void)faces;
  static std::map<std::pair<int, bool>, HFONT> fonts;
  auto found = fonts.find({pixels, bold});
  if (found != fonts.end()) return found->second;
  HFONT made = CreateFontW(-scaled(pixels), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                           FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                           CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, editorFontFamily);
  fonts.emplace(std::make_pair(pixels, bold), made);
  return made;
}

int FrontEnd::fontPixels(const ui::Control& control) { return ui::fontPixels(control); }

void FrontEnd::showHourglass(bool shown) {
  SetCursor(LoadCursorW(nullptr, shown ? waitCursor : arrowCursor));
}

bool FrontEnd::busy(const FormState& state) const {
  return hourglassShown() || state.form->pointer() == ui::Pointer::Hourglass;
}

void FrontEnd::makeWindow(ui::Form& form) {
  FormState& state = *stateOf(&form);
  const SIZE size = outerSize(state.form->width(), state.form->height());
  state.window = CreateWindowExW(0, formClass, shownWide(state.form->caption()).c_str(), formStyle,
                                 CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), &state);
  // The icon the window shows, also to other programs (the task bar, Alt+Tab).
  for (const WPARAM which : {ICON_BIG, ICON_SMALL}) {
    const int side = GetSystemMetrics(which == ICON_BIG ? SM_CXICON : SM_CXSMICON);
    SendMessageW(state.window, WM_SETICON, which,
                 reinterpret_cast<LPARAM>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                                     IMAGE_ICON, side, side, LR_SHARED)));
  }
  int id = 1000;
  for (auto& control : state.controls)
    control->view = makeView(*this, *control->control, state.window, id++);
}

void FrontEnd::syncWindow(ui::Form& form) {
  FormState& state = *stateOf(&form);
  SetWindowTextW(state.window, shownWide(form.caption()).c_str());
  const SIZE size = outerSize(form.width(), form.height());
  if (!state.placed || state.backdrop != form.backdrop()) {
    state.backdrop = form.backdrop();
    if (state.picture) DeleteObject(state.picture);
    state.picture =
        state.backdrop.empty() ? nullptr : resourcePicture(toWide(state.backdrop).c_str());
  }
  if (!state.placed) {
    // A window first comes up in the middle of the screen, as the designs place them.
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const int left = area.left + (area.right - area.left - size.cx) / 2;
    const int top = area.top + (area.bottom - area.top - size.cy) / 2;
    SetWindowPos(state.window, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    state.placed = true;
  } else {
    SetWindowPos(state.window, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
  InvalidateRect(state.window, nullptr, TRUE);
}

bool FrontEnd::syncControl(ui::Control& control) {
  ControlState* state = controlStateOf(control);
  if (state && dynamic_cast<const ui::ImageBox*>(&control)) loadPicture(*state);
  return !state || !state->view || state->view->sync();
}

void FrontEnd::stack(const std::vector<ui::Control*>& bottomToTop) {
  // Each goes on top in turn: the last lies above them all.
  for (const ui::Control* control : bottomToTop) {
    if (HWND shown = controlWindow(*control))
      SetWindowPos(shown, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void FrontEnd::giveKeys(ui::Control& control) {
  FormState& state = *stateOf(&control.form());
  state.keys = &control;
  // A window in the background gets the keys when it comes to the front again (WM_SETFOCUS).
  if (GetActiveWindow() == state.window) focusStop(state, control);
}

ui::Control* FrontEnd::keysOn(const ui::Form& form) const {
  FormState* state = stateOf(&form);
  if (!state || !state->window) return nullptr;
  // While the window has the keys, they are where Windows has them; else where they went last.
  if (GetActiveWindow() != state->window) return state->keys;
  ui::Control* on = keysOn(*state);
  return on ? on : state->keys;
}

ui::Control* FrontEnd::keysOn(FormState& state) const {
  HWND focused = GetFocus();
  if (!focused || !IsChild(state.window, focused)) {
    return focused == state.window ? state.focusedLabel : nullptr;
  }
  ControlView* view = viewOf(state, focused);
  return view ? &view->control() : nullptr;
}

FrontEnd::FormState* FrontEnd::stateOf(const ui::Form* form) const {
  for (const auto& state : forms_) {
    if (state->form == form) return state.get();
  }
  return nullptr;
}

FrontEnd::ControlState* FrontEnd::controlStateOf(const ui::Control& control) const {
  auto found = controls_.find(&control);
  return found == controls_.end() ? nullptr : found->second;
}

bool FrontEnd::made(const ui::Form& form) const { return window(form) != nullptr; }

bool FrontEnd::onScreen(const ui::Form& form) const {
  HWND shown = window(form);
  return shown && IsWindowVisible(shown);
}

void FrontEnd::showWindow(ui::Form& form) {
  ShowWindow(window(form), SW_SHOW);
  SetForegroundWindow(window(form));
}

void FrontEnd::hideWindow(ui::Form& form) { ShowWindow(window(form), SW_HIDE); }

void FrontEnd::own(ui::Form& popUp, ui::Form* owner) {
  HWND shown = window(popUp);
  // A pop-up is a pop-up window with no minimize box of its own (it goes with its window): the
  // desktop takes it for a dialog, which a window manager (under Wine) makes the active window
  // when it comes up, as Windows does; a plain window over a window it would leave inactive. The
  // kind changes only while the window is hidden.
  if (!IsWindowVisible(shown)) {
    const LONG_PTR style =
        GetWindowLongPtrW(shown, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_MINIMIZEBOX | WS_POPUP);
    SetWindowLongPtrW(shown, GWL_STYLE, style | (owner ? WS_POPUP : WS_MINIMIZEBOX));
    SetWindowPos(shown, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  // An owned window stays above the window that owns it.
  SetWindowLongPtrW(shown, GWLP_HWNDPARENT,
                    reinterpret_cast<LONG_PTR>(owner ? window(*owner) : nullptr));
}

void FrontEnd::passOn(ui::Form& popUp, ui::Form* heir) {
  own(popUp, heir);
  SetWindowPos(window(popUp), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FrontEnd::bringForward(ui::Form& popUp) {
  SetWindowPos(window(popUp), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(window(popUp));
}

void FrontEnd::quit() {
  // The handler that ended the program finishes first; the message loop then ends.
  PostQuitMessage(0);
}

void FrontEnd::paintWhileBusy() {
  const ULONGLONG now = GetTickCount64();
  if (painted_ != 0 && now - painted_ < 100) return;
  painted_ = now;
  // Looking for paint only lets the system note what needs painting (where windows were moved
  // off the editor's); no message is taken from the queue.
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_PAINT);
  for (const auto& state : forms_) {
    if (state->window && IsWindowVisible(state->window))
      RedrawWindow(state->window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
}

HWND FrontEnd::dialogParent() const {
  const ui::Form* owner = dialogOwner();
  return owner ? window(*owner) : nullptr;
}

void FrontEnd::enableWindows(bool enable, HWND owner) {
  for (auto& state : forms_) {
    if (!state->window || state->window == owner) continue;
    if (!enable && IsWindowVisible(state->window) && IsWindowEnabled(state->window)) {
      EnableWindow(state->window, FALSE);
      state->disabled = true;
    } else if (enable && state->disabled) {
      EnableWindow(state->window, TRUE);
      state->disabled = false;
    }
  }
}

HWND FrontEnd::window(const ui::Form& form) const {
  for (const auto& state : forms_) {
    if (state->form == &form) return state->window;
  }
  return nullptr;
}

HWND FrontEnd::controlWindow(const ui::Control& control) const {
  ControlState* state = controlStateOf(control);
  return state && state->view ? state->view->window() : nullptr;
}

void FrontEnd::clickCancel(FormState& state) {
  if (ui::CommandButton* button = ui::cancelButton(*state.form))
    act(*state.form, [button] { button->click(); });
}

ControlView* FrontEnd::viewOf(FormState& state, HWND window) {
  if (!window) return nullptr;
  for (auto& control : state.controls) {
    if (control->view && control->view->owns(window)) return control->view.get();
  }
  return nullptr;
}

FrontEnd::FormState* FrontEnd::stateOf(HWND window) const {
  HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
  for (const auto& state : forms_) {
    if (root && state->window == root) return state.get();
  }
  return nullptr;
}

void FrontEnd::focusStop(FormState& state, ui::Control& control) {
  state.keys = &control;
  if (auto* label = dynamic_cast<ui::Label*>(&control)) {
    // The window itself takes the keys, and rings the label.
    state.focusedLabel = label;
    SetFocus(state.window);
    InvalidateRect(state.window, nullptr, FALSE);
    return;
  }
  HWND target = controlWindow(control);
  if (!target) return;
  SetFocus(target);
  // A box the keyboard comes to has its text selected, as in a dialog.
  if (dynamic_cast<ui::TextBox*>(&control)) SendMessageW(target, EM_SETSEL, 0, -1);
}

namespace {

bool keyDown(const MSG& message, WPARAM key) {
  return message.message == WM_KEYDOWN && message.wParam == key;
}

// A key held down, which Windows sends again and again: it acts once.
bool repeated(const MSG& message) { return (message.lParam & (1 << 30)) != 0; }

bool held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

bool FrontEnd::preTranslate(MSG& message) {
  FormState* state = stateOf(message.hwnd);
  if (!state) return false;
  ControlView* view = viewOf(*state, message.hwnd);
  if (closeByAltF4(*state, message) || (view && tellView(*view, message)) ||
      escape(*state, view, message) || (view && typeAhead(*view, message)) ||
      tab(*state, view, message))
    return true;
  // A multi-line box takes every other key itself: Return types itself there.
  if (view && ui::typesReturn(view->control())) return false;
  if (clickFocusedLabel(*state, message) || (view && clickFocusedButton(*view, message)))
    return true;
  // The arrows move between the buttons of a window, Escape is its cancel button, as in a dialog.
  return IsDialogMessageW(state->window, &message) != FALSE;
}

bool FrontEnd::closeByAltF4(FormState& state, const MSG& message) {
  // Alt+F4 is the close box of the window the keys are on, whichever control has them: a
  // drop-down list would take it for its own and do nothing.
  const bool altHeld = (message.lParam & (1 << 29)) != 0;
  if (message.message != WM_SYSKEYDOWN || message.wParam != VK_F4 || !altHeld) return false;
  if (!repeated(message)) PostMessageW(state.window, WM_SYSCOMMAND, SC_CLOSE, 0);
  return true;
}

bool FrontEnd::tellView(ControlView& view, const MSG& message) {
  // The windows hear of a key before the control takes it, as they do of a double click.
  if (message.message == WM_KEYDOWN && view.keyDown(static_cast<int>(message.wParam))) return true;
  if (message.message == WM_LBUTTONDBLCLK) view.doubleClicked();
  return false;
}

bool FrontEnd::escape(FormState& state, ControlView* view, const MSG& message) {
  // Escape that no control takes (an open list closes on it) clicks the window's cancel button,
  // while it can be clicked; a multi-line box would close the window.
  if (!keyDown(message, VK_ESCAPE)) return false;
  const bool openList = view && dynamic_cast<ui::ComboBox*>(&view->control()) &&
                        SendMessageW(view->window(), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
  if (openList) return false;
  if (!repeated(message)) clickCancel(state);
  return true;
}

bool FrontEnd::typeAhead(ControlView& view, const MSG& message) {
  // Typing into a list picks an item, as ui::TypeAhead finds it.
  return message.message == WM_CHAR &&
         view.typed(static_cast<wchar_t>(message.wParam), GetMessageTime());
}

bool FrontEnd::tab(FormState& state, ControlView* view, const MSG& message) {
  // Tab goes to the next stop, but in a box that takes several lines of typing.
  if (!keyDown(message, VK_TAB) || held(VK_CONTROL) || (view && ui::typesTab(view->control())))
    return false;
  if (ui::Control* next = ui::nextStop(*state.form, keysOn(state), held(VK_SHIFT)))
    focusStop(state, *next);
  return true;
}

bool FrontEnd::clickFocusedLabel(FormState& state, const MSG& message) {
  // Space or Return on a ringed label clicks it.
  if (message.hwnd != state.window || message.message != WM_KEYDOWN || !state.focusedLabel ||
      !ui::clicksLabel(*state.focusedLabel, static_cast<int>(message.wParam)))
    return false;
  ui::Label* label = state.focusedLabel;
  if (!repeated(message)) act(*state.form, [label] { label->click(); });
  return true;
}

bool FrontEnd::clickFocusedButton(ControlView& view, const MSG& message) {
  // Return (or Enter) on a focused button clicks it, as Space does.
  if (message.message != WM_KEYDOWN || !dynamic_cast<ui::CommandButton*>(&view.control()) ||
      !ui::clicksButton(static_cast<int>(message.wParam)))
    return false;
  if (!repeated(message)) SendMessageW(message.hwnd, BM_CLICK, 0, 0);
  return true;
}

LRESULT CALLBACK FrontEnd::formProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* state = reinterpret_cast<FormState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!state || !state->window) return DefWindowProcW(window, message, wParam, lParam);
  return state->front->onMessage(*state, message, wParam, lParam);
}

LRESULT FrontEnd::onMessage(FormState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  std::optional<LRESULT> result;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the backdrop is painted whole in WM_PAINT
    case WM_PAINT:
      result = onPaint(state);
      break;
    case WM_LBUTTONUP:
      result = onClick(state, lParam);
      break;
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:  // a locked box
      result = fromControl(state, message, wParam, lParam);
      break;
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      result = onFocus(state, message, wParam);
      break;
    case WM_SETCURSOR:
      result = onSetCursor(state);
      break;
    case WM_CLOSE:
      // The close box belongs to the window's own logic: it decides whether the window goes.
      if (!ended()) closeBoxClicked(*state.form);
      return 0;
    default:
      break;
  }
  return result ? *result : DefWindowProcW(state.window, message, wParam, lParam);
}

std::optional<LRESULT> FrontEnd::onPaint(FormState& state) {
  PAINTSTRUCT paintStruct;
  HDC dc = BeginPaint(state.window, &paintStruct);
  paint(state, dc);
  EndPaint(state.window, &paintStruct);
  return 0;
}

std::optional<LRESULT> FrontEnd::onClick(FormState& state, LPARAM lParam) {
  const POINT at{MulDiv(static_cast<short>(LOWORD(lParam)), 96, scaled(96)),
                 MulDiv(static_cast<short>(HIWORD(lParam)), 96, scaled(96))};
  if (ui::Label* label = labelAt(state.form->controls(), at)) {
    if (label->onClick) focusStop(state, *label);
    act(*state.form, [label] { label->click(); });
  }
  return 0;
}

std::optional<LRESULT> FrontEnd::fromControl(FormState& state, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const HWND from = reinterpret_cast<HWND>(lParam);
      ControlView* view = from ? viewOf(state, from) : nullptr;
      if (LOWORD(wParam) == IDCANCEL && !view) {
        clickCancel(state);
        return 0;
      }
      if (view) {
        view->command(HIWORD(wParam));
        return 0;
      }
      if (!from) return 0;  // Return on a control that takes no Return (the dialog manager's OK)
      return std::nullopt;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (ControlView* view = viewOf(state, header->hwndFrom)) return view->notify(*header);
      return std::nullopt;
    }
    case WM_HSCROLL:
      if (ControlView* view = viewOf(state, reinterpret_cast<HWND>(lParam))) {
        view->scroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
        return 0;
      }
      return std::nullopt;
    case WM_MEASUREITEM: {
      // The rows of a grid: one line of the windows' font.
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (measure->CtlType != ODT_LISTVIEW) return std::nullopt;
      HDC dc = GetDC(state.window);
      HGDIOBJ old = SelectObject(dc, font(11, false));
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      SelectObject(dc, old);
      ReleaseDC(state.window, dc);
      measure->itemHeight = static_cast<UINT>(metrics.tmHeight + scaled(4));
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (ControlView* view = viewOf(state, draw->hwndItem)) {
        view->drawItem(*draw);
        return TRUE;
      }
      return std::nullopt;
    }
    default:  // WM_CTLCOLOR...: the control's colours, or the system's
      if (ControlView* view = viewOf(state, reinterpret_cast<HWND>(lParam))) {
        if (HBRUSH brush = view->colors(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      }
      return std::nullopt;
  }
}

std::optional<LRESULT> FrontEnd::onFocus(FormState& state, UINT message, WPARAM wParam) {
  switch (message) {
    case WM_ACTIVATE:
      // The control the keys went to, kept while another window has them.
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (ui::Control* on = keysOn(state)) state.keys = on;
      }
      return std::nullopt;
    case WM_SETFOCUS:
      // The window came to the front: the focus goes back to the control that had it, or to the
      // stop after it when it can't have it now, or else to the first stop.
      if (state.focusedLabel && state.keys == state.focusedLabel &&
          ui::keyHolder(*state.form, state.keys) == state.keys) {
        InvalidateRect(state.window, nullptr, FALSE);
        return 0;
      }
      if (ui::Control* holder = ui::keyHolder(*state.form, state.keys)) focusStop(state, *holder);
      return 0;
    default:  // WM_KILLFOCUS
      // The keys went to a control of the window: no label is ringed.
      if (state.focusedLabel && IsChild(state.window, reinterpret_cast<HWND>(wParam)))
        state.focusedLabel = nullptr;
      InvalidateRect(state.window, nullptr, FALSE);
      return 0;
  }
}

std::optional<LRESULT> FrontEnd::onSetCursor(FormState& state) {
  if (!busy(state)) return std::nullopt;
  SetCursor(LoadCursorW(nullptr, waitCursor));
  return TRUE;
}

void FrontEnd::paint(FormState& state, HDC dc) {
  RECT client;
  GetClientRect(state.window, &client);
  // Drawn off screen first, so the labels never flicker over the backdrop.
  HDC buffer = CreateCompatibleDC(dc);
  HBITMAP canvas = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ old = SelectObject(buffer, canvas);
  if (state.picture)
    drawStretched(buffer, state.picture, client);
  else
    FillRect(buffer, &client, GetSysColorBrush(COLOR_BTNFACE));
  // Lines and shapes lie under the labels and pictures; each layer keeps the order of the
  // window's controls.
  for (const bool labels : {false, true}) {
    for (auto& watched : state.controls) {
      const ui::Control* control = watched->control;
      const bool picture = dynamic_cast<const ui::ImageBox*>(control) != nullptr;
      if (!ui::onView(*control) ||
          (picture || dynamic_cast<const ui::Label*>(control) != nullptr) != labels)
        continue;
      if (picture)
        drawPicture(buffer, *watched);
      else
        drawDecoration(buffer, *control);
    }
  }
  // The focus ring round the label with the focus, while the window has it.
  if (const ui::Label* label = state.focusedLabel;
      label && ui::onView(*label) && GetFocus() == state.window) {
    RECT ring = designRect(*label);
    DrawFocusRect(buffer, &ring);
  }
  BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, old);
  DeleteObject(canvas);
  DeleteDC(buffer);
}

void FrontEnd::loadPicture(ControlState& state) {
  const auto& image = static_cast<const ui::ImageBox&>(*state.control);
  const std::string& path = image.picture();
  const SIZE size{scaled(image.width()), scaled(image.height())};
  if (!state.pictureSource.renew(path, size.cx, size.cy)) return;
  if (state.picture) DeleteObject(state.picture);
  state.picture = nullptr;
  state.pictureRefused.clear();
  if (!path.empty())
    state.picture = previewPicture(path, state.pictureSource.stamp().size, size.cx, size.cy,
                                   state.pictureRefused);
  if (FormState* form = stateOf(&image.form()); form && form->window) {
    const RECT box = designRect(image);
    InvalidateRect(form->window, &box, FALSE);
  }
}

void FrontEnd::drawPicture(HDC dc, const ControlState& state) {
  const auto& image = static_cast<const ui::ImageBox&>(*state.control);
  const RECT box = designRect(image);
  // Stretched over the box, as the windows lay their pictures out (it was decoded at the box's
  // size); one that is not a picture shows nothing.
  if (state.picture) drawStretched(dc, state.picture, box);
  if (!state.pictureRefused.empty()) drawPictureText(dc, image, state.pictureRefused);
}

Program::Program() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES |
                                                      ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // The pictures are decoded by WIC, a COM component.
  com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
}

Program::~Program() {
  if (com_) CoUninitialize();
}

int Program::run(FrontEnd& front) {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (front.preTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace win
