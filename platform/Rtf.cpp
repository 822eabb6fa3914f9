// RTF to HTML: a one-pass reader of groups and control words that keeps text and basic formatting.
#include "platform/Rtf.h"

#include "platform/Kodovani.h"

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <string>
#include <vector>

namespace rtf {
namespace {

// Size in half-points; 24 is RTF's default of 12 pt.
constexpr int kDefaultSize = 24;
// Deeper nesting than this is counted but not stacked, so hostile input cannot grow memory.
constexpr std::size_t kMaxDepth = 512;

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int size = kDefaultSize;
    bool operator==(const CharFormat&) const = default;
};

struct Group {
    CharFormat format;
    int unicodeSkip = 1; // \ucN: characters that stand in for each \uN
    bool skip = false;   // inside a destination whose text is not shown
};

// The order matters: endParagraph uses the value as an index into its kAlign names.
enum class Align { Left, Center, Right, Justify };

// Destinations whose content is not text of the document.
constexpr std::string_view kSkippedDestinations[] = {
    "fonttbl",      "colortbl",    "stylesheet",  "info",       "pict",       "header",
    "headerl",      "headerr",     "headerf",     "footer",     "footerl",    "footerr",
    "footerf",      "footnote",    "object",      "fldinst",    "listtable",  "listoverridetable",
    "rsidtbl",      "generator",   "themedata",   "colorschememapping", "latentstyles",
    "datastore",    "xmlnstbl",    "filetbl",     "revtbl",     "pgdsctbl",   "mmathPr",
    "annotation",   "atnid",       "atnauthor",   "bkmkstart",  "bkmkend",
    "objdata",      "nonshppict",  "shpinst",
};

class Converter {
public:
    // Only a view is kept, so the bytes must outlive the converter.
    explicit Converter(std::string_view in) : in_(in) {}

    // Meant for one call per object, as position, group state and body_ are not reset.
    QString run()
    {
        while (pos_ < in_.size()) {
            // The cast keeps bytes from 0x80 up positive, as the windows-1250 lookup needs a value
            // of 0 to 255.
            const unsigned char c = static_cast<unsigned char>(in_[pos_++]);
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
                break; // line ends in RTF source carry no meaning
            default:
                character(platform::cp1250ToUnicode(c));
                break;
            }
        }
        // Text after the last \par has no break of its own and is written here. When nothing is
        // left, no empty paragraph is added.
        endParagraph(false);
        return QStringLiteral("<html><body>") + body_ + QStringLiteral("</body></html>");
    }

private:
    void openGroup()
    {
        pendingSkip_ = 0;
        if (stack_.size() < kMaxDepth)
            stack_.push_back(cur_);
        else
            ++overflow_;
    }

    void closeGroup()
    {
        pendingSkip_ = 0;
        // Groups beyond the limit are the innermost ones, so their closing braces come first and
        // must be used up before the stack is popped. With 514 open groups, two closes only lower
        // the count and the third restores a saved state.
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.empty())
            return; // unbalanced brace: ignored
        // This also ends a skip: the saved state is the one from before the destination word was
        // read.
        cur_ = stack_.back();
        stack_.pop_back();
    }

    void controlSequence()
    {
        // A lone backslash at the end of the input has nothing to introduce.
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        // A control symbol is exactly one character long and takes no parameter or delimiting
        // blank, so a blank after it is text.
        ++pos_;
        switch (c) {
        case '\'': {
            // Two hex digits give one windows-1250 byte: \'e1 is 14 * 16 + 1 = 225. The bounds are
            // checked for each digit, since the input may end within the escape.
            int hi = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
            int lo = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
            // Nothing after the quote is consumed here, so the characters of \'zz are read on as
            // the text "zz".
            if (hi < 0)
                return;
            if (lo < 0) {
                ++pos_; // a cut escape: its one digit is no text
                return;
            }
            pos_ += 2;
            character(platform::cp1250ToUnicode(static_cast<unsigned char>(hi * 16 + lo)));
            return;
        }
        case '{':
        case '}':
        case '\\':
            character(static_cast<unsigned char>(c));
            return;
        case '~':
            character(0x00A0);
            return;
        case '_':
            character(0x2011);
            return;
        case '-':
            return; // optional hyphen
        case '*':
            // An ignorable destination: its content is something this reader does not know.
            cur_.skip = true;
            return;
        case '\r':
        case '\n':
            // A backslash before a line end means the same as \par. With CR LF the CR makes the
            // paragraph, and run then drops the LF.
            endParagraph(true);
            return;
        default:
            return;
        }
    }

    void controlWord()
    {
        const std::size_t start = pos_;
        // A longer run of letters is cut at 32, and the rest is read as text.
        while (pos_ < in_.size() && isLetter(in_[pos_]) && pos_ - start < 32)
            ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // A minus is a sign only when a digit follows. In "\b-x" it stays in the input and is
        // shown as text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            // Ten digits at most enter the value, which keeps it far inside long long; further
            // ones are consumed but not counted. The clamp below then makes 9999999999 into
            // 2147483647.
            if (digits < 10)
                param = param * 10 + (in_[pos_] - '0');
            ++digits;
            ++pos_;
            hasParam = true;
        }
        if (negative)
            param = -param;
        param = std::clamp<long long>(param, INT32_MIN, INT32_MAX);
        // Only one blank is swallowed: "\b  x" still shows one blank before the x.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_; // the delimiting blank belongs to the control word
        word_(word, hasParam, static_cast<int>(param));
    }

    void word_(std::string_view w, bool hasParam, int p)
    {
        if (w == "bin") {
            // Binary data of the given length follows; it is never text.
            const std::size_t n = hasParam && p > 0 ? static_cast<std::size_t>(p) : 0;
            // The bytes are jumped over whole, because a brace or backslash among them would upset
            // the groups. A length beyond the input stops at its end.
            pos_ += std::min(n, in_.size() - pos_);
            return;
        }
        if (std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations), w) !=
            std::end(kSkippedDestinations)) {
            // The skip lasts until the group's closing brace. The word "fldrslt" is not in the
            // list, which is how a field shows its result but not its instruction.
            cur_.skip = true;
            return;
        }
        if (w == "u" && hasParam) {
            const int code = p < 0 ? p + 65536 : p;
            if (code >= 0 && code <= 0xFFFF)
                unit(static_cast<char16_t>(code));
            pendingSkip_ = cur_.unicodeSkip;
            return;
        }
        if (pendingSkip_ > 0) {
            // A control word standing in for the \uN character just taken.
            --pendingSkip_;
            return;
        }
        // A switch word without a number turns the format on, as does any number but 0: \b and \b1
        // set bold, \b0 clears it.
        const bool on = !hasParam || p != 0;
        if (w == "par" || w == "sect" || w == "page" || w == "row")
            endParagraph(true);
        else if (w == "line")
            lineBreak();
        else if (w == "tab" || w == "cell")
            character('\t');
        else if (w == "pard")
            align_ = Align::Left;
        else if (w == "plain")
            cur_.format = CharFormat();
        else if (w == "b")
            cur_.format.bold = on;
        else if (w == "i")
            cur_.format.italic = on;
        else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth")
            cur_.format.underline = on;
        else if (w == "ulnone")
            cur_.format.underline = false;
        else if (w == "fs")
            cur_.format.size = hasParam && p > 0 && p <= 3276 ? p : kDefaultSize;
        else if (w == "uc")
            cur_.unicodeSkip = hasParam && p >= 0 && p <= 16 ? p : 1;
        else if (w == "ql")
            align_ = Align::Left;
        else if (w == "qc")
            align_ = Align::Center;
        else if (w == "qr")
            align_ = Align::Right;
        else if (w == "qj")
            align_ = Align::Justify;
        else if (w == "emdash")
            character(0x2014);
        else if (w == "endash")
            character(0x2013);
        else if (w == "bullet")
            character(0x2022);
        else if (w == "lquote")
            character(0x2018);
        else if (w == "rquote")
            character(0x2019);
        else if (w == "ldblquote")
            character(0x201C);
        else if (w == "rdblquote")
            character(0x201D);
        // Every other control word changes nothing this reader shows.
    }

    void character(char32_t cp)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (cur_.skip)
            return;
        // QString holds UTF-16, so a larger code point is split into two surrogates: 0x1F600
        // leaves 0xF600, giving 0xD83D and 0xDE00.
        if (cp > 0xFFFF) {
            const char32_t v = cp - 0x10000;
            unit(static_cast<char16_t>(0xD800 + (v >> 10)));
            unit(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
            return;
        }
        unit(static_cast<char16_t>(cp));
    }

    void unit(char16_t u)
    {
        if (cur_.skip)
            return;
        // Control characters have no place in HTML text; the tab is kept and becomes four hard
        // blanks below.
        if (u < 0x20 && u != '\t')
            return;
        // The span must be opened before the text is added. Doing it only here means that format
        // changes with no text between them leave no empty spans.
        setFormat();
        switch (u) {
        case '&':
            para_ += QStringLiteral("&amp;");
            break;
        case '<':
            para_ += QStringLiteral("&lt;");
            break;
        case '>':
            para_ += QStringLiteral("&gt;");
            break;
        case '"':
            para_ += QStringLiteral("&quot;");
            break;
        case '\t':
            para_ += QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
            break;
        default:
            para_ += QChar(u);
            break;
        }
    }

    void lineBreak()
    {
        if (cur_.skip)
            return;
        setFormat();
        para_ += QStringLiteral("<br />");
    }

    // Opens a span with the current character format when it differs from the open one.
    void setFormat()
    {
        // The first text of a paragraph opens a span even in the default format, because closeSpan
        // has cleared spanOpen_ by then.
        if (spanOpen_ && spanFormat_ == cur_.format)
            return;
        closeSpan();
        const CharFormat& f = cur_.format;
        // Half-points become points: 24 gives 12pt and 21 gives 10.5pt.
        QString style = QStringLiteral("font-size:%1pt;").arg(f.size / 2.0);
        if (f.bold)
            style += QStringLiteral("font-weight:bold;");
        if (f.italic)
            style += QStringLiteral("font-style:italic;");
        if (f.underline)
            style += QStringLiteral("text-decoration:underline;");
        para_ += QStringLiteral("<span style=\"") + style + QStringLiteral("\">");
        spanOpen_ = true;
        spanFormat_ = f;
    }

    void closeSpan()
    {
        if (spanOpen_)
            para_ += QStringLiteral("</span>");
        spanOpen_ = false;
    }

    // Ends the paragraph; an explicit break keeps even an empty one as an empty line.
    void endParagraph(bool explicitBreak)
    {
        // A \par inside a skipped destination must not break the visible paragraph around it. The
        // final call from run passes, so text already gathered is kept even when a skipped group
        // was never closed.
        if (cur_.skip && explicitBreak)
            return;
        if (!explicitBreak && para_.isEmpty())
            return;
        // Closes the span inside its own <p>; the next text then opens a new one.
        closeSpan();
        // Alignment is read only now, so the last alignment word before the break decides for the
        // whole paragraph. It also holds for the next ones until \pard or another such word.
        static const char* const kAlign[] = {"left", "center", "right", "justify"};
        // Qt's own marker of an empty paragraph keeps it as one empty line.
        body_ += QStringLiteral("<p style=\"margin-top:0px;margin-bottom:0px;") +
                 (para_.isEmpty() ? QStringLiteral("-qt-paragraph-type:empty;") : QString()) +
                 QStringLiteral("\" align=\"") + QLatin1String(kAlign[static_cast<int>(align_)]) +
                 QStringLiteral("\">");
        body_ += para_.isEmpty() ? QStringLiteral("<br />") : para_;
        body_ += QStringLiteral("</p>");
        para_.clear();
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // Gives 0 to 15, or -1 for a character that is no hex digit, in either case.
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<Group> stack_;
    std::size_t overflow_ = 0;
    Group cur_;
    Align align_ = Align::Left;
    int pendingSkip_ = 0;
    QString body_;
    QString para_;
    bool spanOpen_ = false;
    CharFormat spanFormat_;
};

} // namespace

// The temporary converter lives to the end of the expression, and the result is a QString of its
// own, so nothing refers to the input afterwards.
QString toHtml(std::string_view rtf) { return Converter(rtf).run(); }

} // namespace rtf
