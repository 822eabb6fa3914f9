// The choices the diary's dialogs share: the weather and wind lists with their pictures, and the
// bike list, an editable drop-down list over the user's "kola.txt" with a button that adds the
// typed bike and one that removes the chosen one.
#pragma once

class QComboBox;
class QPushButton;
class TNazvyKonstant;

// The weather names in table order, item i with picture i - 1, and the wind names, item i with
// picture i + 6 (none for item 0); item 0 chosen in both.
void NaplnPocasiAVitr(QComboBox* pocasi, QComboBox* vitr, const TNazvyKonstant& nazvy);

struct TSeznamKol {
    QComboBox* Kolo;
    QPushButton* Pridat;
    QPushButton* Odstranit;

    // The lines of "kola.txt" become the items when the file exists; else the list stays.
    void Nacti() const;
    // The typed text picks the first item equal to it (in lower case); adding is offered when
    // none is equal, removing when one is, neither for an empty text.
    void Zmena() const;
    // The typed text as a new, chosen item; the list is saved.
    void PridejKolo() const;
    // The chosen item removed; the list is saved.
    void OdstranKolo() const;

private:
    void uloz() const;
};
