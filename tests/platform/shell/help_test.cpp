// Help through the host: the document at its context, named the owner, or the help system's message when the
// document is missing or no plain file; and web pages, which only an absolute http or https address with a host names.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/shell/help.h"
#include "platform/shell/web_page.h"
#include "tests/support/file_kinds.h"
#include "tests/support/forms_fixture.h"
#include "tests/support/step_watch.h"

namespace vb {
namespace {

using HelpCall = test::ScriptedHost::HelpCall;

// The help owner set by SetHelpOwner stays set between calls, so TearDown clears it back to null
// before the base fixture tears down; otherwise the next test would start with this test's window
// as owner.
class HelpTest : public test::FormsTest {
protected:
  void TearDown() override {
    SetHelpOwner(nullptr);
    FormsTest::TearDown();
  }
  // A real file in the program folder, so ShowHelp finds the document and hands it to the host
  // instead of reporting it missing.
  std::string document = folders.Write("program/Help Topics.html", "<html></html>").string();
  Form main{"FrmVandreth"};
};

// Traced: before any owner is set the host gets an empty owner name; with no context given,
// HelpContents is passed; after SetHelpOwner every call carries "FrmVandreth".
TEST_F(HelpTest, TheDocumentGoesToTheHostAtItsContextOwnedByTheNamedWindow) {
  ShowHelp(document, 5);
  SetHelpOwner(&main);
  ShowHelp(document);
  std::string windowsSpelling = document;
  // Only the last '/' becomes a backslash, the one before "Help Topics.html"; the host still
  // receives the path spelled with '/', as the third expected call shows.
  windowsSpelling.replace(windowsSpelling.rfind('/'), 1, "\\");
  ShowHelp(windowsSpelling, 9);
  EXPECT_EQ(host.HelpCalls(), (std::vector<HelpCall>{
                                  {document, 5, ""}, {document, HelpContents, "FrmVandreth"}, {document, 9, "FrmVandreth"}}));
}

TEST_F(HelpTest, AMissingDocumentIsReportedByItsPathAndNothingIsShown) {
  SetHelpOwner(&main);
  const std::string missing = (folders.Program() / "Vandreth.html").string();
  // The expectation is registered before the call, so the scripted host can answer the message box
  // with vbOK when it appears.
  host.ExpectMsgBox(MissingHelpText(missing), vbOK, "Help");
  ShowHelp(missing, 2);
  EXPECT_TRUE(host.HelpCalls().empty());
  ASSERT_EQ(host.MsgBoxFlags().size(), 1u);
  EXPECT_EQ(host.MsgBoxFlags()[0], vbExclamation);
  EXPECT_NE(MissingHelpText(missing).find(missing), std::string::npos) << "the message names the document";
}

// A pipe nobody writes to or a device in the document's place would hold the help window: it is not found.
TEST_F(HelpTest, ADocumentThatIsNoPlainFileIsReportedAsMissing) {
  // MakeFileOfKind puts each kind in turn at the document's own path and returns an empty string
  // when it succeeds; RunBounded limits the ShowHelp call, so a read that never returns fails the
  // test instead of stalling the run.
  for (test::FileKind kind : {test::FileKind::Fifo, test::FileKind::DevZero, test::FileKind::Folder}) {
    SCOPED_TRACE(test::FileKindName(kind));
    ASSERT_EQ(test::MakeFileOfKind(kind, document), "");
    // Each kind brings up its own message, so the expectation is set again on every pass.
    host.ExpectMsgBox(MissingHelpText(document), vbOK, "Help");
    test::RunBounded(std::string("help over a ") + test::FileKindName(kind), [&] { ShowHelp(document, 2); });
    EXPECT_TRUE(host.HelpCalls().empty());
  }
}

// HelpContents maps to "contents" and a numbered context to "context-" and its number, as 2 and 9
// show.
TEST_F(HelpTest, EachContextHasItsAnchor) {
  EXPECT_EQ(HelpAnchor(HelpContents), "contents");
  EXPECT_EQ(HelpAnchor(2), "context-2");
  EXPECT_EQ(HelpAnchor(9), "context-9");
}

struct AddressCase {
  const char* Address;
  bool WebPage;
};

// Besides the scheme, the address is refused for a leading blank, a blank or line feed inside it,
// user info before the host, a host starting with '-', an empty label, an empty host, or a port
// that is empty or holds a letter; the scheme is matched ignoring case.
TEST(WebPageAddress, OnlyAnAbsoluteHttpOrHttpsAddressWithAHostNamesAWebPage) {
  const AddressCase cases[] = {
      {"https://www.vandreth.example", true},
      {"http://www.vandreth.example/pool/index.html", true},
      {"HTTPS://Example.org:8443/a?b=1&c=2#top", true},
      {"https://[2001:db8::1]/", true},
      {"https://localhost", true},
      {"file:///home/user/.bashrc", false},
      {"/usr/bin/xterm", false},
      {"xterm", false},
      {"javascript:alert(1)", false},
      {"ftp://ftp.example.org/", false},
      {"www.example.org", false},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://exa mple.org", false},
      {" https://example.org", false},
      {"https://example.org/\n--help", false},
      {"https://user@example.org/", false},
      {"https://-rm.example.org", false},
      {"https://example..org", false},
      {"https://example.org:", false},
      {"https://example.org:80a", false},
      {"mailto:info@vandreth.example", false},
  };
  // The address is printed in quotes so that the empty case and the leading-blank case can be told
  // apart in a failure.
  for (const AddressCase& c : cases) EXPECT_EQ(IsWebPageAddress(c.Address), c.WebPage) << '"' << c.Address << '"';
}

TEST_F(HelpTest, OnlyAWebPageIsHandedToTheBrowser) {
  // OpenWebPage applies the same rule: only the two web addresses reach the browser, in call
  // order, and the query "?3" arrives unchanged.
  for (const char* address : {"https://www.vandreth.example", "/usr/bin/xterm", "javascript:alert(1)", "",
                              "http://pool.example/week?3"})
    OpenWebPage(address);
  EXPECT_EQ(host.OpenedUrls(), (std::vector<std::string>{"https://www.vandreth.example", "http://pool.example/week?3"}));
}

}  // namespace
}  // namespace vb
