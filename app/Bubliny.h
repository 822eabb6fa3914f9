// The hover bubbles: small borderless windows, always on top, that describe the place, waypoint,
// track, path, map object or neighbouring area under the mouse. Their texts come from
// mapview/Bubliny.h; here they are laid out and kept on the screen.
#pragma once
#include <QWidget>
#include <string>

class QLabel;
class TEntita;
class THlavickaOblasti;
class THrana;
class TNazvyKonstant;
class TOblast;
class TSeznamObrazku;
class TTrack;
class TUzel;
class TWpt;

// What the four bubbles share: the rounded info-coloured shape, the 8-point font and the bold
// name at (8, 8).
class TBublina : public QWidget {
    Q_OBJECT
public:
    explicit TBublina(const char* jmeno, QWidget* parent = nullptr);
    QLabel* LNazev;

protected:
    void paintEvent(QPaintEvent*) override;
    // A label of the bubble's font at a design position.
    QLabel* Popisek(const char* jmeno, int x, int y, bool tucne = false);
    // A picture label, hidden until something is shown in it.
    QLabel* Obrazek(const char* jmeno, QRect misto);
    // Moves the bubble inside the primary screen (right and bottom edge) and shows it.
    void UkazNaObrazovce();
};

class TFBublinaUzlu : public TBublina {
    Q_OBJECT
public:
    explicit TFBublinaUzlu(QWidget* parent = nullptr);
    ~TFBublinaUzlu() override;
    QLabel* IFoto;
    QLabel* LVyska;
    QLabel* LSirka;
    QLabel* LDelka;
    QLabel* LTyp;
    QLabel* IText;
    QLabel* ITyp;
    QLabel* IPoznamka;
    int PocetRadkuPoznamky = 0; // lines of the last note drawn

    // Exactly one of place, waypoint and track is given.
    void Zobraz(TOblast* oblast, TUzel* misto, TWpt* wpt, TTrack* stopa, const std::string& vzdalenost,
                const TNazvyKonstant& nazvy, const TSeznamObrazku* obrazky, int zapisPolohy);
};

class TFBublinaHrany : public TBublina {
    Q_OBJECT
public:
    explicit TFBublinaHrany(QWidget* parent = nullptr);
    ~TFBublinaHrany() override;
    QLabel* LDelka;
    QLabel* LTyp;
    QLabel* ITyp;
    QLabel* IZnaceni;
    QLabel* IPoznamka;

    // `cil` is the end the path is read toward (end 2 when null).
    void Zobraz(THrana* cesta, TUzel* cil, const std::string& vzdalenost, const TNazvyKonstant& nazvy,
                const TSeznamObrazku* obrazky);
};

class TFBublinaEntity : public TBublina {
    Q_OBJECT
public:
    explicit TFBublinaEntity(QWidget* parent = nullptr);
    ~TFBublinaEntity() override;
    QLabel* LTyp;
    void Zobraz(TEntita* objekt, bool rezimUprav, const TNazvyKonstant& nazvy);
};

class TFBublinaOblasti : public TBublina {
    Q_OBJECT
public:
    explicit TFBublinaOblasti(QWidget* parent = nullptr);
    ~TFBublinaOblasti() override;
    QLabel *LAktualizace2, *LSpravce, *LEmail, *LStat;
    QLabel *LAktualizace, *LJmenoSpravce, *LEmailSpravce, *LMapa;
    QLabel *LPocetMist2, *LPocetCest2, *LPocetObjektu2, *LPocetFotek2, *LPocetTextu2;
    QLabel *LPocetMist, *LPocetCest, *LPocetObjektu, *LPocetFotek, *LPocetTextu;
    // The area's data file is looked for in the map folder (UTF-8, ending in '/').
    void Zobraz(const THlavickaOblasti& hlavicka, const std::string& slozkaMap);
};

extern TFBublinaUzlu* FBublinaUzlu;
extern TFBublinaHrany* FBublinaHrany;
extern TFBublinaEntity* FBublinaEntity;
extern TFBublinaOblasti* FBublinaOblasti;
