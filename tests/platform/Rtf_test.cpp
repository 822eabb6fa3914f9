// Tests of the RTF to HTML reader, checked through the document Qt builds from its HTML.
#include "platform/Rtf.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

// Runs small RTF strings through rtf::toHtml, lets QTextDocument parse the HTML and checks the
// text, character formats and paragraph alignment that Qt ends up with, so the exact markup is
// left open. document() does that round trip; plain() and formatOf() reduce the result to a string
// or to the format of one word. The tests share no state and build their documents afresh. They
// cover characters, formatting and alignment, and finally input of extreme depth and size.
std::unique_ptr<QTextDocument> document(std::string_view rtf)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(rtf::toHtml(rtf));
    return doc;
}

QString plain(std::string_view rtf) { return document(rtf)->toPlainText(); }

// Character format in the middle of the first occurrence of `word`.
QTextCharFormat formatOf(QTextDocument& doc, const QString& word)
{
    // find() starts at the top, ignores case and also matches inside longer words, so a searched
    // word must not occur earlier in the test text as part of another one.
    QTextCursor c = doc.find(word);
    EXPECT_FALSE(c.isNull()) << word.toStdString();
    if (c.isNull())
        return {};
    // charFormat() describes the character before the cursor. At the start of the word it would
    // still report the preceding text, so the cursor moves one character in.
    c.setPosition(c.selectionStart() + 1);
    return c.charFormat();
}

} // namespace

TEST(Rtf, TextComesOutWithItsCharactersAndParagraphs)
{
    struct Case {
        const char* what;
        std::string_view rtf;
        QString want;
    } cases[] = {
        {"paragraphs", "{\\rtf1\\ansi Hello\\par World}", "Hello\nWorld"},
        {"empty paragraph kept", "{\\rtf1 a\\par\\par b}", "a\n\nb"},
        {"closing par adds no line", "{\\rtf1 a\\par}", "a"},
        {"source line ends ignored", "{\\rtf1 ab\r\ncd}", "abcd"},
        {"escaped hex in windows-1250", "{\\rtf1 \\'8a\\'9d\\'e1st\\'ed}", QString::fromUtf8("Šťástí")},
        {"raw 8-bit bytes in windows-1250", "{\\rtf1 \x8e\xe1\x64\x6e\xfd}", QString::fromUtf8("Žádný")},
        {"unicode with one stand-in", "{\\rtf1\\uc1 \\u268?esk\\u253?}", QString::fromUtf8("Český")},
        {"unicode stand-in as hex byte", "{\\rtf1 \\u269\\'e8ep}", QString::fromUtf8("čep")},
        {"two stand-ins", "{\\rtf1\\uc2 \\u8364 EU!}", QString::fromUtf8("€!")},
        {"no stand-in", "{\\rtf1\\uc0 \\u8364 EU}", QString::fromUtf8("€EU")},
        {"negative unicode", "{\\rtf1 \\u-3913?}", QString(QChar(char16_t(61623)))},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", QString::fromUcs4(U"\U0001F600", 1)},
        {"escaped braces and backslash", "{\\rtf1 \\{x\\} \\\\}", "{x} \\"},
        {"markup characters stay text", "{\\rtf1 a<b & c>\"d\"}", "a<b & c>\"d\""},
        {"typographic words", "{\\rtf1 \\ldblquote x\\rdblquote \\endash \\emdash \\bullet}",
         QString::fromUtf8("“x”–—•")},
        {"tables and info skipped",
         "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "{\\info{\\title T}}{\\*\\generator Gen 1;}Text}",
         "Text"},
        {"unknown ignorable destination skipped", "{\\rtf1 a{\\*\\unknownthing hidden}b}", "ab"},
        {"field shows its result", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt site}}}",
         "site"},
        {"binary data skipped", "{\\rtf1 A\\bin3 {}\\B}", "AB"},
        {"not rtf at all", "just text", "just text"},
        {"unbalanced braces", "}}a{{{b", "ab"},
        {"cut in a control word", "{\\rtf1 ok\\", "ok"},
        {"cut in a hex escape", "{\\rtf1 ok\\'e", "ok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plain(c.rtf), c.want) << c.what;
}

TEST(Rtf, LineBreakAndNonBreakingSpaceSurvive)
{
    // toPlainText() would turn both characters into an ordinary newline and space, which is why
    // the raw text is compared below. The block count shows that \line breaks the line without
    // starting a paragraph.
    auto doc = document("{\\rtf1 one\\line two\\~three}");
    EXPECT_EQ(doc->blockCount(), 1);
    EXPECT_EQ(doc->toRawText(), QString::fromUtf8("one\u2028two\u00a0three"));
}

TEST(Rtf, FormattingFollowsGroupsAndSwitches)
{
    // \fs counts half points, so \fs20 is 10 pt and \fs40 is 20 pt. "after" checks that a closing
    // brace restores the outer format, "off" and "nu" that a switch ends without a group, and
    // "plain" that \plain drops bold, italic and even the surrounding 20 pt for 12.
    auto doc = document("{\\rtf1\\fs20 n {\\b bold} after {\\i ital} {\\ul under} \\fs40 big "
                        "\\b on\\b0 off \\ul u2\\ulnone nu {\\b\\i\\plain plain}}");
    struct Case {
        const char* word;
        bool bold, italic, underline;
        double points;
    } cases[] = {
        {"n ", false, false, false, 10},   {"bold", true, false, false, 10},
        {"after", false, false, false, 10}, {"ital", false, true, false, 10},
        {"under", false, false, true, 10},  {"big", false, false, false, 20},
        {"on", true, false, false, 20},     {"off", false, false, false, 20},
        {"u2", false, false, true, 20},     {"nu", false, false, false, 20},
        {"plain", false, false, false, 12},
    };
    for (const Case& c : cases) {
        const QTextCharFormat f = formatOf(*doc, QString::fromLatin1(c.word));
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, c.bold) << c.word;
        EXPECT_EQ(f.fontItalic(), c.italic) << c.word;
        EXPECT_EQ(f.fontUnderline(), c.underline) << c.word;
        // fontPointSize() is 0 where no size is set, so the 12 points of "plain" must come out as
        // an explicit size too.
        EXPECT_DOUBLE_EQ(f.fontPointSize(), c.points) << c.word;
    }
}

TEST(Rtf, AlignmentBelongsToItsParagraph)
{
    // \pard ends the centring. The last two paragraphs have no \pard between them, so \qj has to
    // replace the \qr still in force.
    auto doc = document("{\\rtf1\\qc centred\\par\\pard left\\par\\qr right\\par\\qj just}");
    // The loop below takes one block for each expected alignment, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(doc->blockCount(), 4);
    const Qt::Alignment want[] = {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight, Qt::AlignJustify};
    QTextBlock b = doc->begin();
    for (Qt::Alignment a : want) {
        // The mask leaves just the horizontal flags, so other bits in the alignment cannot upset
        // the comparison.
        EXPECT_EQ(b.blockFormat().alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify), a) << b.text().toStdString();
        b = b.next();
    }
}

TEST(Rtf, HostileInputStaysBounded)
{
    // Nesting far deeper than any document, and a huge parameter.
    std::string deep(200000, '{');
    // The parameter does not fit 32 bits, and the text sits 200000 groups deep, where a reader
    // that called itself for each brace could run out of stack. The text must still come out.
    deep += "\\fs99999999999999 x";
    deep += std::string(200000, '}');
    EXPECT_EQ(plain(deep), "x");
    EXPECT_EQ(plain("{\\rtf1 \\u99999999999 ?y}"), "y");
}
