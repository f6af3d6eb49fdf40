#include "platform/mail/mail_text.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/mail/gmime_handles.h"
#include "platform/mail/html_measure.h"
#include "platform/mail/html_text.h"
#include "platform/text/errors.h"
#include "platform/text/text_file.h"

namespace vb {
namespace {

using gmime::Owned;

// What the parser found wrong, and where.
struct ParseReport {
  std::vector<GMimeParserWarning> issues;
  std::vector<gint64> badHeaderAt;
};

void Note(gint64 offset, GMimeParserWarning issue, const gchar*, gpointer report) {
  auto& r = *static_cast<ParseReport*>(report);
  r.issues.push_back(issue);
  if (issue == GMIME_CRIT_INVALID_HEADER_NAME) r.badHeaderAt.push_back(offset);
}

bool Damaged(const ParseReport& report) {
  static constexpr GMimeParserWarning fatal[] = {
      GMIME_WARN_MALFORMED_MULTIPART, GMIME_WARN_TRUNCATED_MESSAGE,          GMIME_WARN_MALFORMED_MESSAGE,
      GMIME_CRIT_MULTIPART_WITHOUT_BOUNDARY, GMIME_CRIT_NESTING_OVERFLOW, GMIME_CRIT_PART_WITHOUT_HEADERS_OR_CONTENT};
  return std::any_of(report.issues.begin(), report.issues.end(), [](GMimeParserWarning w) {
    return std::find(std::begin(fatal), std::end(fatal), w) != std::end(fatal);
  });
}

// A mail program always writes one of these; a text whose first line merely looks like a header has none.
bool HasMailHeader(GMimeObject* message) {
  static constexpr const char* names[] = {"From", "Date", "Message-ID", "MIME-Version", "Content-Type", "Received"};
  GMimeHeaderList* headers = g_mime_object_get_header_list(message);
  return std::any_of(std::begin(names), std::end(names),
                     [headers](const char* name) { return g_mime_header_list_contains(headers, name); });
}

// Where the message's own header block ends: its first empty line.
gint64 HeaderBlockEnd(std::string_view bytes) {
  for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1)) {
    const std::size_t next = at + 1;
    if (next < bytes.size() && (bytes[next] == '\n' || bytes.substr(next, 2) == "\r\n")) return static_cast<gint64>(next);
  }
  return static_cast<gint64>(bytes.size());
}

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

std::string TextOf(GMimeTextPart* part) {
  gchar* raw = g_mime_text_part_get_text(part);
  if (!raw) return {};
  // Without a charset, or with one iconv does not know, the bytes come as they were sent.
  std::string text = DecodeFileText(raw);
  g_free(raw);
  return text;
}

// The parts of the type text/<subtype>, depth first, forwarded messages looked into in their place.
void CollectTextParts(GMimeObject* object, const char* subtype, std::vector<GMimeTextPart*>& parts) {
  if (GMIME_IS_MESSAGE_PART(object)) {
    GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
    GMimeObject* body = inner ? g_mime_message_get_mime_part(inner) : nullptr;
    if (body) CollectTextParts(body, subtype, parts);
    return;
  }
  if (GMIME_IS_MULTIPART(object)) {
    GMimeMultipart* multipart = GMIME_MULTIPART(object);
    for (int i = 0; i < g_mime_multipart_get_count(multipart); ++i)
      CollectTextParts(g_mime_multipart_get_part(multipart, i), subtype, parts);
    return;
  }
  GMimeContentType* type = g_mime_object_get_content_type(object);
  if (GMIME_IS_TEXT_PART(object) && g_mime_content_type_is_type(type, "text", subtype))
    parts.push_back(GMIME_TEXT_PART(object));
}

// An HTML part's text, or its refusal when its shape tells that the text passes the limit or that the
// conversion would take long.
MailTextRead HtmlRead(const std::string& html, long limit) {
  const HtmlShape shape = ShapeOf(html);
  if (shape.ShownAtLeast > limit) return {"", shape.ShownAtLeast};
  constexpr std::size_t most = std::numeric_limits<long>::max();
  if (!ConvertsQuickly(shape)) return {"", static_cast<long>(std::min(shape.Bytes, most))};
  return {HtmlPlainText(html)};
}

// What the reader sees in the part; nothing when it holds only blanks.
std::optional<MailTextRead> ShownText(GMimeTextPart* part, bool html, long limit) {
  MailTextRead read = html ? HtmlRead(TextOf(part), limit) : MailTextRead{TextOf(part)};
  if (read.RefusedSize == 0 && IsBlank(read.Text)) return std::nullopt;
  return read;
}

bool Sought(const MailTextRead& read, const MailReading& reading) {
  return !reading.Sought || (read.RefusedSize == 0 && reading.Sought(read.Text));
}

// The plain parts come before the HTML ones; without a part sought the first with text is taken at once, so
// that no HTML is converted in vain.
MailTextRead ChosenText(GMimeObject* body, const MailReading& reading) {
  std::optional<MailTextRead> first;
  for (const bool html : {false, true}) {
    std::vector<GMimeTextPart*> parts;
    CollectTextParts(body, html ? "html" : "plain", parts);
    for (GMimeTextPart* part : parts) {
      std::optional<MailTextRead> read = ShownText(part, html, reading.Limit);
      if (!read) continue;
      if (Sought(*read, reading)) return std::move(*read);
      if (!first) first = std::move(read);
    }
  }
  return first.value_or(MailTextRead{});
}

}  // namespace

std::optional<MailTextRead> MailText(std::string_view bytes, const MailReading& reading) {
  gmime::Start();
  Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
  Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
  ParseReport report;
  std::unique_ptr<GMimeParserOptions, decltype(&g_mime_parser_options_free)> options(g_mime_parser_options_new(),
                                                                                      g_mime_parser_options_free);
  g_mime_parser_options_set_warning_callback(options.get(), Note, &report);
  Owned<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), options.get()));
  if (!message || !HasMailHeader(GMIME_OBJECT(message.get()))) return std::nullopt;
  const gint64 headersEnd = HeaderBlockEnd(bytes);
  if (std::any_of(report.badHeaderAt.begin(), report.badHeaderAt.end(), [&](gint64 at) { return at < headersEnd; }))
    return std::nullopt;
  if (Damaged(report)) Raise(ErrInvalidFileFormat);
  GMimeObject* body = g_mime_message_get_mime_part(message.get());
  if (!body) return MailTextRead{};
  return ChosenText(body, reading);
}

}  // namespace vb
