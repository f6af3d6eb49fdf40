/*
 * Builds a saved e-mail's bytes with GMime from a SavedMail. MailBytes makes a message with fixed
 * sender, recipient, date and message id, gives it a body from NewBody (one text part, a
 * multipart/alternative, and around either a multipart/mixed when there are attachments), pads its
 * header with Received and DKIM-Signature lines up to HeaderBytes, and writes it with CR LF line
 * ends. ForwardedMailBytes parses a finished mail and attaches it as a message/rfc822 part after a
 * plain note. Both call vb::gmime::Start before any other GMime call, and each object made is held
 * in Owned while it is put into its container.
 */
#include "tests/support/mail/saved_mails.h"

#include <stdexcept>

#include "platform/mail/gmime_handles.h"

namespace vb::test {
namespace {

using vb::gmime::Owned;

// EightBit, and any value the switch does not name, fall through to 8bit.
GMimeContentEncoding EncodingOf(MailEncoding e) {
  switch (e) {
    case MailEncoding::QuotedPrintable: return GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE;
    case MailEncoding::Base64: return GMIME_CONTENT_ENCODING_BASE64;
    case MailEncoding::EightBit: break;
  }
  return GMIME_CONTENT_ENCODING_8BIT;
}

std::string Converted(const std::string& utf8, const std::string& charset) {
  // The text is held as UTF-8, so a UTF-8 charset, whatever its case, needs no conversion; for
  // another charset g_convert recodes it, so "é" becomes the single byte 0xE9 in iso-8859-1, and a
  // text the charset cannot hold yields null and a throw.
  if (g_ascii_strcasecmp(charset.c_str(), "utf-8") == 0) return utf8;
  gsize written = 0;
  gchar* out = g_convert(utf8.data(), static_cast<gssize>(utf8.size()), charset.c_str(), "UTF-8", nullptr, &written,
                         nullptr);
  if (!out) throw std::runtime_error("no " + charset + " form of the text");
  std::string bytes(out, written);
  g_free(out);
  return bytes;
}

GMimeObject* NewPart(const MailBody& body) {
  GMimeTextPart* part = g_mime_text_part_new_with_subtype(body.Subtype.c_str());
  const std::string bytes = Converted(body.Text, body.Charset);
  Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
  // The stream holds raw text, so the content transfer encoding set below is what the writer
  // applies to it.
  Owned<GMimeDataWrapper> content(g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
  g_mime_part_set_content(GMIME_PART(part), content.get());
  g_mime_text_part_set_charset(part, body.Charset.c_str());
  g_mime_part_set_content_encoding(GMIME_PART(part), EncodingOf(body.Encoding));
  // A file name turns the part into an attachment, with a Content-Disposition of attachment and
  // that filename.
  if (!body.FileName.empty()) {
    g_mime_object_set_disposition(GMIME_OBJECT(part), GMIME_DISPOSITION_ATTACHMENT);
    g_mime_part_set_filename(GMIME_PART(part), body.FileName.c_str());
  }
  return GMIME_OBJECT(part);
}

// The optional `first` goes in ahead of the parts made from `parts`; the caller keeps its own
// reference to it.
GMimeObject* NewMultipart(const char* subtype, const std::vector<MailBody>& parts, GMimeObject* first = nullptr) {
  GMimeMultipart* multipart = g_mime_multipart_new_with_subtype(subtype);
  if (first) g_mime_multipart_add(multipart, first);
  for (const MailBody& body : parts) {
    Owned<GMimeObject> part(NewPart(body));
    g_mime_multipart_add(multipart, part.get());
  }
  return GMIME_OBJECT(multipart);
}

GMimeObject* NewBody(const SavedMail& mail) {
  // Exactly one body becomes a bare part; none or several become a multipart/alternative, which
  // with none has no parts.
  GMimeObject* body = mail.Bodies.size() == 1 ? NewPart(mail.Bodies.front()) : NewMultipart("alternative", mail.Bodies);
  if (mail.Attachments.empty()) return body;
  // The bare or alternative body becomes the first part of the mixed multipart, followed by the
  // attachments; inner releases this function's reference when it returns.
  Owned<GMimeObject> inner(body);
  return NewMultipart("mixed", mail.Attachments, inner.get());
}

GMimeMessage* NewMessage(const std::string& subject) {
  GMimeMessage* message = g_mime_message_new(TRUE);
  g_mime_message_add_mailbox(message, GMIME_ADDRESS_TYPE_FROM, "Ann Player", "ann@players.example");
  g_mime_message_add_mailbox(message, GMIME_ADDRESS_TYPE_TO, "Pool Office", "pool@office.example");
  g_mime_message_set_subject(message, subject.c_str(), "utf-8");
  // A fixed date and message id keep the bytes the same from run to run.
  GDateTime* date = g_date_time_new_utc(2024, 9, 12, 8, 30, 0);
  g_mime_message_set_date(message, date);
  g_date_time_unref(date);
  g_mime_message_set_message_id(message, "picks-2024-w2@players.example");
  return message;
}

// DOS newlines give every line CR LF; the memory stream's byte array is copied into the string
// before the stream is released.
std::string Written(GMimeObject* object) {
  Owned<GMimeStream> stream(g_mime_stream_mem_new());
  GMimeFormatOptions* options = g_mime_format_options_new();
  g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
  g_mime_object_write_to_stream(object, options, stream.get());
  g_mime_format_options_free(options);
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
  return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

// The routing lines of a mail that passed six relays, then the sending domains' signatures, as many as it takes.
void AddHeaderLines(GMimeMessage* message, std::size_t atLeast) {
  GMimeObject* object = GMIME_OBJECT(message);
  // Each round writes the whole message again to measure its header block, and the loop stops as
  // soon as that block reaches atLeast, so an atLeast no larger than the plain header (0 included)
  // adds nothing.
  for (int n = 0; HeaderBlockLength(Written(object)) < atLeast; ++n) {
    // The hop number makes each Received line different, and n % 10 keeps the seconds field to two
    // digits; prepending puts the newest hop on top.
    const std::string hop = std::to_string(n);
    g_mime_object_prepend_header(object, "Received",
                                 ("from relay" + hop + ".mail.example (relay" + hop +
                                  ".mail.example [192.0.2." + hop + "]) by mx" + hop +
                                  ".office.example with ESMTPS id 4Wq" + hop +
                                  "Zx; Thu, 12 Sep 2024 08:30:0" + std::to_string(n % 10) + " +0000")
                                     .c_str(),
                                 nullptr);
    // A signature follows every third Received line: n = 2, 5, 8, and so on.
    if (n % 3 != 2) continue;
    std::string signature = "v=1; a=rsa-sha256; c=relaxed/relaxed; d=players.example; s=sel" + hop +
                            "; h=from:to:subject:date:message-id; bh=47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=; b=";
    // Six copies of one fixed piece make the b= value long enough to be folded when written.
    for (int k = 0; k < 6; ++k) signature += "dGVhbXMgYW5kIHBvaW50cyBhbmQgYSBndWVzcyBmb3IgdGhlIHRpZSBicmVha2Vy";
    g_mime_object_prepend_header(object, "DKIM-Signature", signature.c_str(), nullptr);
  }
}

}  // namespace

std::size_t HeaderBlockLength(const std::string& bytes) {
  // With "A: b\r\n\r\nbody", end is 4 and the length is 6: the header's last CR LF counts, the
  // empty line does not; with no empty line the whole string counts.
  const std::size_t end = bytes.find("\r\n\r\n");
  return end == std::string::npos ? bytes.size() : end + 2;
}

std::string MailBytes(const SavedMail& mail) {
  vb::gmime::Start();
  Owned<GMimeMessage> message(NewMessage(mail.Subject));
  Owned<GMimeObject> body(NewBody(mail));
  g_mime_message_set_mime_part(message.get(), body.get());
  // Added after the body is set, so the measured block already holds the Content-Type and MIME
  // lines it brings.
  AddHeaderLines(message.get(), mail.HeaderBytes);
  return Written(GMIME_OBJECT(message.get()));
}

std::string ForwardedMailBytes(const std::string& inner, const std::string& note) {
  vb::gmime::Start();
  Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(inner.data(), inner.size()));
  Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
  // Null when the bytes do not parse as a message.
  Owned<GMimeMessage> forwarded(g_mime_parser_construct_message(parser.get(), nullptr));
  if (!forwarded) throw std::runtime_error("the forwarded mail does not parse");
  Owned<GMimeMessagePart> attached(g_mime_message_part_new_with_message("rfc822", forwarded.get()));
  Owned<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
  // The note is a text/plain part in UTF-8 with the defaults of MailBody.
  Owned<GMimeObject> text(NewPart({"plain", note}));
  g_mime_multipart_add(mixed.get(), text.get());
  g_mime_multipart_add(mixed.get(), GMIME_OBJECT(attached.get()));
  Owned<GMimeMessage> message(NewMessage("Fwd: Bears or Lions this week?"));
  g_mime_message_set_mime_part(message.get(), GMIME_OBJECT(mixed.get()));
  return Written(GMIME_OBJECT(message.get()));
}

}  // namespace vb::test
