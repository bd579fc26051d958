// Which window is whose: what comes up and goes after an action, a pop-up's owner and the window
// it passes to, the window a dialog belongs to, and the hourglass.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace {

struct Page : ui::Form {
  std::string name;
  explicit Page(std::string n) : name(std::move(n)) {}
};

// A desktop that makes every window as it is first shown, and writes down what it is told.
struct Screen : ui::WindowHost {
  std::map<const ui::Form*, bool> shown;  // made, and on the screen or not
  std::vector<std::string> log;

  static const std::string& nameOf(const ui::Form* form) {
    static const std::string none = "none";
    return form ? static_cast<const Page*>(form)->name : none;
  }
  bool made(const ui::Form& form) const override { return shown.count(&form) > 0; }
  bool onScreen(const ui::Form& form) const override {
    auto found = shown.find(&form);
    return found != shown.end() && found->second;
  }
  void showWindow(ui::Form& form) override {
    shown[&form] = true;
    log.push_back("show " + nameOf(&form));
  }
  void hideWindow(ui::Form& form) override {
    shown[&form] = false;
    log.push_back("hide " + nameOf(&form));
  }
  void own(ui::Form& popUp, ui::Form* owner) override {
    log.push_back("own " + nameOf(&popUp) + " by " + nameOf(owner));
  }
  void passOn(ui::Form& popUp, ui::Form* heir) override {
    log.push_back("pass " + nameOf(&popUp) + " to " + nameOf(heir));
  }
  void bringForward(ui::Form& popUp) override { log.push_back("forward " + nameOf(&popUp)); }

  // The front end's flush: windows are made for the forms shown, then arranged.
  void flush(ui::WindowOrder& order, const std::vector<Page*>& pages, bool ended = false) {
    for (Page* page : pages) {
      if (page->visible() && !made(*page)) shown[page] = false;
    }
    order.arrange(*this, ended);
  }
};

struct Wizard {
  Page step5{"step5"}, step6{"step6"}, step7{"step7"}, calculator{"calculator"};
  std::vector<Page*> pages{&step5, &step6, &step7, &calculator};
  ui::WindowOrder order{{&step5, &step6, &step7, &calculator}};
  Screen screen;

  Wizard() {
    step6.show();
    screen.flush(order, pages);
    screen.log.clear();
  }
  // The person clicks a button on `on` that runs `handler`.
  template <typename Handler>
  void act(Page& on, Handler handler) {
    order.actingOn(on);
    handler();
    screen.flush(order, pages);
  }
};

TEST(WindowOrder, AWindowOpenedFromOneThatStaysUpIsItsPopUp) {
  Wizard w;
  w.act(w.step6, [&] { w.calculator.show(); });
  EXPECT_EQ(w.screen.log, (std::vector<std::string>{"own calculator by step6", "show calculator",
                                                    "forward calculator"}));
  EXPECT_EQ(w.order.owner(w.calculator), &w.step6);
  EXPECT_EQ(w.order.owner(w.step6), nullptr);

  // Shown again while it is up, it comes to the front.
  w.screen.log.clear();
  w.act(w.step6, [&] { w.calculator.show(); });
  EXPECT_EQ(w.screen.log,
            (std::vector<std::string>{"own calculator by step6", "forward calculator"}));
}

TEST(WindowOrder, APopUpPassesToThePageThatComesUpInItsOwnersPlace) {
  Wizard w;
  w.act(w.step6, [&] { w.calculator.show(); });
  w.screen.log.clear();
  // "Next >>>": the next page comes up before the one left is hidden; the pop-up stays above it.
  w.act(w.step6, [&] {
    w.step7.show();
    w.step6.hide();
  });
  EXPECT_EQ(w.screen.log,
            (std::vector<std::string>{"show step7", "hide step6", "pass calculator to step7"}));
  EXPECT_EQ(w.order.owner(w.calculator), &w.step7);
}

TEST(WindowOrder, APopUpWhoseOwnerGoesWithNoHeirIsAWindowOfItsOwn) {
  Wizard w;
  w.act(w.step6, [&] { w.calculator.show(); });
  w.screen.log.clear();
  w.act(w.calculator, [&] { w.step6.hide(); });
  EXPECT_EQ(w.screen.log, (std::vector<std::string>{"hide step6", "pass calculator to none"}));
  EXPECT_EQ(w.order.owner(w.calculator), nullptr);
}

TEST(WindowOrder, ADialogBelongsToTheWindowActedOnOrElseTheLatestShown) {
  Wizard w;
  EXPECT_EQ(w.order.dialogOwner(w.screen), &w.step6);  // the only one up
  w.act(w.step6, [&] { w.calculator.show(); });
  EXPECT_EQ(w.order.dialogOwner(w.screen), &w.step6);  // acted on, and still up
  w.act(w.step6, [&] {
    w.step5.show();
    w.step6.hide();
  });
  // Step 6 went: the window that came up last has the dialog.
  EXPECT_EQ(w.order.dialogOwner(w.screen), &w.step5);
  EXPECT_TRUE(w.order.anyShown());
}

TEST(WindowOrder, EveryWindowGoesWhenTheProgramEnds) {
  Wizard w;
  w.act(w.step6, [&] { w.calculator.show(); });
  w.screen.log.clear();
  w.screen.flush(w.order, w.pages, true);
  EXPECT_EQ(w.screen.log, (std::vector<std::string>{"hide step6", "hide calculator"}));
  for (Page* page : w.pages) page->hide();
  EXPECT_FALSE(w.order.anyShown());
  EXPECT_EQ(w.order.dialogOwner(w.screen), nullptr);
}

TEST(Hourglass, ShowsWhileAnyOwnerShowsIt) {
  ui::Hourglass hourglass;
  int button = 0, form = 0;
  EXPECT_TRUE(hourglass.set(&button, ui::Pointer::Hourglass));
  EXPECT_FALSE(hourglass.set(&form, ui::Pointer::Hourglass));  // already up
  EXPECT_FALSE(hourglass.set(&button, ui::Pointer::Normal));
  EXPECT_TRUE(hourglass.shown());
  EXPECT_TRUE(hourglass.set(&form, ui::Pointer::Normal));
  EXPECT_FALSE(hourglass.shown());
  EXPECT_FALSE(hourglass.set(&form, ui::Pointer::Normal));
}

}  // namespace
