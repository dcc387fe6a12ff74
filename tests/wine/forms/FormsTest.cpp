// The form library's contracts the programs build on: ownership order, message routing
// with explicit handled/result, and the application window that owns the forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Form.h"

namespace orv::forms {
namespace {

struct Logged : Component {
  Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  ~Logged() override { log_.push_back(name_); }
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(Component, FreesChildrenLastMadeFirstAndEarlyOnRequest) {
  std::vector<std::string> log;
  {
    Component owner;
    owner.Own<Logged>(log, "a");
    Logged& b = owner.Own<Logged>(log, "b");
    b.Own<Logged>(log, "b.child");
    owner.Own<Logged>(log, "c");
    EXPECT_TRUE(owner.Free(b));
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b.child"}));
    Component stranger;
    EXPECT_FALSE(owner.Free(stranger));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"b", "b.child", "c", "a"}));
}

class TestForm : public Form {
 public:
  explicit TestForm(Application& app) : Form(app) {}
  bool Create() {
    FormParams p;
    p.className = L"OrvTestForm";
    p.caption = L"test form";
    return CreateForm(p);
  }
  std::vector<std::string> events;

 protected:
  bool CloseQuery() override {
    events.push_back("closequery");
    return allowClose;
  }
  void OnClose() override { events.push_back("close"); }
  void OnDestroy() override { events.push_back("destroy"); }
  void OnFirstShow() override { events.push_back("firstshow"); }

 public:
  bool allowClose = true;
};

TEST(Forms, HandlersAnswerOrFallThroughToTheDefault) {
  Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"forms test"));
  EXPECT_EQ(app.Title(), L"forms test");
  auto& form = app.Own<TestForm>(app);
  ASSERT_TRUE(form.Create());
  EXPECT_EQ(::GetWindow(form.Handle(), GW_OWNER), app.Handle());

  form.On(WM_USER + 1,
          [](const Message& m) { return Handled(static_cast<LRESULT>(m.wParam) * 2); });
  EXPECT_EQ(form.Send(WM_USER + 1, 21), 42);
  form.On(WM_USER + 1, [](const Message&) { return Handled(7); });  // replaces
  EXPECT_EQ(form.Send(WM_USER + 1), 7);
  // Not handled: the default procedure answers (WM_GETTEXTLENGTH gives the caption's length).
  form.On(WM_GETTEXTLENGTH, [](const Message&) { return NotHandled(); });
  EXPECT_EQ(form.Send(WM_GETTEXTLENGTH), 9);
  form.Forget(WM_USER + 1);
  EXPECT_EQ(form.Send(WM_USER + 1), 0);
}

TEST(Forms, ClosingRunsQueryCloseDestroyAndEndsTheLoop) {
  Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"forms test"));
  auto& form = app.Own<TestForm>(app);
  app.SetMainForm(form);
  ASSERT_TRUE(form.Create());
  form.ShowWithoutActivation();
  form.Hide();
  form.ShowWithoutActivation();
  EXPECT_EQ(form.events, (std::vector<std::string>{"firstshow"}));

  form.allowClose = false;
  form.Close();
  EXPECT_TRUE(form.Exists());

  form.allowClose = true;
  // WM_CLOSE to the application window closes the main form, which ends the loop.
  ::PostMessageW(app.Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_FALSE(form.Exists());
  EXPECT_EQ(form.events, (std::vector<std::string>{"firstshow", "closequery", "closequery", "close",
                                                   "destroy"}));
}

}  // namespace
}  // namespace orv::forms

namespace orv::forms {
namespace {

TEST(Forms, IdleEventRunsWhenTheQueueIsEmptyUntilItIsDone) {
  Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"idle test"));
  std::vector<std::string> order;
  int idleCalls = 0;
  app.On(WM_USER + 2, [&](const Message&) {
    order.push_back("message");
    return Handled();
  });
  app.onIdle = [&] {
    order.push_back("idle");
    // Not done twice: called again at once; then done, and the loop waits for the close.
    if (++idleCalls == 3) app.Post(WM_CLOSE);
    return idleCalls >= 3;
  };
  app.Post(WM_USER + 2);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(order, (std::vector<std::string>{"message", "idle", "idle", "idle"}));
}

}  // namespace
}  // namespace orv::forms
