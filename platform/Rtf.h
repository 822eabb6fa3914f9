// A small reader of rich text (RTF) that turns it into HTML for Qt's text views, which read no RTF.
#pragma once

#include <QString>

#include <string_view>

namespace rtf {

// Converts RTF bytes into an HTML document. It keeps paragraphs, line breaks, alignment, bold,
// italic, underline and font size; 8-bit characters (raw or as \'xx) are windows-1250 and \uN
// gives the Unicode character N. Font tables, colours, pictures, objects, headers, footers and
// other destinations are skipped, table cells run on as text, and fields show their result.
// Any input, also one that is not RTF at all, gives some HTML and never fails.
QString toHtml(std::string_view rtf);

} // namespace rtf
