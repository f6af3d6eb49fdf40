// An HTML body measured without converting it: the characters counted never pass what the real converter shows,
// and its shape tells the bodies that it converts quickly from those it would take long over.
#include "platform/mail/html_measure.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "platform/qt/html_plain_text.h"

namespace vb {
namespace {

// The characters of the converted text that are not blanks.
long ShownByTheConverter(const std::string& html) {
  // Converts with the real converter, then counts its output one code point at a time (toUcs4, so
  // a character outside the 16-bit range counts once) and skips each character QChar::isSpace
  // calls blank; the measured shape must never count more than this.
  qt::QtHtmlText converter;
  long shown = 0;
  for (const char32_t c : QString::fromStdString(converter.PlainText(html)).toUcs4())
    if (!QChar::isSpace(c)) ++shown;
  return shown;
}

// Gives around followed by times copies of unit, so around appears once at the start:
// Repeated("<div>", 3, "x") is "x<div><div><div>", and times of zero gives around alone.
std::string Repeated(const std::string& unit, std::size_t times, const std::string& around = "") {
  std::string html = around;
  for (std::size_t i = 0; i < times; ++i) html += unit;
  return html;
}

// Markup the converter reads in its own way: hidden elements, quotes in tags, comments, entities, blanks.
const char* const Tricky[] = {
    "<div style='display:none'>shown all the same</div>after",
    "<head>head text<title>T</title><meta x=1></head><body>b</body>",
    "<head><title>t</title></head>q",
    "<head><meta x></head>q",
    "<head><title>t</title><p>q",
    "<head><style>x</style>q",
    "<head><div>d</div>y</head>q",
    "<script>if (a<b) {}</script>q",
    "<script>a<b></b></script>q",
    "<style>a<b</style>q",
    "<title>a<b>x</b>y</title>q",
    "<SCRIPT>x</SCRIPT>q",
    "<!-- comment -->c<!doctype html>d<?php x ?>e",
    "< !-- a>b -->c",
    "<!-->x-->y",
    "<! x -- > y>z",
    "x<![CDATA[ cdata ]]>y",
    "a < b > c",
    "x<1>y x<>y x</>y",
    "<a title=\"x>y\">link</a>",
    "<a b=c\"d>e\"f</a>g",
    "<a \"x>y\">z",
    "&amp;&foo;&nbsp;&#8203;&#0;z a&b",
    "<p>   spaced    out   </p>\u00a0\u3000\u2028x",
    "<pre>  a  \n  b</pre>",
    "<img src='data:image/png;base64,AAAA' alt='alt'>",
    "<p>a</p><head>h</head>z<p>b</p>",
    "<head/>q<style/>r<title/>s",
    "<table>stray<tr><td>x</td></tr></table>q",
    "<table border=1>\xE9tr><th>Team</th></tr></table>q",
    "<table><tr>stray<td>x</td>after</tr>end</table>q",
    "<table><tbody>stray<tr><td>x</td></tr></tbody><tfoot>f<tr><td>y</td></tr></tfoot></table>q",
    "<table><caption>cap</caption><tr><td>x<table>inner<tr><td>y</td></tr></table>z</td></tr></table>q",
    "<td>cell</td>no table<tr>row</tr>q",
    "<html><head><meta http-equiv=Content-Type content=\"text/html\"><style><!-- p.MsoNormal {margin:0} --></style>"
    "<!--[if gte mso 9]><xml><o:shapedefaults v:ext=\"edit\" /></xml><![endif]--></head><body lang=EN-US>"
    "<div class=WordSection1><p class=MsoNormal>Detroit 6<o:p></o:p></p><![if !supportLists]>*<![endif]></div>"
    "</body></html>",
};

// Only a bound is checked on the tricky bodies: ShownAtLeast may count fewer than the converter
// shows but never more, and the body is streamed so a failure names its input.
TEST(HtmlShape, CountsNoMoreThanTheConverterShows) {
  for (const std::string html : Tricky) EXPECT_LE(ShapeOf(html).ShownAtLeast, ShownByTheConverter(html)) << html;
}

// An entity counts as none, as it may stand for a blank.
TEST(HtmlShape, CountsTheCharactersOfPlainMarkupExactly) {
  // For these plain bodies the measure and the converter must both reach the exact count:
  // "<p>Detroit 6</p>" shows "Detroit6", 8; in the second the title and style count for nothing,
  // leaving "Miami9", 6; "Montréal" and "8" give 9; the comment is skipped and "TampaBay" with
  // "14" gives 10.
  const std::pair<const char*, long> cases[] = {
      {"<p>Detroit 6</p>", 8},
      {"<html><head><title>Week 2</title><style>p {}</style></head><body><p>Miami 9</p></body></html>", 6},
      {"<table><tr><td>Montr\u00e9al</td><td>8</td></tr></table>", 9},
      {"<!-- Ann --><p>Tampa Bay<br>14</p>", 10},
  };
  for (const auto& [html, shown] : cases) {
    // Both sides are held to the same number, so a failure tells whether the measure or the
    // converter moved.
    EXPECT_EQ(ShapeOf(html).ShownAtLeast, shown) << html;
    EXPECT_EQ(ShownByTheConverter(html), shown) << html;
  }
}

// One body for the speed check: its name becomes the test's suffix, the generator builds the large
// body only when its case runs, and quick is what ConvertsQuickly must answer.
struct ShapeCase {
  const char* name;
  std::function<std::string()> html;
  bool quick;
};

class HtmlConversion : public testing::TestWithParam<ShapeCase> {};

TEST_P(HtmlConversion, IsQuickWithinItsBounds) {
  // ConvertsQuickly decides from the shape alone, so each case pins which side of its bounds the
  // body lies on.
  EXPECT_EQ(ConvertsQuickly(ShapeOf(GetParam().html())), GetParam().quick);
}

// A styled paragraph with a namespaced empty element and a CRLF, as a mail program writes it; six
// hundred of these must still count as quick.
const std::string OutlookParagraph =
    "<p class=MsoNormal><span style='font-size:11.0pt;font-family:\"Calibri\",sans-serif;color:#1F497D'>"
    "Detroit 6, Miami 9<o:p></o:p></span></p>\r\n";

// Quick bodies show what the bounds allow: long but shallow markup, paragraphs left open,
// self-closed blocks. Each slow body pushes one measure too far: 3000 nested divs, 3000 open list
// items, 3000 images, 30,000 tags (15,000 repeats of an open and a close), or text of 2 << 20 =
// 2,097,152 bytes. The links show that "/>" after an unquoted value closes no tag.
INSTANTIATE_TEST_SUITE_P(
    Bodies, HtmlConversion,
    testing::Values(
        ShapeCase{"AMailProgramsLongLetter", [] { return Repeated(OutlookParagraph, 600, "<html><body>"); }, true},
        ShapeCase{"TwoHundredParagraphsLeftOpen", [] { return Repeated("<p>Detroit 6", 200); }, true},
        ShapeCase{"ANewsletterOfImages", [] { return Repeated("<p><img src=\"cid:a\"></p>", 300); }, true},
        ShapeCase{"ThreeThousandBlocksClosedByTheirSlash", [] { return Repeated("<div/><br />", 3000); }, true},
        ShapeCase{"ThreeThousandNestedBlocks", [] { return Repeated("<div>", 3000, "Detroit 6"); }, false},
        ShapeCase{"ThreeThousandLinksWhoseValueEndsInASlashCloseNone", [] { return Repeated("<a href=/a/>", 3000); }, false},
        ShapeCase{"ThreeThousandListItemsLeftOpen", [] { return Repeated("<li>a", 3000, "<ul>"); }, false},
        ShapeCase{"ThreeThousandImages", [] { return Repeated("<img>", 3000); }, false},
        ShapeCase{"ThirtyThousandTags", [] { return Repeated("<b>a</b>", 15000); }, false},
        ShapeCase{"TwoMegabytesOfText", [] { return "<p>" + std::string(2 << 20, 'x') + "</p>"; }, false}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vb
