// The form library's contracts the programs build on: ownership order, message routing
// with explicit handled/result, and the application window that owns the forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <memory>
#include <utility>

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Panel.h"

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
  Binding seven = form.On(WM_USER + 1, [](const Message&) { return Handled(7); });  // in front
  EXPECT_EQ(form.Send(WM_USER + 1), 7);
  // Not handled: the default procedure answers (WM_GETTEXTLENGTH gives the caption's length).
  form.On(WM_GETTEXTLENGTH, [](const Message&) { return NotHandled(); });
  EXPECT_EQ(form.Send(WM_GETTEXTLENGTH), 9);
  seven.Unbind();
  EXPECT_FALSE(seven.Bound());
  EXPECT_EQ(form.Send(WM_USER + 1, 21), 42) << "the handler bound before answers again";
}

// Handlers of one message run the newest first; one that does not handle passes the
// message to the one bound before it, one that handles ends the chain.
TEST(Forms, HandlersChainNewestFirstAndNotHandledFallsThrough) {
  Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"forms test"));
  auto& form = app.Own<TestForm>(app);
  ASSERT_TRUE(form.Create());
  struct Case {
    const char* name;
    bool newestHandles;
    std::vector<std::string> ran;
    LRESULT result;
  };
  const Case cases[] = {
      {"newest passes on", false, {"newest", "middle", "oldest"}, 3},
      {"newest handles", true, {"newest"}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ran;
    const UINT id = WM_APP + 40 + static_cast<UINT>(&c - cases);
    form.On(id, [&](const Message&) {
      ran.push_back("oldest");
      return Handled(3);
    });
    form.On(id, [&](const Message&) {
      ran.push_back("middle");
      return NotHandled();
    });
    form.On(id, [&, handles = c.newestHandles](const Message&) -> Reply {
      ran.push_back("newest");
      if (handles) return Handled(1);
      return NotHandled();
    });
    EXPECT_EQ(form.Send(id), c.result) << c.name;
    EXPECT_EQ(ran, c.ran) << c.name;
  }
}

// A derived form binding WM_SIZE for itself still gets the base's alignment of its
// children; a panel's own resize hook still runs although the panel binds WM_SIZE.
TEST(Forms, ADerivedHandlerExtendsTheBaseOne) {
  Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"forms test"));
  auto& form = app.Own<TestForm>(app);
  ASSERT_TRUE(form.Create());
  auto& panel = form.Own<Panel>();
  ASSERT_TRUE(panel.Create(Placement{&form, 0, 0, 10, 10}));
  panel.SetAlign(Align::kClient);
  int panelResized = 0;
  panel.onResize = [&] { ++panelResized; };
  int formSized = 0;
  form.On(WM_SIZE, [&](const Message&) {
    ++formSized;
    return NotHandled();
  });
  ::SetWindowPos(form.Handle(), nullptr, 0, 0, 300, 200,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  EXPECT_EQ(formSized, 1);
  EXPECT_EQ(panel.PixelWidth(), client.right) << "the form's own alignment ran too";
  EXPECT_EQ(panel.PixelHeight(), client.bottom);
  EXPECT_GE(panelResized, 1);
}

// Something that binds on a window it does not own keeps the binding in a ScopedBinding:
// once that goes, its handler is gone and the message reaches the handlers before it.
TEST(Forms, AScopedBindingTakesItsHandlerOffWhenDropped) {
  Application app(::GetModuleHandleW(nullptr));
  ASSERT_TRUE(app.Initialize(L"forms test"));
  auto& form = app.Own<TestForm>(app);
  ASSERT_TRUE(form.Create());
  const UINT id = WM_APP + 50;
  form.On(id, [](const Message&) { return Handled(1); });
  {
    struct Binder {
      int answer = 2;
      ScopedBinding binding;
    };
    auto binder = std::make_unique<Binder>();
    Binder* b = binder.get();
    binder->binding = form.On(id, [b](const Message&) { return Handled(b->answer); });
    EXPECT_EQ(form.Send(id), 2);
    binder.reset();  // the binder goes; the window stays
  }
  EXPECT_EQ(form.Send(id), 1) << "the dropped binder's handler still answered";

  // A handler may take itself off while it runs; it answers this once.
  Binding once;
  once = form.On(id, [&once](const Message&) {
    once.Unbind();
    return Handled(3);
  });
  EXPECT_EQ(form.Send(id), 3);
  EXPECT_EQ(form.Send(id), 1);

  // A binding that outlives its window's object is dropped without harm.
  ScopedBinding late;
  {
    auto& other = app.Own<TestForm>(app);
    ASSERT_TRUE(other.Create());
    late = other.On(id, [](const Message&) { return Handled(4); });
    ASSERT_TRUE(app.Free(other));
  }
  EXPECT_FALSE(late.Bound());
}

// A form freed by its owner, with a member control and components of its own, none of
// which its destructor mentions: every child window is gone (its handlers seeing it go)
// before any object is deleted.
class FormWithMembers : public Form {
 public:
  FormWithMembers(Application& app, std::vector<std::string>& log) : Form(app), log_(log) {}
  ~FormWithMembers() override { log_.push_back("delete form"); }
  bool Create() {
    FormParams p;
    p.className = L"OrvTestFormWithMembers";
    p.caption = L"members";
    if (!CreateForm(p) || !member_.Create(Placement{this, 0, 0, 50, 50})) return false;
    auto& owned = Own<Logged>(log_, "delete component");
    owned.Own<Logged>(log_, "delete inner component");
    auto& panel = Own<Panel>();
    if (!panel.Create(Placement{this, 60, 0, 50, 50})) return false;
    auto& button = panel.Own<Panel>();
    if (!button.Create(Placement{&panel, 0, 0, 10, 10})) return false;
    for (auto [window, name] : {std::pair<Window*, const char*>{&member_, "member"},
                                {&panel, "panel"},
                                {&button, "panel.child"}}) {
      window->On(WM_DESTROY, [this, name = std::string(name)](const Message&) {
        log_.push_back("window gone: " + name);
        return NotHandled();
      });
    }
    return true;
  }

 private:
  std::vector<std::string>& log_;
  Panel member_;
};

TEST(Forms, FreeingAFormDestroysItsChildWindowsBeforeAnyObject) {
  std::vector<std::string> log;
  {
    Application app(::GetModuleHandleW(nullptr));
    ASSERT_TRUE(app.Initialize(L"forms test"));
    auto& form = app.Own<FormWithMembers>(app, log);
    ASSERT_TRUE(form.Create());
  }
  ASSERT_FALSE(log.empty());
  size_t firstDelete = log.size();
  size_t lastWindow = 0;
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind("delete", 0) == 0 && firstDelete == log.size()) firstDelete = i;
    if (log[i].rfind("window gone", 0) == 0) lastWindow = i;
  }
  std::string all;
  for (const auto& line : log) all += line + "\n";
  EXPECT_LT(lastWindow, firstDelete) << all;
  EXPECT_NE(all.find("window gone: member"), std::string::npos) << all;
  EXPECT_NE(all.find("window gone: panel.child"), std::string::npos) << all;
  // Then the objects: the form, its components as its window part goes, each before its
  // own.
  const std::vector<std::string> deletions(log.begin() + static_cast<long>(firstDelete), log.end());
  EXPECT_EQ(deletions, (std::vector<std::string>{"delete form", "delete component",
                                                 "delete inner component"}))
      << all;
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
