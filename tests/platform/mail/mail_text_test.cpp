// A saved e-mail's text as its reader sees it: which part is read, how it is decoded, what is no mail at all and
// what is a damaged one.
#include "platform/mail/mail_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/qt/html_plain_text.h"
#include "platform/text/errors.h"
#include "tests/support/mail/counted_html.h"
#include "tests/support/error_of.h"
#include "tests/support/mail/saved_mails.h"

namespace vb {
namespace {

using test::MailBody;
using test::MailBytes;
using test::MailEncoding;
using test::SavedMail;

// CRLF lines ending in a CRLF; several cases expect them back byte for byte, so decoding must keep
// the line ends.
const std::string Picks = "Detroit 6\r\nMiami 9\r\nKansas City 7\r\nTie breaker [45]\r\n";

// The text read, none refused; nullopt for bytes that are no mail.
std::optional<std::string> TextRead(std::string_view bytes, const MailReading& reading = {}) {
  // MailText returns nullopt only for bytes it does not read as a mail; a mail whose parts are all
  // blank still gives a value, with an empty Text.
  const std::optional<MailTextRead> read = MailText(bytes, reading);
  if (!read) return std::nullopt;
  // Every caller here expects the text within any limit, so a refusal fails the test even though
  // the text is still returned.
  EXPECT_EQ(read->RefusedSize, 0);
  return read->Text;
}

struct TextCase {
  // Becomes the test's suffix through the name generator of each instantiation.
  const char* name;
  // A generator, so each mail is built only when its case runs.
  std::function<std::string()> bytes;
  std::string expected;
};

class MailTextOf : public testing::TestWithParam<TextCase> {
protected:
  // The converter is installed for the whole reading through SetHtmlText and cleared in TearDown
  // before the member goes away; an HTML body read with none installed raises ErrInvalidCall.
  void SetUp() override { SetHtmlText(&html_); }
  void TearDown() override { SetHtmlText(nullptr); }
  qt::QtHtmlText html_;
};

TEST_P(MailTextOf, IsTheFirstTextPartDecodedWithoutTheHeaderLines) {
  const std::string bytes = GetParam().bytes();
  const std::optional<std::string> text = TextRead(bytes);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, GetParam().expected);
}

const std::string HtmlTable =
    "<html><head><style>td { padding: 4px }</style><title>Week 2</title></head><body><p>My picks:</p>"
    "<table><tr><td>Detroit</td><td>6</td></tr><tr><td>Miami</td><td>9</td></tr></table>"
    "<p>Tie&nbsp;breaker [45] &amp; good luck<br>Ann</p></body></html>";
// The converter drops the style and title, gives a line for each paragraph, cell and br, a blank
// line after the table, a plain space for &nbsp; and & for &amp;, with no line end after the last
// line.
const std::string HtmlTableText = "My picks:\nDetroit\n6\nMiami\n9\n\nTie breaker [45] & good luck\nAnn";

INSTANTIATE_TEST_SUITE_P(
    SavedMails, MailTextOf,
    testing::Values(
        TextCase{"Utf8", [] { return MailBytes({.Bodies = {{.Text = "Ann\u00e9e: " + Picks}}}); }, "Ann\u00e9e: " + Picks},
        TextCase{"QuotedPrintable",
                 [] {
                   // The blank before the bare line feed is kept, the line feed comes back as
                   // CRLF, and a CRLF closes the last line.
                   return MailBytes({.Bodies = {{.Text = "Chiefs \nDetroit 6", .Encoding = MailEncoding::QuotedPrintable}}});
                 },
                 "Chiefs \r\nDetroit 6\r\n"},
        TextCase{"Base64", [] { return MailBytes({.Bodies = {{.Text = Picks, .Encoding = MailEncoding::Base64}}}); }, Picks},
        TextCase{"HtmlWhereTheTextPartIsBlank",
                 [] {
                   // The text part holds only blanks and line ends, so it counts as having no text
                   // and the base64 HTML part after it is decoded and converted.
                   return MailBytes({.Bodies = {{.Text = "\r\n \r\n", .Encoding = MailEncoding::QuotedPrintable},
                                                {.Subtype = "html", .Text = HtmlTable, .Encoding = MailEncoding::Base64}}});
                 },
                 HtmlTableText},
        TextCase{"TextBeforeHtml",
                 [] {
                   // Both parts have text, so the first is read and the HTML part is never
                   // converted.
                   return MailBytes({.Bodies = {{.Text = Picks}, {.Subtype = "html", .Text = HtmlTable}}});
                 },
                 Picks},
        TextCase{"Latin1", [] { return MailBytes({.Bodies = {{.Text = "Montr\u00e9al 8", .Charset = "iso-8859-1"}}}); },
                 "Montr\u00e9al 8\r\n"},
        TextCase{"Latin2",
                 [] {
                   // Letters that Latin-1 lacks, sent quoted-printable, show that the part's own
                   // charset decodes its bytes.
                   return MailBytes({.Bodies = {{.Text = "\u0141\u00f3d\u017a 8", .Charset = "iso-8859-2",
                                                 .Encoding = MailEncoding::QuotedPrintable}}});
                 },
                 "\u0141\u00f3d\u017a 8\r\n"},
        TextCase{"Forwarded", [] { return test::ForwardedMailBytes(MailBytes({.Bodies = {{.Text = Picks}}})); }, Picks},
        TextCase{"ForwardedWithANote",
                 [] { return test::ForwardedMailBytes(MailBytes({.Bodies = {{.Text = Picks}}}), "Ann's, late"); },
                 "Ann's, late"},
        TextCase{"NoTextPartAtAll",
                 [] { return MailBytes({.Bodies = {{.Subtype = "plain", .Text = " "}, {.Subtype = "html", .Text = "<p></p>"}}}); },
                 ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// A reader who seeks the part with the picks, told here by "Detroit" standing in it.
bool NamesDetroit(const std::string& text) { return text.find("Detroit") != std::string::npos; }

// The note does not name Detroit, so a reader seeking the picks passes it by for an attachment.
const std::string Note = "Picks attached. Good luck!\r\n";

// A part carrying the given text, attached under the file name b.txt.
MailBody Attached(const std::string& text) { return {.Text = text, .FileName = "b.txt"}; }

// The part is taken by value so its file name can be built from its subtype, "picks." and then the
// subtype; the note is the body, so the attachment always comes second.
std::string NoteBeside(MailBody attached) {
  attached.FileName = "picks." + attached.Subtype;
  return MailBytes({.Bodies = {{.Text = Note}}, .Attachments = {attached}});
}

// Same fixture and converter; only the reading changes, with NamesDetroit as the test each part's
// text must pass.
class MailTextSought : public MailTextOf {};

TEST_P(MailTextSought, IsTheFirstPartTheReaderSeeksElseTheFirstWithText) {
  const std::string bytes = GetParam().bytes();
  // Parts are tried in order and the first whose text passes Sought is returned; when none passes,
  // the first part with non-blank text is, as NoPartSought and ABlankPart show with the note and
  // with "Miami 9", the latter with no CRLF added.
  const std::optional<std::string> text = TextRead(bytes, {.Sought = NamesDetroit});
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    SavedMails, MailTextSought,
    testing::Values(
        TextCase{"AttachedBesideANote", [] { return NoteBeside({.Text = Picks}); }, Picks},
        TextCase{"ForwardedBelowANote",
                 [] { return test::ForwardedMailBytes(MailBytes({.Bodies = {{.Text = Picks}}}), "Ann's, late"); },
                 Picks},
        TextCase{"HtmlAttachedBesideANote", [] { return NoteBeside({.Subtype = "html", .Text = HtmlTable}); },
                 HtmlTableText},
        TextCase{"TheFirstOfTwoSought",
                 [] { return MailBytes({.Bodies = {{.Text = Picks}}, .Attachments = {Attached("Detroit 9")}}); },
                 Picks},
        TextCase{"NoPartSoughtGivesTheFirstWithText",
                 [] { return NoteBeside({.Text = "Miami 9\r\n"}); }, Note},
        TextCase{"ABlankPartIsNeverTaken",
                 [] { return MailBytes({.Bodies = {{.Text = " \r\n"}}, .Attachments = {Attached("Miami 9")}}); },
                 "Miami 9"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// "Detroit 6" and a thousand wishes of 13 characters that show: 13,008 in all.
std::string LongHtml() {
  std::string html = "<p>Detroit 6</p>";
  // 1000 × 13 + 8 = 13,008, the count the refusal reports.
  for (int i = 0; i < 1000; ++i) html += "<p>Good luck to all</p>";
  return html;
}

// Short in its text, but three thousand blocks deep.
std::string DeepHtml() {
  // Nothing closes the divs, so only 8 characters show; the refusal must come from the shape, not
  // from the count.
  std::string html = "Detroit 6";
  for (int i = 0; i < 3000; ++i) html += "<div>";
  return html;
}

MailBody Base64Html(const std::string& html) {
  // Base64 hides the markup in the raw mail; the sizes compared below are of the decoded HTML.
  return {.Subtype = "html", .Text = html, .Encoding = MailEncoding::Base64};
}

using MailHtmlRefusal = MailTextOf;

TEST_F(MailHtmlRefusal, AnHtmlTextOverTheLimitIsToldByItsShownCharactersUnconverted) {
  const std::string bytes = MailBytes({.Bodies = {Base64Html(LongHtml())}});
  // Counts conversions while it lives, proving a refusal is decided without converting.
  test::CountedHtmlText counted;
  // 3073 is below the 13,008 characters shown, so the part is refused: RefusedSize carries the
  // count and Text stays empty.
  const std::optional<MailTextRead> refused = MailText(bytes, {.Limit = 3073});
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->RefusedSize, 13008);
  EXPECT_EQ(refused->Text, "");
  EXPECT_EQ(counted.Conversions(), 0);
  // A limit equal to the count is accepted, so only a count above it is refused; the text starts
  // "Detroit 6\nG" as each paragraph is its own line.
  const std::optional<MailTextRead> read = MailText(bytes, {.Limit = 13008});
  EXPECT_EQ(read->RefusedSize, 0);
  EXPECT_EQ(read->Text.substr(0, 11), "Detroit 6\nG");
  EXPECT_EQ(counted.Conversions(), 1);
}

TEST_F(MailHtmlRefusal, AnHtmlPartThatWouldConvertSlowlyIsToldByItsBytesUnconverted) {
  const std::string html = DeepHtml();
  const std::string bytes = MailBytes({.Bodies = {Base64Html(html)}});
  test::CountedHtmlText counted;
  const std::optional<MailTextRead> refused = MailText(bytes, {.Limit = 3073});
  ASSERT_TRUE(refused.has_value());
  // For a slow shape RefusedSize is the decoded HTML's byte length, not a count of shown
  // characters.
  EXPECT_EQ(refused->RefusedSize, static_cast<long>(html.size()));
  EXPECT_EQ(counted.Conversions(), 0);
}

TEST_F(MailHtmlRefusal, ARefusedPartGivesWayToALaterOneSought) {
  const std::string bytes =
      MailBytes({.Bodies = {{.Subtype = "html", .Text = DeepHtml()}},
                 .Attachments = {{.Subtype = "html", .Text = "<p>Detroit 6</p>", .FileName = "picks.html"}}});
  test::CountedHtmlText counted;
  // The refused first part does not end the search: the attached part is converted and returned,
  // and the deep one is judged by its shape alone.
  const std::optional<MailTextRead> sought = MailText(bytes, {.Sought = NamesDetroit, .Limit = 3073});
  EXPECT_EQ(sought->RefusedSize, 0);
  EXPECT_EQ(sought->Text, "Detroit 6");
  EXPECT_EQ(counted.Conversions(), 1) << "the deep part is not converted to be searched";
  EXPECT_GT(MailText(bytes, {.Limit = 3073})->RefusedSize, 3073) << "where none is sought, the first is the one";
}

TEST(MailText, EightKilobytesOfHeaderLinesStayOut) {
  const std::string bytes = test::MailBytes({.Bodies = {{.Text = Picks}}, .HeaderBytes = 8192});
  // These assertions prove the generated mail really has a header block of 8 KiB or more, with a
  // DKIM-Signature field, before its text is compared.
  ASSERT_GE(test::HeaderBlockLength(bytes), 8192u);
  ASSERT_NE(bytes.find("DKIM-Signature:"), std::string::npos);
  EXPECT_EQ(TextRead(bytes), Picks);
}

TEST(MailText, ATextThatIsNoMailIsLeftToBeReadAsItStands) {
  // An empty text, bare lines, a header-like line over plain lines and control or invalid bytes
  // all give nullopt rather than an error.
  for (const char* text : {"", "Detroit 6\r\nMiami 9", "Picks: Detroit 6\r\nMiami 9 [45]\r\n",
                           "Subject: my picks\r\nDetroit 6\r\n\r\nMiami 9", "\x01\x02garbage\xff"})
    EXPECT_EQ(TextRead(text), std::nullopt) << text;
}

TEST(MailText, AMailCutShortOrAMultipartWithoutPartsIsDamaged) {
  const std::string whole = test::MailBytes({.Bodies = {{.Text = Picks}, {.Subtype = "html", .Text = HtmlTable}}});
  const std::string headers = "From: ann@players.example\r\nMIME-Version: 1.0\r\n";
  // A mail cut in half, a multipart whose boundary never appears in the body and a multipart with
  // no boundary at all each raise ErrInvalidFileFormat rather than giving nullopt.
  for (const std::string& bytes :
       {whole.substr(0, whole.size() / 2),
        headers + "Content-Type: multipart/alternative; boundary=\"b1\"\r\n\r\nDetroit 6\r\n",
        headers + "Content-Type: multipart/mixed\r\n\r\nDetroit 6\r\n"})
    EXPECT_EQ(test::ErrorOf([&] { MailText(bytes); }), ErrInvalidFileFormat) << bytes;
}

TEST(MailText, AnHtmlBodyNeedsTheConverter) {
  // Clears any converter left installed; with none, an HTML-only mail raises ErrInvalidCall
  // instead of giving text.
  SetHtmlText(nullptr);
  const std::string bytes = test::MailBytes({.Bodies = {{.Subtype = "html", .Text = HtmlTable}}});
  EXPECT_EQ(test::ErrorOf([&] { MailText(bytes); }), ErrInvalidCall);
}

}  // namespace
}  // namespace vb
