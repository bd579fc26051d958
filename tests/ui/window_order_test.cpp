// The windows kept in step with their forms: what comes up and goes after an action, a pop-up's
// owner and the window it passes to, the window a dialog belongs to, what is brought up to date,
// where the keys go, the hourglass and the program's end.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/ui.h"

namespace {

struct Page : ui::Form {
  std::string name;
  ui::CommandButton next{*this, "next"};
  ui::CommandButton other{*this, "other"};
  explicit Page(std::string n) : name(std::move(n)) {
    next.place(10, 10, 80, 25);
    other.place(100, 10, 80, 25);
  }
};

// A front end that makes every window as it is first shown, and writes down what it is told.
class Screen : public ui::WindowOrder {
 public:
  explicit Screen(std::vector<ui::Form*> forms) : ui::WindowOrder(std::move(forms)) {}

  std::vector<std::string> log;
  std::map<const ui::Control*, int> synced;  // how often each control's view was brought up
  std::set<const ui::Control*> hidden;       // the views hidden, as hidden or covered
  std::map<const ui::Form*, const ui::Control*> keys;
  int quits = 0;
  bool hourglass = false;

  static std::string nameOf(const ui::Form* form) {
    return form ? static_cast<const Page*>(form)->name : "none";
  }
  ui::Control* keysOn(const ui::Form& form) const override {
    auto found = keys.find(&form);
    return found == keys.end() ? nullptr : const_cast<ui::Control*>(found->second);
  }
  void giveKeys(ui::Control& control) override { keys[&control.form()] = &control; }

 protected:
  bool made(const ui::Form& form) const override { return windows_.count(&form) > 0; }
  void makeWindow(ui::Form& form) override {
    windows_[&form] = false;
    log.push_back("make " + nameOf(&form));
  }
  void syncWindow(ui::Form&) override {}
  bool syncControl(ui::Control& control) override {
    ++synced[&control];
    if (!ui::onView(control)) {
      hidden.insert(&control);
      return false;
    }
    hidden.erase(&control);
    return true;
  }
  void stack(const std::vector<ui::Control*>&) override {}
  bool onScreen(const ui::Form& form) const override {
    auto found = windows_.find(&form);
    return found != windows_.end() && found->second;
  }
  void showWindow(ui::Form& form) override {
    windows_[&form] = true;
    log.push_back("show " + nameOf(&form));
  }
  void hideWindow(ui::Form& form) override {
    windows_[&form] = false;
    log.push_back("hide " + nameOf(&form));
  }
  void own(ui::Form& popUp, ui::Form* owner) override {
    log.push_back("own " + nameOf(&popUp) + " by " + nameOf(owner));
  }
  void passOn(ui::Form& popUp, ui::Form* heir) override {
    log.push_back("pass " + nameOf(&popUp) + " to " + nameOf(heir));
  }
  void bringForward(ui::Form& popUp) override { log.push_back("forward " + nameOf(&popUp)); }
  void showHourglass(bool shown) override { hourglass = shown; }
  void quit() override { ++quits; }

 private:
  std::map<const ui::Form*, bool> windows_;  // made, and on the screen or not
};

struct Wizard {
  Page step5{"step5"}, step6{"step6"}, step7{"step7"}, calculator{"calculator"};
  Screen screen{{&step5, &step6, &step7, &calculator}};

  Wizard() {
    step6.show();
    screen.flush();
    screen.log.clear();
  }
  // The person clicks a button on `on` that runs `handler`.
  template <typename Handler>
  void act(Page& on, Handler handler) {
    screen.act(on, handler);
  }
};

TEST(WindowOrder, AWindowOpenedFromOneThatStaysUpIsItsPopUp) {
  Wizard w;
  w.act(w.step6, [&] { w.calculator.show(); });
  EXPECT_EQ(w.screen.log, (std::vector<std::string>{"make calculator", "own calculator by step6",
                                                    "show calculator", "forward calculator"}));
  EXPECT_EQ(w.screen.owner(w.calculator), &w.step6);
  EXPECT_EQ(w.screen.owner(w.step6), nullptr);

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
  EXPECT_EQ(w.screen.log, (std::vector<std::string>{"make step7", "show step7", "hide step6",
                                                    "pass calculator to step7"}));
  EXPECT_EQ(w.screen.owner(w.calculator), &w.step7);
}

TEST(WindowOrder, APopUpWhoseOwnerGoesWithNoHeirIsAWindowOfItsOwn) {
  Wizard w;
  w.act(w.step6, [&] { w.calculator.show(); });
  w.screen.log.clear();
  w.act(w.calculator, [&] { w.step6.hide(); });
  EXPECT_EQ(w.screen.log, (std::vector<std::string>{"hide step6", "pass calculator to none"}));
  EXPECT_EQ(w.screen.owner(w.calculator), nullptr);
}

TEST(WindowOrder, ADialogBelongsToTheWindowActedOnOrElseTheLatestShown) {
  Wizard w;
  EXPECT_EQ(w.screen.dialogOwner(), &w.step6);  // the only one up
  w.act(w.step6, [&] { w.calculator.show(); });
  EXPECT_EQ(w.screen.dialogOwner(), &w.step6);  // acted on, and still up
  w.act(w.step6, [&] {
    w.step5.show();
    w.step6.hide();
  });
  // Step 6 went: the window that came up last has the dialog.
  EXPECT_EQ(w.screen.dialogOwner(), &w.step5);
  EXPECT_TRUE(w.screen.anyShown());
}

TEST(WindowOrder, ClosingTheLastWindowEndsTheProgramAndEveryWindowGoes) {
  Wizard w;
  w.act(w.step6, [&] { w.calculator.show(); });
  w.calculator.onCloseBox = [&] { w.calculator.hide(); };
  w.step6.onCloseBox = [&] { w.step6.hide(); };
  w.screen.closeBoxClicked(w.calculator);
  EXPECT_EQ(w.screen.quits, 0);  // Step 6 is still up
  w.screen.log.clear();
  w.screen.closeBoxClicked(w.step6);
  EXPECT_EQ(w.screen.quits, 1);
  EXPECT_TRUE(w.screen.ended());
  EXPECT_EQ(w.screen.log, (std::vector<std::string>{"hide step6"}));
  // Once ended, nothing comes up again.
  w.step5.show();
  w.screen.flush();
  EXPECT_EQ(w.screen.log, (std::vector<std::string>{"hide step6"}));
  EXPECT_EQ(w.screen.dialogOwner(), nullptr);
}

TEST(WindowOrder, OnlyWhatChangedIsBroughtUpToDateAndHiddenWindowsWait) {
  Wizard w;
  EXPECT_EQ(w.screen.synced[&w.step6.next], 1);
  w.screen.flush();
  EXPECT_EQ(w.screen.synced[&w.step6.next], 1);  // nothing changed
  w.step6.next.setCaption("Next >>>");
  w.screen.flush();
  EXPECT_EQ(w.screen.synced[&w.step6.next], 2);
  EXPECT_EQ(w.screen.synced[&w.step6.other], 1);
  // A hidden window's controls wait until it is shown again.
  w.step6.hide();
  w.step6.other.setCaption("Later");
  w.screen.flush();
  EXPECT_EQ(w.screen.synced[&w.step6.other], 1);
  w.step6.show();
  w.screen.flush();
  EXPECT_EQ(w.screen.synced[&w.step6.other], 2);
}

TEST(WindowOrder, ACoveredControlIsHiddenUntilWhatCoversItGoes) {
  Wizard w;
  // "other" moved over "next" after it: "next" is covered, without a change of its own.
  w.step6.other.place(0, 0, 200, 50);
  w.screen.flush();
  EXPECT_TRUE(w.screen.hidden.count(&w.step6.next));
  w.step6.other.setVisible(false);
  w.screen.flush();
  EXPECT_FALSE(w.screen.hidden.count(&w.step6.next));
}

TEST(WindowOrder, TheKeysGoToTheFirstStopThenOnWhenTheirControlGoes) {
  Wizard w;
  EXPECT_EQ(w.screen.keys[&w.step6], &w.step6.next);  // the window came up: its first stop
  w.act(w.step6, [&] { w.step6.next.setEnabled(false); });
  EXPECT_EQ(w.screen.keys[&w.step6], &w.step6.other);
  // A control that asks for the keys gets them, each time it asks.
  w.act(w.step6, [&] { w.step6.next.setEnabled(true); });
  EXPECT_EQ(w.screen.keys[&w.step6], &w.step6.other);
  w.act(w.step6, [&] { w.step6.next.setFocus(); });
  EXPECT_EQ(w.screen.keys[&w.step6], &w.step6.next);
  w.screen.keys[&w.step6] = &w.step6.other;  // the person tabbed on
  w.act(w.step6, [&] { w.step6.next.setFocus(); });
  EXPECT_EQ(w.screen.keys[&w.step6], &w.step6.next);
}

TEST(WindowOrder, KeysHandedOnComeBackWhenWhatTheyWentToGoes) {
  Wizard w;
  // A panel over "next", with its own OK: the keys go on from "next", and back when OK goes.
  ui::CommandButton& panel = w.step6.other;
  w.act(w.step6, [&] { panel.place(0, 0, 95, 40); });
  EXPECT_EQ(w.screen.keys[&w.step6], &panel);
  w.act(w.step6, [&] { panel.setVisible(false); });
  EXPECT_EQ(w.screen.keys[&w.step6], &w.step6.next);
}

TEST(WindowOrder, TheHourglassShowsWhileAnyButtonOrWindowShowsIt) {
  Wizard w;
  w.step6.next.setPointer(ui::Pointer::Hourglass);
  EXPECT_TRUE(w.screen.hourglass);
  w.step6.setPointer(ui::Pointer::Hourglass);
  w.step6.next.setPointer(ui::Pointer::Normal);
  EXPECT_TRUE(w.screen.hourglass);  // the window still shows it
  w.step6.setPointer(ui::Pointer::Normal);
  EXPECT_FALSE(w.screen.hourglass);
}

}  // namespace
