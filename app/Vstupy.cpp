/*
 * Cleans what the user enters in an edit by running after each change and putting a filtered text
 * in place of the entered one. The public functions attach a filter to a widget once, and it then
 * works for as long as the widget lives. Line edits are filtered on textEdited, which text set by
 * the program does not raise; the memo is filtered on every change of its text. The text filters
 * share one character rule and can show a hint by the widget.
 */
#include "app/Vstupy.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QToolTip>

#include "platform/Kodovani.h"

namespace {

// Replaces the edit's text by its filtered form, keeping the cursor where it was in the kept text.
void nahrad(QLineEdit* e, const QString& novy)
{
    // Nothing was filtered out, so the cursor and the text stay alone.
    if (novy == e->text())
        return;
    // Moves the cursor back by the number of dropped characters. Typing "a" into "123" after the 2
    // gives "12a3" with the cursor at 3; one character goes, so the cursor ends at 2.
    const int kurzor = std::max(0, e->cursorPosition() - int(e->text().size() - novy.size()));
    const QSignalBlocker b(e);
    e->setText(novy);
    e->setCursorPosition(std::min(kurzor, int(novy.size())));
    emit e->textChanged(novy);
}

void napovez(QWidget* w, const std::string& napoveda)
{
    QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())), platform::cp1250ToQString(napoveda), w);
}

} // namespace

void FiltrujCeleCislo(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        QString s;
        // isDigit also accepts digits of other scripts; the bound of 128 leaves 0 to 9.
        for (const QChar c : t)
            if (c.isDigit() && c.unicode() < 128)
                s += c;
        nahrad(e, s);
    });
}

void FiltrujDesetinneCislo(QLineEdit* e, bool znamenko)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e, znamenko](const QString& t) {
        QString s;
        bool tecka = false;
        // With the sign allowed, "-1,5.2" becomes "-1.52": the comma turns into the one point, and
        // the second point is dropped. A minus counts only while nothing has been kept before it.
        for (int i = 0; i < t.size(); ++i) {
            QChar c = t[i];
            if (c == QLatin1Char(','))
                c = QLatin1Char('.');
            if (c.isDigit() && c.unicode() < 128)
                s += c;
            else if (c == QLatin1Char('.') && !tecka) {
                s += c;
                tecka = true;
            } else if (znamenko && c == QLatin1Char('-') && s.isEmpty())
                s += c;
        }
        nahrad(e, s);
    });
}

QString BezZakazanychZnaku(const QString& text)
{
    QString s;
    for (const QChar c : text)
        if (c.unicode() > 0x03 && c != QLatin1Char('|') && c != QLatin1Char(';') && c != QLatin1Char('\\') &&
            c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            s += c;
    // Repeated until no run of three is left, since one pass may leave another: six signs shrink
    // to four, then three, then two.
    while (s.contains(QStringLiteral("@@@")))
        s.replace(QStringLiteral("@@@"), QStringLiteral("@@"));
    return s;
}

void FiltrujText(QLineEdit* e, const std::string& napoveda)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e, napoveda](const QString& t) {
        const QString s = BezZakazanychZnaku(t);
        if (s != t) {
            nahrad(e, s);
            napovez(e, napoveda);
        }
    });
}

void FiltrujText(QPlainTextEdit* e, const std::string& napoveda, int nejvic)
{
    // This widget has no signal for user edits alone, so text set by the program is filtered too,
    // except in a read-only memo.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, napoveda, nejvic] {
        if (e->isReadOnly())
            return;
        const QString t = e->toPlainText();
        QString s = BezZakazanychZnaku(t);
        // The length is cut after the filtering, so dropped characters do not use up the limit.
        if (s.size() > nejvic)
            s.truncate(nejvic);
        if (s == t)
            return;
        {
            // The inner block ends the blocking before the signal is raised below. That signal
            // runs this filter once more, which finds the text already filtered and returns.
            const QSignalBlocker b(e);
            e->setPlainText(s);
            e->moveCursor(QTextCursor::End);
        }
        emit e->textChanged();
        // The hint is about refused characters; a text that was merely too long is cut without it.
        if (BezZakazanychZnaku(t) != t)
            napovez(e, napoveda);
    });
}
