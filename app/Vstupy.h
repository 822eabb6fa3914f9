// Key filters of the editing dialogs' edits: whole numbers, decimal numbers and texts that must
// not hold the characters that would cut an item's record.
#pragma once
#include <QString>
#include <string>

class QLineEdit;
class QPlainTextEdit;

// Digits only (typed or pasted).
void FiltrujCeleCislo(QLineEdit* e);
// Digits and one '.', a ',' becoming '.'; with `znamenko` also a leading '-'.
void FiltrujDesetinneCislo(QLineEdit* e, bool znamenko = false);
// Drops the characters JeTextUpravy refuses (and, in the memo, line breaks; at most `nejvic`
// characters) from what is typed or pasted, and shows `napoveda` (windows-1250) by the edit when
// something was dropped.
void FiltrujText(QLineEdit* e, const std::string& napoveda);
void FiltrujText(QPlainTextEdit* e, const std::string& napoveda, int nejvic);
// The text without what FiltrujText drops.
QString BezZakazanychZnaku(const QString& text);
